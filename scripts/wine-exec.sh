#!/usr/bin/env bash
# Runs a Windows program under the project's Wine prefix (the slot's, in a
# test run). Its output goes through files, never a pipe, because Wine's
# helper processes may inherit it and outlive the program; the standard
# output is passed on while the program runs, so that a program stopped at a
# timeout still shows how far it came. A program that crashes prints Wine's
# backtrace with functions and lines; the lists of modules and threads
# that follow it are left out.
source "$(dirname "$0")/env.sh"
out=$(mktemp -d)
: >"$out/stdout"
"$WINE_BIN" "$@" >"$out/stdout" 2>"$out/stderr" </dev/null &
pid=$!
tail -q -s 0.2 --pid=$pid -n +1 -f "$out/stdout" | sed -u '/^Modules:$/,/^System information:$/{/^System information:$/!d}' &
tailer=$!
wait $pid
rc=$?
wait $tailer
cat "$out/stderr" >&2
# Wine hands on 0 as the exit code of about one crashed program in ten: a
# crash it reported fails the run all the same.
if [ $rc -eq 0 ] && grep -q '^wine: Unhandled ' "$out/stderr"; then
  rc=1
fi
rm -rf "$out"
exit $rc
