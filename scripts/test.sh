#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine on a
# private X display, with a window manager, and the build's own Wine prefix;
# the scripts of scripts/ and bench/ run briefly among them (tests/scripts).
# Where the kernel cannot run 32-bit code, the 64-bit build's tests run, then
# the shipped 32-bit programs' own tests under emulation (shipped-emulated.sh).
# Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/common.sh
build_all
start_display 1024x768 || exit 1
cleanup() { stop_prefix; stop_display; }
trap cleanup EXIT
prepare_prefix || exit 1
echo "Running the tests ($ZELVIK_ARCH build) on display $DISPLAY"
# The shipped programs' tests under emulation, unless the arguments leave every
# one of them out; where they run, arguments that leave out all of this
# build's tests are no error (-R Shipped).
emulated= no_tests=error
if [ "$ZELVIK_ARCH" = x64 ] && ! ctest --test-dir build -N -L shipped "$@" | grep -qx 'Total Tests: 0'; then
  emulated=yes no_tests=ignore
fi
status=0
"${fixed_layout[@]}" ctest --test-dir "$build_dir" --output-on-failure --no-tests=$no_tests "$@" || status=$?
if [ -n "$emulated" ]; then
  bash scripts/shipped-emulated.sh "$@" || status=1
fi
exit $status
