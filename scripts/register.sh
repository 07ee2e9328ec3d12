#!/usr/bin/env bash
# Registers the stand-in driver server RARIRU.EXE (class, type library and
# the driver's registry key) in the project's Wine prefix. Runs after the
# prefix is started (run.sh and bench.sh call it). KVBErr.dll lies beside the
# program, so the value "ErrorDll" stays unset and its default applies.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
mkdir -p "$OSTREL_LOGS"
exe="$OSTREL_BUILD/bin/RARIRU.EXE"
[ -f "$exe" ] || { echo "register: $exe is not built" >&2; exit 1; }
"$WINE_BIN" "$exe" /RegServer >"$OSTREL_LOGS/register.log" 2>&1 </dev/null \
  || { echo "register: RARIRU.EXE /RegServer failed, see $OSTREL_LOGS/register.log" >&2; exit 1; }
