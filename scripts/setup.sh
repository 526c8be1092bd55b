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
# wine64 runs the 64-bit build, made with the x86-64 cross compiler, and the
# shipped programs' own tests run the 32-bit Wine under qemu-i386
# (scripts/shipped-emulated.sh).
packages_of() {
  case $1 in
    i686) echo "${common[*]} wine wine32:i386" ;;
    x64) echo "${common[*]} wine wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine32:i386 qemu-user" ;;
  esac
}

# qemu-user comes from bookworm-backports: Debian 12's own qemu 7.2 ignores
# the address that Wine asks for with MAP_FIXED_NOREPLACE, so Wine reserves its
# address space 64 KiB at a time there and each Wine process takes some 50 s
# to start; qemu 10 starts one in a few seconds.
backports_file=/etc/apt/sources.list.d/bookworm-backports.sources
from_backports=(qemu-user)
qemu_version=1:10

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' || return 1
  [ "$1" != qemu-user ] || dpkg --compare-versions "$(dpkg-query -W -f='${Version}' qemu-user)" ge $qemu_version
}

backports_source() {
  [ -f $backports_file ] && return 0
  cat >$backports_file <<'SOURCE'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCE
}

install_missing() {
  local missing=() p
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  ((${#missing[@]})) || return 0
  [ "$(id -u)" = 0 ] || { echo "setup: run as root to install: ${missing[*]}" >&2; exit 1; }
  echo "setup: installing ${missing[*]}"
  if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  local backported=() plain=()
  for p in "${missing[@]}"; do
    if [[ " ${from_backports[*]} " == *" $p "* ]]; then backported+=("$p"); else plain+=("$p"); fi
  done
  ((${#backported[@]} == 0)) || backports_source
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  ((${#plain[@]} == 0)) || apt-get install -y -qq --no-install-recommends "${plain[@]}" >/dev/null
  # Only these from backports; the rest stays Debian 12's.
  ((${#backported[@]} == 0)) ||
    apt-get install -y -qq --no-install-recommends -t bookworm-backports "${backported[@]}" >/dev/null
  # An older qemu-user (Debian 12's) kept by apt would leave every test slow.
  for p in "${backported[@]}"; do
    installed "$p" && continue
    echo "setup: bookworm-backports gave no $p from version $qemu_version on" >&2
    exit 1
  done
}

# What apt would install for each kind of machine if nothing were installed
# yet: a simulation against an empty package status. Both kinds need dpkg's
# i386 architecture and its package lists; the x64 kind also bookworm-backports'
# lists, from which it takes qemu-user.
simulate() {
  local status kind plan count i386 wine qemu failed=0 p list
  status=$(mktemp)
  for kind in i686 x64; do
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
      echo "$kind: not simulated here, dpkg has no i386 architecture"
      continue
    fi
    if [ $kind = x64 ] && ! apt-cache policy | grep -q 'n=bookworm-backports'; then
      echo "$kind: not simulated here, apt has no bookworm-backports lists ($backports_file)"
      continue
    fi
    list=()
    for p in $(packages_of $kind); do
      if [[ " ${from_backports[*]} " == *" $p "* ]]; then list+=("$p/bookworm-backports"); else list+=("$p"); fi
    done
    plan=$(apt-get -s -o Dir::State::status="$status" install --no-install-recommends "${list[@]}") ||
      { echo "$kind: apt cannot install the list" >&2; failed=1; continue; }
    count=$(grep -c '^Inst ' <<<"$plan")
    i386=$(grep -c '^Inst [^ ]*:i386 ' <<<"$plan" || true)
    wine=$(grep -oE '^Inst (wine|wine32|wine64|libwine)(:i386)? ' <<<"$plan" | cut -d' ' -f2 | sort | tr '\n' ' ')
    qemu=$(sed -n 's/^Inst qemu-user (\([^ ]*\) .*/\1/p' <<<"$plan")
    echo "$kind: $count packages, $i386 of them i386; Wine: ${wine% }${qemu:+; qemu-user $qemu}"
    case $kind in
      i686)
        [[ " $wine" == *" wine32:i386 "* ]] || { echo "$kind: no 32-bit Wine" >&2; failed=1; }
        [ -z "$qemu" ] || { echo "$kind: qemu-user, which nothing needs there" >&2; failed=1; }
        ;;
      x64)
        [[ " $wine" == *" wine64 "* && " $wine" == *" libwine "* ]] || { echo "$kind: no wine64" >&2; failed=1; }
        [[ " $wine" == *" wine32:i386 "* ]] || { echo "$kind: no 32-bit Wine for the shipped programs" >&2; failed=1; }
        [ -n "$qemu" ] && dpkg --compare-versions "$qemu" ge $qemu_version ||
          { echo "$kind: no qemu-user from $qemu_version on (${qemu:-none})" >&2; failed=1; }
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
