#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages.
# Idempotent and quiet: apt runs only when a package is missing.
set -u

packages=(
  cmake make
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine64 libwine-dev fonts-wine
  xvfb xauth x11-utils imagemagick
  googletest
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! $sudo apt-get update -q >"$log" 2>&1; then
  echo "setup: apt-get update failed:" >&2; tail -n 20 "$log" >&2; rm -f "$log"; exit 1
fi
if ! $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
  echo "setup: installing ${missing[*]} failed:" >&2; tail -n 20 "$log" >&2; rm -f "$log"; exit 1
fi
rm -f "$log"
echo "setup: done"
