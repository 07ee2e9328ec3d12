#!/usr/bin/env bash
# A PNG of the display that the tests or run.sh use.
set -u
[ $# -eq 1 ] || { echo "usage: screenshot.sh FILE.png" >&2; exit 2; }
source "$(dirname "$0")/env.sh"
display=${OSTREL_SHOT_DISPLAY:-}
[ -z "$display" ] && [ -f "$OSTREL_DISPLAY_FILE" ] && display=$(cat "$OSTREL_DISPLAY_FILE")
[ -z "$display" ] && display=${DISPLAY:-}
[ -n "$display" ] || { echo "screenshot: no display is running" >&2; exit 1; }
import -display "$display" -window root "$1"
