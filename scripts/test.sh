#!/usr/bin/env bash
# Builds everything and runs every test under Wine on a private Xvfb display.
# Exits with ctest's status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"

ostrel_build || { echo "test: build failed" >&2; exit 1; }

cleanup() { wine_windows_managed; wine_stop; xvfb_stop; }
trap cleanup EXIT
xvfb_start || exit 1
wine_start || exit 1
wine_windows_unmanaged

cd "$OSTREL_BUILD" || exit 1
# One test program at a time: they share one display, and windows of two
# programs would take the keyboard focus from each other.
ctest --output-on-failure "$@"
