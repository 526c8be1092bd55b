#!/usr/bin/env bash
# Measures the long capture under Wine on a 1920×1080 and a 3840×2160 X
# display and writes results.md. Usage: bash bench/long-capture/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
build_bench long_capture_bench region_capture
rows=()
trap 'stop_prefix; stop_display' EXIT
for size in 1920x1080 3840x2160; do
  start_display $size || exit 1
  prepare_prefix "$PWD/$build_dir/bench-wineprefix"
  rows+=("$("${fixed_layout[@]}" "$wine_loader" "$build_dir/bin/long_capture_bench.exe" "$build_dir/bin/region-capture.exe" \
    'C:\long-capture-bench.bmp' </dev/null | tr -d '\r')")
  stop_prefix
  stop_display
done
out=bench/long-capture/results.md
{
  echo "# Long capture: measured figures"
  echo
  echo "Produced by \`bash bench/long-capture/run.sh\` on $(date -u +%Y-%m-%d) ($ZELVIK_ARCH build under Wine, Xvfb with openbox)."
  echo
  echo "A window of the benchmark's own, six screens of rows under a fixed header and footer, scrolled $((37)) pixels a"
  echo "wheel notch, under a 1,000-pixel-wide region as tall as the screen less 80 pixels. The plain loop turns the"
  echo "wheel and grabs until the region changed and two grabs agree, and nothing else. The tool runs"
  echo "\`region-capture --scroll --region … --out FILE\` from its process start to its end, which includes the start,"
  echo "the quiet time (at least 0.6 s) after the last notch that tells it the content stopped, and writing the BMP."
  echo "Joining alone is"
  echo "LongJoin::add on such grabs, in this process. Peak memory is the tool's peak private bytes."
  echo
  echo "| screen | region | notches | plain loop steps/s | plain ms/step | tool steps/s | tool ms/step | joining ms/step | final picture MiB | tool peak MiB | exit |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
  for row in "${rows[@]}"; do echo "$row"; done
  echo
  echo "Reading: the tool's step costs about twice the plain loop's. The window paints in another process, so"
  echo "grabs that land while it paints differ and are taken again, and the tool waits until the region stays the"
  echo "same for 0.1 s where the plain loop takes two equal grabs in a row; each grab of a tall region through"
  echo "Wine's X11 driver is itself tens of milliseconds on this shared two-core machine. Joining alone (hashing"
  echo "every row of the new grab, the match, copying it) is the smaller part. The tool's peak memory is about"
  echo "twice the final picture (the rows in blocks, then the picture made from them) plus its three grabs."
} > "$out"
cat "$out"
