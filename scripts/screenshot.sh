#!/usr/bin/env bash
# Builds, starts Zelvik under Wine on a private X display and saves a
# screenshot of its window, with a small margin, to docs/window.png (or the
# file given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/common.sh
out=${1:-$(output_file docs/window.png)}
build_all
start_display 1024x768 || exit 1
prepare_prefix || exit 1
launcher_pid=
cleanup() { [ -z "$launcher_pid" ] || kill "$launcher_pid" 2>/dev/null || true; stop_prefix; stop_display; }
trap cleanup EXIT INT TERM
start_launcher || exit 1
margin=8
settled_screenshot "$out" "$((280 + 2 * margin))x$((110 + 2 * margin))+$((launcher_x - margin))+$((launcher_y - margin))"
echo "Screenshot: $out"
