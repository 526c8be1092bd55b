#!/usr/bin/env bash
# Measures the long capture under Wine on a 1920×1080 and a 3840×2160 X
# display (one small display in a short run) and writes results.md.
# Usage: bash bench/long-capture/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
build_bench long_capture_bench region_capture
if short_run; then sizes=(1024x768); else sizes=(1920x1080 3840x2160); fi
rows=()
trap 'stop_prefix; stop_display' EXIT
for size in "${sizes[@]}"; do
  start_display $size || exit 1
  prepare_prefix "$PWD/$build_dir/bench-wineprefix"
  rows+=("$("${fixed_layout[@]}" "$wine_loader" "$build_dir/bin/long_capture_bench.exe" "$build_dir/bin/region-capture.exe" \
    'C:\long-capture-bench.bmp' </dev/null | tr -d '\r')")
  stop_prefix
  stop_display
done
out=$(output_file bench/long-capture/results.md)
{
  echo "# Long capture: measured figures"
  echo
  echo "Produced by \`bash bench/long-capture/run.sh\` on $(date -u +%Y-%m-%d) ($ZELVIK_ARCH build under Wine, Xvfb with openbox)."
  echo
  echo "A window of the benchmark's own, six screens of rows under a fixed header and footer, scrolled 37 pixels a"
  echo "wheel notch, under a 1,000-pixel-wide region as tall as the screen less 80 pixels. The plain loop turns the"
  echo "wheel one notch at a time and grabs until the region changed and two grabs agree, and nothing else. The tool"
  echo "runs \`region-capture --scroll --region … --out FILE\` from its process start to its end: the start, the"
  echo "scrolling and joining, the quiet time after the last turn that tells it the content stopped, and writing the"
  echo "BMP. Joining alone is LongJoin::add on grabs one notch apart, in this process. Peak memory is the tool's peak"
  echo "private bytes. Times per screen are the whole time over the content's rows in screens."
  echo
  echo "| screen | region | content rows | plain loop ms/screen | plain loop steps | tool ms/screen | tool ms in all | joining ms/step | final picture MiB | tool peak MiB | exit |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
  for row in "${rows[@]}"; do echo "$row"; done
} > "$out"
cat "$out"
