#!/usr/bin/env bash
# The shipped 32-bit programs' own tests (Shipped.*, of the i686 build in
# build/) on a machine whose kernel cannot run 32-bit code: the 32-bit Wine
# runs them under qemu-i386. The run has a user and mount namespace of its own
# with a binfmt_misc of its own, in which qemu-i386 runs every i386 Linux
# program (F: qemu is opened at registration), so the 32-bit Wine loader and
# every Windows program it starts run emulated, while the rest of the machine
# is untouched and Wine's server, the 64-bit one that Debian's wineserver
# script takes where wine64 is installed, runs natively. The prefix is made
# once, in build/wineprefix-emulated. scripts/test.sh runs it, on the display
# that it started, after the 64-bit build's tests.
#   bash scripts/shipped-emulated.sh [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
qemu=${ZELVIK_QEMU_I386:-/usr/bin/qemu-i386}

if [ "${ZELVIK_EMULATED_NAMESPACE:-}" != entered ]; then
  [ -x "$qemu" ] || {
    echo "$qemu is missing: the shipped 32-bit programs run here under qemu-i386 from the package qemu-user (bash scripts/setup.sh installs it)" >&2
    exit 1
  }
  : "${DISPLAY:?DISPLAY is set by scripts/test.sh}"
  exec unshare --user --map-root-user --mount env ZELVIK_EMULATED_NAMESPACE=entered bash "$0" "$@"
fi

# i386 ELF programs, matched as Debian's qemu-user-binfmt registers them.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null || {
  echo "binfmt_misc cannot be mounted in a user namespace here (Linux 6.7 and later can): no 32-bit Wine" >&2
  exit 1
}
printf '%s' ":zelvik-i386:M::$magic:$mask:$qemu:F" >/proc/sys/fs/binfmt_misc/register

# Inside, everything runs as on a machine that runs 32-bit code, in a prefix
# of its own (prepare_prefix makes an i686 prefix a 32-bit one).
export ZELVIK_ARCH=i686
source scripts/common.sh
start=$SECONDS
trap stop_prefix EXIT
prepare_prefix "$PWD/build/wineprefix-emulated" || exit 1
echo "Running the shipped programs' tests (i686 build, under qemu-i386) on display $DISPLAY; their prefix took $((SECONDS - start)) s"
"${fixed_layout[@]}" ctest --test-dir build -L shipped --output-on-failure --no-tests=error "$@"
