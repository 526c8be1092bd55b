#!/usr/bin/env bash
# Measures the region-capture tool under Wine on a 1024×768 and a 3840×2160
# X display and writes results.md. Usage: bash bench/region-capture/run.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
# Only what the measurement needs: the shipped i686 tool, and the build that runs here.
build_bench region_capture_bench region_capture
cmake --build --preset "$preset" --target region_capture_drag_bench >/dev/null
if short_run; then rounds=${1:-1}; else rounds=${1:-9}; fi
out=$(output_file bench/region-capture/results.md)
rows=()
drags=()
trap 'stop_prefix; stop_display' EXIT
# A short run measures the smaller screen only.
sizes=(1024x768 3840x2160)
short_run && sizes=(1024x768)
for size in "${sizes[@]}"; do
  start_display $size || exit 1
  # A Wine prefix of the benchmark's own: the tests' shared prefix may be in
  # use on another display, and its wineserver keeps that display's desktop.
  prepare_prefix "$PWD/$build_dir/bench-wineprefix" || exit 1
  rows+=("$("$wine_loader" "$build_dir/bin/region_capture_bench.exe" "$rounds" | tr -d '\r')")
  drags+=("$("$wine_loader" "$build_dir/bin/region_capture_drag_bench.exe" </dev/null | tr -d '\r')")
  stop_prefix
  stop_display
done
size=$(stat -c %s build/bin/region-capture.exe)
{
  echo "# Region capture: measured figures"
  echo
  echo "Produced by \`bash bench/region-capture/run.sh $rounds\` on $(date -u +%Y-%m-%d) ($ZELVIK_ARCH build under Wine, Xvfb with ${ZELVIK_WINDOW_MANAGER:-openbox})."
  echo
  echo "File size of the shipped i686 \`build/bin/region-capture.exe\`: $size bytes (budget 104,016)."
  echo
  echo "Cold start: median over the rounds, CreateProcess until the full-screen window is shown with no paint pending;"
  echo "the two programs alternate. Budget: the tool at most 1.05 × the minimal grab-and-show program."
  echo "Memory: peak private bytes after dragging a selection over most of the screen. Budget: the tool's excess over"
  echo "the minimal program (which holds the frozen picture) at most one more picture (the back buffer) plus 4 MiB."
  echo
  echo "| screen | rounds | tool start | minimal start | ratio | tool peak | minimal peak | one picture | tool − minimal | allowed | memory |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
  for row in "${rows[@]}"; do echo "$row"; done
  echo
  echo "Drag steps: each pointer move (SendInput) until the screen shows the new corner, drawing a selection from a"
  echo "tenth to nine tenths of the screen, then a rectangle annotation (R) inside it. Goal: under 16 ms a step."
  echo
  echo "| screen | steps | selection median | selection 95th percentile | rectangle median | rectangle 95th percentile | seen |"
  echo "|---|---|---|---|---|---|---|"
  for row in "${drags[@]}"; do echo "$row"; done
} > "$out"
cat "$out"
