#!/usr/bin/env bash
# Measures the launcher against a minimal program under Wine on a 1024×768
# private display and writes bench/launcher/results.md.
# Usage: bash bench/launcher/run.sh [start-up samples] [latency presses] [memory presses]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
build_bench bench_launcher zelvik
start_display 1024x768 || exit 1
trap 'stop_prefix; stop_display' EXIT
# A prefix of the benchmark's own, so that a test run elsewhere is not
# disturbed; nothing left over from an interrupted run may hold F2.
export WINEPREFIX=$PWD/$build_dir/bench-wineprefix
stop_prefix
prepare_prefix "$WINEPREFIX" || exit 1
if short_run; then counts=(2 20 20); else counts=(20 1000 10000); fi
args=("${1:-${counts[0]}}" "${2:-${counts[1]}}" "${3:-${counts[2]}}")
out=$(output_file bench/launcher/results.md)
table=$("${fixed_layout[@]}" "$wine_loader" "$build_dir/bin/bench_launcher.exe" "${args[@]}" | tr -d '\r')
size=$(stat -c %s build/bin/zelvik.exe)
{
  echo "# Launcher: measured figures"
  echo
  echo "Produced by \`bash bench/launcher/run.sh ${args[*]}\` on $(date -u +%Y-%m-%d) ($ZELVIK_ARCH build under Wine $("$wine_loader" --version), Xvfb 1024×768 with ${ZELVIK_WINDOW_MANAGER:-openbox}, $(nproc) cores, $(uname -m))."
  echo
  echo "File size of the shipped i686 \`build/bin/zelvik.exe\`, the capture tool inside: $size bytes (budget 262,144)."
  echo
  echo "Start-up: CreateProcess until the window's top-left outline pixel is on the screen (mapped and painted)."
  echo "Hotkey latency: SendInput of F2 until a WH_KEYBOARD_LL hook sees the chord's first key; the launcher's"
  echo "re-arming presses are not timed. The minimal program registers F2 and on each press only minimises its"
  echo "window and sends Alt+PrintScreen with keybd_event."
  echo
  echo "$table"
} > "$out"
cat "$out"
