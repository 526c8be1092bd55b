#!/usr/bin/env bash
# Installs what building and running Zelvik needs on Debian 12: the i686
# mingw-w64 cross compiler, Wine for the build that runs here (machine.sh) with
# Wine's own fonts (as a normal install brings them), Xvfb with the openbox
# window manager and xdotool for input at X level, the zh_CN.UTF-8 locale (so
# Wine's ANSI code page is 936), a CJK font with bitmap strikes for small
# sizes, GoogleTest's sources and Python 3 for the checks of the programs'
# files. Quick when everything is there already.
#   bash scripts/setup.sh [PACKAGE...]  installs what is missing, and the packages named
#   bash scripts/setup.sh --list        prints what it installs on this machine
#   bash scripts/setup.sh --simulate    shows what apt would install on an empty
#                                       machine of each kind, and checks it
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/machine.sh

common=(
  cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686
  fonts-wine xvfb xauth x11-utils openbox xdotool imagemagick locales
  googletest fonts-wqy-zenhei python3 unzip
)
# The 32-bit Wine runs the shipped programs. Where the kernel cannot run it,
# wine64 runs the 64-bit build, made with the x86-64 cross compiler.
packages_of() {
  case $1 in
    i686) echo "${common[*]} wine wine32:i386" ;;
    x64) echo "${common[*]} wine wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64" ;;
  esac
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

install_missing() {
  local missing=() p
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  ((${#missing[@]})) || return 0
  [ "$(id -u)" = 0 ] || { echo "setup: run as root to install: ${missing[*]}" >&2; exit 1; }
  echo "setup: installing ${missing[*]}"
  if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What apt would install for each kind of machine if nothing were installed
# yet: a simulation against an empty package status. The i686 kind needs
# dpkg's i386 architecture and its package lists.
simulate() {
  local status kind plan count i386 wine failed=0
  status=$(mktemp)
  for kind in i686 x64; do
    if [ $kind = i686 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
      echo "$kind: not simulated here, dpkg has no i386 architecture"
      continue
    fi
    # shellcheck disable=SC2046
    plan=$(apt-get -s -o Dir::State::status="$status" install --no-install-recommends $(packages_of $kind)) ||
      { echo "$kind: apt cannot install the list" >&2; failed=1; continue; }
    count=$(grep -c '^Inst ' <<<"$plan")
    i386=$(grep -c '^Inst [^ ]*:i386 ' <<<"$plan" || true)
    wine=$(grep -oE '^Inst (wine|wine32|wine64|libwine)(:i386)? ' <<<"$plan" | cut -d' ' -f2 | sort | tr '\n' ' ')
    echo "$kind: $count packages, $i386 of them i386; Wine: ${wine% }"
    case $kind in
      i686) [[ " $wine" == *" wine32:i386 "* ]] || { echo "$kind: no 32-bit Wine" >&2; failed=1; } ;;
      x64)
        [[ " $wine" == *" wine64 "* && " $wine" == *" libwine "* ]] || { echo "$kind: no wine64" >&2; failed=1; }
        [ "$i386" = 0 ] || { echo "$kind: i386 packages, which cannot run there" >&2; failed=1; }
        ;;
    esac
  done
  rm -f "$status"
  return $failed
}

case ${1:-} in
  --list) packages_of "$ZELVIK_ARCH"; exit 0 ;;
  --simulate) simulate; exit ;;
esac

# shellcheck disable=SC2046
install_missing $(packages_of "$ZELVIK_ARCH") "$@"

if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  [ "$(id -u)" = 0 ] || { echo "setup: run as root to generate zh_CN.UTF-8" >&2; exit 1; }
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
