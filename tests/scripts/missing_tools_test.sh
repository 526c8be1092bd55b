#!/usr/bin/env bash
# A missing tool, or a Wine that cannot start, stops the scripts with a
# message that names it and a non-zero exit: never a silent end.
set -uo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A Wine whose loaders fail at once, as the 32-bit one does on a kernel
# without IA-32 emulation, and whose servers do nothing.
mkdir "$work/failing-wine" "$work/x-only"
for program in wine wine64; do
  printf '#!/bin/sh\necho "cannot execute binary file: Exec format error" >&2\nexit 126\n' >"$work/failing-wine/$program"
done
for program in wineserver wineserver64; do printf '#!/bin/sh\nexit 0\n' >"$work/failing-wine/$program"; done
chmod +x "$work/failing-wine"/*
# The X server and its tools, without a window manager.
for program in Xvfb xdpyinfo xprop xwininfo; do ln -s "$(command -v $program)" "$work/x-only/$program"; done

# Each case: what is wrong, the environment, the commands, and the words that
# the message must hold.
expect() {
  local what=$1 environment=$2 commands=$3 words=$4 out
  # shellcheck disable=SC2086
  if out=$(env $environment bash -c "source scripts/common.sh; $commands" 2>&1); then
    echo "FAIL: $what: exit 0"; failed=1
  fi
  [[ $out == *"$words"* ]] || { echo "FAIL: $what: no \"$words\" in: $out"; failed=1; }
}
expect "no Wine" "ZELVIK_WINE_DIR=$work/none" "prepare_prefix $work/prefix" "$work/none/wine"
expect "a Wine that cannot start" "ZELVIK_WINE_DIR=$work/failing-wine" "prepare_prefix $work/prefix" \
  "could not create the prefix $work/prefix"
expect "no X server" "" "PATH=$work/none start_display" "missing: Xvfb"
expect "no window manager" "" "PATH=$work/x-only start_display" "missing: openbox"
# The whole test command on a machine without this build's Wine.
expect "no Wine for test.sh" "ZELVIK_WINE_DIR=$work/none" "bash scripts/test.sh" "$work/none/wine"
# The shipped programs' tests where 32-bit code runs only under qemu-i386.
expect "no qemu-i386" "ZELVIK_QEMU_I386=$work/none/qemu-i386 DISPLAY=:0" "bash scripts/shipped-emulated.sh" \
  "$work/none/qemu-i386 is missing"
exit $failed
