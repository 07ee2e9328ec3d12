#!/usr/bin/env bash
# Builds the program with the stand-ins it needs (no tests), registers them in
# the project's Wine prefix and starts the program with the given switches
# (default /L).
set -u
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"

# Only what the program needs; scripts/test.sh builds the tests as well.
ostrel_build --target ostrel_program || { echo "run: build failed" >&2; exit 1; }

own_display=0
if [ -z "${DISPLAY:-}" ]; then
  xvfb_start || exit 1
  own_display=1
  echo "run: no DISPLAY; the program runs on the private display $DISPLAY."
  echo "run: look at it with: bash scripts/screenshot.sh shot.png"
fi
cleanup() { wine_stop; [ $own_display -eq 1 ] && xvfb_stop; }
trap cleanup EXIT
wine_start || exit 1

bin=$OSTREL_BUILD/bin
[ -f "$here/register.sh" ] && { bash "$here/register.sh" || exit 1; }

[ $# -eq 0 ] && set -- /L
cd "$bin" || exit 1
if [ $own_display -eq 1 ]; then
  # Without a window manager Wine draws no captions: give it a desktop window.
  "$WINE_BIN" explorer /desktop=Ostrel,1024x768 KVBRUWQ.EXE "$@" >"$OSTREL_LOGS/run.log" 2>&1 </dev/null
else
  "$WINE_BIN" KVBRUWQ.EXE "$@" >"$OSTREL_LOGS/run.log" 2>&1 </dev/null
fi
rc=$?
echo "run: the program ended with $rc (output in $OSTREL_LOGS/run.log)"
exit $rc
