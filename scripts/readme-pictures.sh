#!/usr/bin/env bash
# The README's pictures, taken from the running program: the main window with
# the tree and a channel pane, a way page with the longest labels, statistics
# mode, the data monitor, the setup sheet and the templates dialog. Saves
# them as PNG files into FOLDER (default doc/pictures). Fails, naming it,
# when a window does not show. Run by hand it builds the program and starts
# its own display; the test run (ctest) calls it on the tests' display, with
# DISPLAY set.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
out=${1:-$OSTREL_ROOT/doc/pictures}

if [ -z "${DISPLAY:-}" ]; then
  bash "$here/setup.sh" || exit 1
  ostrel_build --target readme_pictures || { echo "pictures: build failed" >&2; exit 1; }
  ostrel_private_session || exit 1
fi

shots=$OSTREL_BUILD/pictures-bmp
rm -rf "$shots"
mkdir -p "$shots" "$out" "$OSTREL_LOGS"
win_shots=$("$WINE_BIN" winepath -w "$shots" 2>/dev/null </dev/null)
cd "$OSTREL_BUILD/bin" || exit 1
"$here/wine-exec.sh" readme_pictures.exe "$win_shots"
rc=$?
result=$(tr -d '\r' <"$shots/result.txt" 2>/dev/null)
if [ $rc -ne 0 ] || [ "$result" != "done" ]; then
  echo "pictures: ${result:-no result} (exit $rc)" >&2
  [ -f "$shots/failure.bmp" ] && echo "pictures: the screen then: $shots/failure.bmp" >&2
  exit 1
fi
for name in main way-page statistics monitor setup templates; do
  convert "$shots/$name.bmp" "$out/$name.png" || { echo "pictures: $name.bmp not converted" >&2; exit 1; }
done
echo "pictures: saved in $out"
