#!/usr/bin/env bash
# Builds and runs one benchmark of bench/ in the project's Wine environment.
set -u
[ $# -ge 1 ] || { echo "usage: bench.sh NAME [args]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"
name=$1; shift
ostrel_build --target "bench_$name" || { echo "bench: build of bench_$name failed" >&2; exit 1; }
ostrel_private_session || exit 1
[ -f "$here/register.sh" ] && { bash "$here/register.sh" || exit 1; }
cd "$OSTREL_BUILD/bin" || exit 1
"$here/wine-exec.sh" "bench_$name.exe" "$@"
