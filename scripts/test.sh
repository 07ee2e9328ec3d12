#!/usr/bin/env bash
# Builds everything and runs every test under Wine, several test programs at
# once, each in a slot of its own (see env.sh): OSTREL_SLOTS slots, by
# default one per core and at least two. Arguments go to ctest.
# Exits with ctest's status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" || exit 1
source "$here/env.sh"

ostrel_build || { echo "test: build failed" >&2; exit 1; }

slots=${OSTREL_SLOTS:-$(nproc)}
[ "$slots" -ge 2 ] 2>/dev/null || slots=2

xvfb_pids=()
cleanup() {
  local k
  for k in $(seq $((slots - 1)) -1 0); do
    ostrel_use_slot "$k"
    [ "$k" = 0 ] && { wine_crash_dialog_on; wine_windows_managed; }
    wine_stop
  done
  for k in "${!xvfb_pids[@]}"; do
    kill "${xvfb_pids[$k]}" 2>/dev/null
    wait "${xvfb_pids[$k]}" 2>/dev/null
  done
  rm -f "$OSTREL_BUILD/xvfb-display"
  rm -rf "$OSTREL_BUILD/slots"
}
trap cleanup EXIT

# The project's prefix, made ready once: booted, fonts, no window manager
# awaited, no crash dialog, the stand-in server registered. Its wineserver
# stops before the copies, so that the registry is on disk.
xvfb_start || exit 1
xvfb_pids[0]=$OSTREL_XVFB_PID
wine_start || exit 1
wine_windows_unmanaged
wine_crash_dialog_off
bash "$here/register.sh" || exit 1
wine_stop

rm -rf "$OSTREL_BUILD/slots"
for k in $(seq 0 $((slots - 1))); do
  ostrel_use_slot "$k"
  if [ "$k" != 0 ]; then
    mkdir -p "$OSTREL_BUILD/slots/$k"
    cp -a "$OSTREL_BUILD/wineprefix" "$WINEPREFIX" || { echo "test: copy of the prefix failed" >&2; exit 1; }
    xvfb_start || exit 1
    xvfb_pids[$k]=$OSTREL_XVFB_PID
  fi
  mkdir -p "$OSTREL_LOGS"
  "$WINESERVER_BIN" -p >"$OSTREL_LOGS/wineserver.log" 2>&1 </dev/null
done

# Each Wine test takes one slot of the resource "wine" (see tests' CMake).
spec=$OSTREL_BUILD/wine-slots.json
{
  printf '{"version":{"major":1,"minor":0},"local":[{"wine":['
  for k in $(seq 0 $((slots - 1))); do
    [ "$k" = 0 ] || printf ','
    printf '{"id":"%s","slots":1}' "$k"
  done
  printf ']}]}\n'
} >"$spec"

cd "$OSTREL_BUILD" || exit 1
echo "test: $slots slots"
ctest --output-on-failure -j "$slots" --resource-spec-file "$spec" "$@"
