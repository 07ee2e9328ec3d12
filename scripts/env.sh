# Shared by the scripts: the build folder, the project's Wine prefix and the
# private Xvfb display. Source it; it defines functions and exports variables.

OSTREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OSTREL_BUILD=${OSTREL_BUILD:-$OSTREL_ROOT/build}
WINE_BIN=${WINE_BIN:-$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)}
WINESERVER_BIN=${WINESERVER_BIN:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
export OSTREL_ROOT OSTREL_BUILD WINE_BIN WINESERVER_BIN
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompts in the project's prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# A test run runs several programs at once, each in a slot of its own: a
# Wine prefix, its wineserver and an Xvfb display. Two programs never share
# a display, so neither takes the keyboard focus from the other. Slot 0 is
# the project's prefix, the one run.sh and bench.sh use; the others are
# copies of it under build/slots. ctest names the slot of a test in
# CTEST_RESOURCE_GROUP_0_WINE ("id:3,slots:1"); anything else uses slot 0.
ostrel_use_slot() {
  OSTREL_SLOT=$1
  if [ "$OSTREL_SLOT" = 0 ]; then
    export WINEPREFIX=$OSTREL_BUILD/wineprefix
    OSTREL_LOGS=$OSTREL_BUILD/logs
    OSTREL_DISPLAY_FILE=$OSTREL_BUILD/xvfb-display
  else
    export WINEPREFIX=$OSTREL_BUILD/slots/$OSTREL_SLOT/wineprefix
    OSTREL_LOGS=$OSTREL_BUILD/logs/slot-$OSTREL_SLOT
    OSTREL_DISPLAY_FILE=$OSTREL_BUILD/slots/$OSTREL_SLOT/xvfb-display
  fi
}

ctest_slot=${CTEST_RESOURCE_GROUP_0_WINE:-}
ctest_slot=${ctest_slot#id:}
ctest_slot=${ctest_slot%%,*}
ostrel_use_slot "${ctest_slot:-0}"
# A test in a slot draws on the slot's display.
if [ -n "$ctest_slot" ] && [ -f "$OSTREL_DISPLAY_FILE" ]; then
  export DISPLAY=$(cat "$OSTREL_DISPLAY_FILE")
fi
unset ctest_slot

ostrel_configure() {
  mkdir -p "$OSTREL_BUILD" "$OSTREL_LOGS"
  cmake -S "$OSTREL_ROOT" -B "$OSTREL_BUILD" \
        -DCMAKE_TOOLCHAIN_FILE="$OSTREL_ROOT/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} >"$OSTREL_LOGS/configure.log" 2>&1 \
    || { cat "$OSTREL_LOGS/configure.log" >&2; return 1; }
}

# Starts no new compile while the machine is already loaded as many times
# over as it has cores, so that builds running side by side don't run out
# of memory.
ostrel_build() {
  ostrel_configure || return 1
  cmake --build "$OSTREL_BUILD" -j "$(nproc)" "$@" -- -l "$(nproc)"
}

# Starts a private Xvfb display and exports DISPLAY. Never touches a user's
# display: Xvfb picks a free display number itself and reports it. Its
# screen is OSTREL_SCREEN (WIDTHxHEIGHT) large, 1280x1024 by default.
xvfb_start() {
  mkdir -p "$OSTREL_LOGS" "$(dirname "$OSTREL_DISPLAY_FILE")"
  local numfile="$OSTREL_LOGS/xvfb-number"
  rm -f "$numfile"
  Xvfb -displayfd 3 -screen 0 "${OSTREL_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$numfile" >"$OSTREL_LOGS/xvfb.log" 2>&1 &
  OSTREL_XVFB_PID=$!
  local i n
  for i in $(seq 1 200); do
    n=$(tr -dc '0-9' <"$numfile" 2>/dev/null)
    if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
      export DISPLAY=":$n"
      echo "$DISPLAY" >"$OSTREL_DISPLAY_FILE"
      return 0
    fi
    kill -0 "$OSTREL_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill "$OSTREL_XVFB_PID" 2>/dev/null
  echo "env: could not start Xvfb, see $OSTREL_LOGS/xvfb.log" >&2
  return 1
}

xvfb_stop() {
  [ -n "${OSTREL_XVFB_PID:-}" ] || return 0
  kill "$OSTREL_XVFB_PID" 2>/dev/null
  wait "$OSTREL_XVFB_PID" 2>/dev/null
  rm -f "$OSTREL_DISPLAY_FILE"
  OSTREL_XVFB_PID=
}

# One persistent wineserver for the run; the prefix is made once with a plain
# wineboot. Wine's helper processes inherit the output of the command that
# starts them, so all of it goes to files.
wine_start() {
  mkdir -p "$OSTREL_LOGS"
  "$WINESERVER_BIN" -p >"$OSTREL_LOGS/wineserver.log" 2>&1 </dev/null
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "env: creating the Wine prefix $WINEPREFIX"
  fi
  "$WINE_BIN" wineboot >"$OSTREL_LOGS/wineboot.log" 2>&1 </dev/null
  local rc=$?
  [ $rc -eq 0 ] || { echo "env: wineboot failed ($rc), see $OSTREL_LOGS/wineboot.log" >&2; return 1; }
  wine_fonts
}

# Debian's Wine doesn't look in its own font folder, so dialogs would fall back
# to DejaVu Sans, which is wider than the dialog fonts our layouts are drawn
# for, and labels get cut; without Marlett the caption buttons draw as
# letters. The prefix's Fonts folder is always searched.
wine_fonts() {
  local dir="$WINEPREFIX/drive_c/windows/Fonts" f
  mkdir -p "$dir"
  for f in tahoma.ttf tahomabd.ttf sserife.fon marlett.ttf; do
    [ -f "$dir/$f" ] || cp "/usr/share/wine/fonts/$f" "$dir/" 2>/dev/null ||
      { echo "env: /usr/share/wine/fonts/$f is missing (run scripts/setup.sh)" >&2; return 1; }
  done
}

wine_stop() {
  "$WINESERVER_BIN" -k >/dev/null 2>&1 </dev/null
  "$WINESERVER_BIN" -w >/dev/null 2>&1 </dev/null
}

# The test display has no window manager, and Wine waits two seconds for one
# each time it hides or destroys a managed top-level window: on the private
# display Wine manages no windows itself (and draws their captions). The
# setting goes again at the end, so that the program run on a real display
# keeps its frames.
OSTREL_X11_KEY='HKCU\Software\Wine\X11 Driver'
wine_windows_unmanaged() {
  "$WINE_BIN" reg add "$OSTREL_X11_KEY" /v Managed /d N /f >"$OSTREL_LOGS/managed.log" 2>&1 </dev/null
}

wine_windows_managed() {
  "$WINE_BIN" reg delete "$OSTREL_X11_KEY" /v Managed /f >>"$OSTREL_LOGS/managed.log" 2>&1 </dev/null
}

# A script's own private display and the prefix's wineserver, both stopped
# when the script ends.
ostrel_private_session() {
  trap 'wine_windows_managed; wine_stop; xvfb_stop' EXIT
  xvfb_start && wine_start && wine_windows_unmanaged
}

# A program that crashes in a test ends at once with its backtrace, instead
# of holding the run with Wine's "Program Error" window until the timeout.
OSTREL_WINEDBG_KEY='HKCU\Software\Wine\WineDbg'
wine_crash_dialog_off() {
  "$WINE_BIN" reg add "$OSTREL_WINEDBG_KEY" /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >"$OSTREL_LOGS/crashdialog.log" 2>&1 </dev/null
}

wine_crash_dialog_on() {
  "$WINE_BIN" reg delete "$OSTREL_WINEDBG_KEY" /v ShowCrashDialog /f >>"$OSTREL_LOGS/crashdialog.log" 2>&1 </dev/null
}
