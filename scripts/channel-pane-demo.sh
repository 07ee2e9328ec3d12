#!/usr/bin/env bash
# Builds the channel-pane demo, shows the pane for a channel of the given
# communication-way code (and tab) on a private display inside a Wine
# desktop window and saves a picture of the screen to the given file.
set -u
[ $# -ge 1 ] && [ $# -le 3 ] || { echo "usage: channel-pane-demo.sh FILE.png [WAY [TAB]]" >&2; exit 2; }
shot=$(realpath -m "$1")
way=${2:-4}
tab=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"
ostrel_build --target channel_pane_demo || { echo "channel-pane-demo: build failed" >&2; exit 1; }

cleanup() { wine_stop; xvfb_stop; }
trap cleanup EXIT
xvfb_start || exit 1
wine_start || exit 1

cd "$OSTREL_BUILD/bin" || exit 1
"$WINE_BIN" explorer /desktop=ChannelPane,600x620 channel_pane_demo.exe "$way" "$tab" \
  >"$OSTREL_LOGS/channel-pane-demo.log" 2>&1 </dev/null &
# The demo runs until it is closed: give it time to appear, then shoot.
sleep 4
import -display "$DISPLAY" -window root -crop 600x620+0+0 "$shot"
echo "channel-pane-demo: picture in $shot"
