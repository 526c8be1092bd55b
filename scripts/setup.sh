#!/usr/bin/env bash
# Installs what building and running Zelvik needs on Debian 12: the i686
# mingw-w64 cross compiler, 32-bit Wine with Wine's own fonts (as a normal
# install brings them), Xvfb with the openbox window manager and xdotool for
# input at X level, the zh_CN.UTF-8 locale (so Wine's ANSI code page is 936),
# a CJK font with bitmap strikes for small sizes, GoogleTest's sources and
# Python 3 for the checks of the programs' files.
# Quick when everything is there already.
set -euo pipefail

packages=(
  cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386 fonts-wine xvfb xauth x11-utils openbox xdotool imagemagick locales
  googletest fonts-wqy-zenhei python3 unzip
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

install_missing() {
  local missing=() p
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  ((${#missing[@]})) || return 0
  [ "$(id -u)" = 0 ] || { echo "setup: run as root to install: ${missing[*]}" >&2; exit 1; }
  echo "setup: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install_missing "${packages[@]}"
# Where the kernel cannot run 32-bit code, the tests run a 64-bit build.
/usr/lib/wine/wine --version >/dev/null 2>&1 ||
  install_missing g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64

if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  [ "$(id -u)" = 0 ] || { echo "setup: run as root to generate zh_CN.UTF-8" >&2; exit 1; }
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
