#!/usr/bin/env bash
# Pictures of the main frame, panes and dialogs that the picture program
# takes on the test fixtures (the frame with the tree, the device and
# data-block panes, the Templates and Modify dialogs, the statistics panes,
# the setup sheet, the data monitor and the symbol dialogs), saved as PNG
# files into FOLDER (default build/window-pictures), on a screen of SIZE
# (WIDTHxHEIGHT, default 1280x1024). Builds the program and runs it on a
# private display. Fails when a picture is not taken.
#
#   bash scripts/window-pictures.sh build/pictures-800 800x600
set -u
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"
out=${1:-$OSTREL_BUILD/window-pictures}
export OSTREL_SCREEN=${2:-${OSTREL_SCREEN:-1280x1024}}

ostrel_build --target window_pictures || { echo "pictures: build failed" >&2; exit 1; }
ostrel_private_session || exit 1

shots=$OSTREL_BUILD/window-pictures-bmp
rm -rf "$shots"
mkdir -p "$shots" "$out"
OSTREL_SHOT_DIR=$("$WINE_BIN" winepath -w "$shots" 2>/dev/null </dev/null)
export OSTREL_SHOT_DIR
cd "$OSTREL_BUILD/bin" || exit 1
"$here/wine-exec.sh" window_pictures.exe --gtest_color=no >"$OSTREL_LOGS/window-pictures.log" 2>&1
rc=$?
[ $rc -eq 0 ] || { echo "pictures: a picture was not taken, see $OSTREL_LOGS/window-pictures.log" >&2; exit 1; }
count=0
for bmp in "$shots"/*.bmp; do
  [ -f "$bmp" ] || continue
  name=$(basename "$bmp" .bmp)
  convert "$bmp" "$out/$name.png" || { echo "pictures: $name.bmp not converted" >&2; exit 1; }
  count=$((count + 1))
done
[ $count -gt 0 ] || { echo "pictures: none taken" >&2; exit 1; }
echo "pictures: $count saved in $out"
