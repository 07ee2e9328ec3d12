#!/usr/bin/env bash
# Builds everything and runs every test under Wine on a private Xvfb display.
# Exits with ctest's status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"

ostrel_build || { echo "test: build failed" >&2; exit 1; }

# The test display has no window manager, and Wine waits two seconds for
# one each time it hides or destroys a managed top-level window; during
# the tests, Wine manages no windows itself. The setting goes again at the
# end, so that the program run on a real display keeps its frames.
x11_key='HKCU\Software\Wine\X11 Driver'
cleanup() {
  "$WINE_BIN" reg delete "$x11_key" /v Managed /f >>"$OSTREL_LOGS/managed.log" 2>&1 </dev/null
  wine_stop; xvfb_stop
}
trap cleanup EXIT
xvfb_start || exit 1
wine_start || exit 1
"$WINE_BIN" reg add "$x11_key" /v Managed /d N /f >"$OSTREL_LOGS/managed.log" 2>&1 </dev/null

cd "$OSTREL_BUILD" || exit 1
# One test program at a time: they share one display, and windows of two
# programs would take the keyboard focus from each other.
ctest --output-on-failure "$@"
