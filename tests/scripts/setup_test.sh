#!/usr/bin/env bash
# The one decision of which build runs here, and what setup installs for it:
# for each kind of machine (the kernel check stood in for by
# ZELVIK_RUNS_32BIT), and for this machine's own kernel; then apt's plan for
# an empty machine of each kind.
set -uo pipefail
cd "$(dirname "$0")/../.."
failed=0
fail() { echo "FAIL: $*"; failed=1; }

decision() { env "$@" bash -c 'source scripts/machine.sh && echo "$ZELVIK_ARCH"' 2>&1; }
packages() { env "$@" bash scripts/setup.sh --list 2>&1; }

# Settings, the build, and packages that must and must not be installed.
while IFS='|' read -r settings arch wanted unwanted; do
  # shellcheck disable=SC2086
  got=$(decision ZELVIK_ARCH= $settings)
  [ "$got" = "$arch" ] || fail "$settings: the $got build, not $arch"
  # shellcheck disable=SC2086
  list=" $(packages ZELVIK_ARCH= $settings) "
  for p in $wanted; do [[ $list == *" $p "* ]] || fail "$settings: setup leaves out $p"; done
  for p in $unwanted; do [[ $list == *" $p "* ]] && fail "$settings: setup installs $p"; done
done <<'TABLE'
ZELVIK_RUNS_32BIT=yes|i686|wine32:i386 g++-mingw-w64-i686 xdotool googletest|wine64 g++-mingw-w64-x86-64 qemu-user
ZELVIK_RUNS_32BIT=no|x64|wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++-mingw-w64-i686 wine32:i386 qemu-user|
ZELVIK_RUNS_32BIT=yes ZELVIK_ARCH=x64|x64|wine64 wine32:i386 qemu-user|
ZELVIK_RUNS_32BIT=no ZELVIK_ARCH=i686|i686|wine32:i386|wine64 qemu-user
TABLE

# A value that is no choice stops with a message.
for settings in ZELVIK_ARCH=arm ZELVIK_RUNS_32BIT=perhaps; do
  out=$(decision ZELVIK_ARCH= $settings) && fail "$settings was taken: $out"
  [[ $out == *"${settings%%=*}"* ]] || fail "$settings: no word of what is wrong: $out"
done

# The kernel check agrees with the 32-bit Wine, where that is installed.
if [ -x /usr/lib/wine/wine ]; then
  if /usr/lib/wine/wine --version >/dev/null 2>&1; then runs=i686; else runs=x64; fi
  got=$(decision ZELVIK_ARCH= ZELVIK_RUNS_32BIT=)
  [ "$got" = "$runs" ] || fail "the kernel check says $got, the 32-bit Wine says $runs"
fi

# What apt would install on an empty machine of each kind.
bash scripts/setup.sh --simulate || fail "the simulated installs"
exit $failed
