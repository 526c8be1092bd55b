#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine on a
# private X display, with a window manager, and the build's own Wine prefix;
# the scripts of scripts/ and bench/ run briefly among them (tests/scripts).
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
"${fixed_layout[@]}" ctest --test-dir "$build_dir" --output-on-failure --no-tests=error "$@"
