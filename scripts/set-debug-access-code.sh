#!/usr/bin/env bash
# Sets the debug access code, which opens the debug flags on the setup
# sheet's "Logging && Debug" page. The code (six printable ASCII characters)
# is read from the terminal without echo, or from standard input; it never
# appears on a command line. What is stored is a random salt and a key
# derived from the code by PBKDF2 with HMAC-SHA256, as the text value
#   HKLM\Software\Mervane\Drivers\KVB  DebugAccessKey
#   = "PBKDF2-SHA256:<iterations>:<salt as hex>:<key as hex>"
# in the project's Wine prefix. With --print the value's text is printed
# instead, to be entered on another machine. Without the value no login is
# accepted.
set -u
usage() { echo "usage: set-debug-access-code.sh [--print]" >&2; exit 2; }
print_only=0
case $# in
  0) ;;
  1) [ "$1" = "--print" ] || usage; print_only=1 ;;
  *) usage ;;
esac
command -v python3 >/dev/null || { echo "set-debug-access-code: python3 is needed" >&2; exit 1; }

if [ -t 0 ]; then
  IFS= read -r -s -p "Debug access code: " code; echo >&2
  IFS= read -r -s -p "Once more: " again; echo >&2
  [ "$code" = "$again" ] || { echo "set-debug-access-code: the two entries differ" >&2; exit 1; }
else
  IFS= read -r code
fi

value=$(printf '%s' "$code" | python3 -c '
import hashlib, os, re, sys
code = sys.stdin.buffer.read()
if not re.fullmatch(rb"[\x20-\x7e]{6}", code):
    sys.exit("set-debug-access-code: the code is six printable ASCII characters")
# One check costs about 0.2 s under Wine on the machines of the project
# (100,000 iterations took 0.15 s, 200,000 took 0.3 s): guessing six
# characters is slow, a login stays quick.
iterations = 150000
salt = os.urandom(16)
key = hashlib.pbkdf2_hmac("sha256", code, salt, iterations, 32)
print("PBKDF2-SHA256:%d:%s:%s" % (iterations, salt.hex(), key.hex()))
') || exit 1
code=; again=

if [ $print_only -eq 1 ]; then
  echo "$value"
  exit 0
fi
source "$(dirname "$0")/env.sh"
[ -f "$WINEPREFIX/system.reg" ] || { echo "set-debug-access-code: no Wine prefix at $WINEPREFIX (run scripts/run.sh once)" >&2; exit 1; }
mkdir -p "$OSTREL_LOGS"
"$WINE_BIN" reg add 'HKLM\Software\Mervane\Drivers\KVB' /v DebugAccessKey /t REG_SZ /d "$value" /f \
  >"$OSTREL_LOGS/debug-access-code.log" 2>&1 </dev/null \
  || { echo "set-debug-access-code: writing the value failed, see $OSTREL_LOGS/debug-access-code.log" >&2; exit 1; }
echo "set-debug-access-code: the debug access code is set"
