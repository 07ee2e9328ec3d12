#!/usr/bin/env bash
# Builds the tree-list demo (or the harness dialog with an edit in progress:
# treelist_harness_demo), shows it on a private display inside a Wine
# desktop window and saves a picture of the screen to the given file.
set -u
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: treelist-demo.sh FILE.png [treelist_harness_demo]" >&2; exit 2; }
shot=$(realpath -m "$1")
demo=${2:-treelist_demo}
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"
ostrel_build --target "$demo" || { echo "treelist-demo: build failed" >&2; exit 1; }

cleanup() { wine_stop; xvfb_stop; }
trap cleanup EXIT
xvfb_start || exit 1
wine_start || exit 1

cd "$OSTREL_BUILD/bin" || exit 1
"$WINE_BIN" explorer /desktop=TreeList,800x450 "$demo.exe" >"$OSTREL_LOGS/treelist-demo.log" 2>&1 </dev/null &
# The demo runs until it is closed: give it time to appear, then shoot.
sleep 4
import -display "$DISPLAY" -window root -crop 800x450+0+0 "$shot"
echo "treelist-demo: picture in $shot"
