#!/usr/bin/env bash
# Runs a Windows program under the project's Wine prefix (the slot's, in a
# test run). Its output goes through files, never a pipe, because Wine's
# helper processes may inherit it and outlive the program; the standard
# output is passed on while the program runs, so that a program stopped at a
# timeout still shows how far it came.
source "$(dirname "$0")/env.sh"
out=$(mktemp -d)
: >"$out/stdout"
"$WINE_BIN" "$@" >"$out/stdout" 2>"$out/stderr" </dev/null &
pid=$!
tail -q -s 0.2 --pid=$pid -n +1 -f "$out/stdout" &
tailer=$!
wait $pid
rc=$?
wait $tailer
cat "$out/stderr" >&2
rm -rf "$out"
exit $rc
