#!/usr/bin/env bash
# Runs a Windows program under the project's Wine prefix. Its output goes
# through files, never a pipe, because Wine's helper processes may inherit it
# and outlive the program.
source "$(dirname "$0")/env.sh"
out=$(mktemp -d)
"$WINE_BIN" "$@" >"$out/stdout" 2>"$out/stderr" </dev/null
rc=$?
cat "$out/stdout"
cat "$out/stderr" >&2
rm -rf "$out"
exit $rc
