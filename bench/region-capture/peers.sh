#!/usr/bin/env bash
# Times the capture tool beside Flameshot on one Xvfb display, in one run:
# start to overlay shown, and region to file unattended. Writes peers.md.
# Usage: bash bench/region-capture/peers.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/../.."
# Flameshot is needed by this comparison only, so it is installed here.
bash scripts/setup.sh flameshot dbus
source scripts/common.sh
build_bench region_capture region_capture
if short_run; then rounds=${1:-1}; else rounds=${1:-9}; fi
out=$(output_file bench/region-capture/peers.md)
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_display 1024x768 || exit 1
tmp=$(mktemp -d)
cleanup() { stop_prefix; stop_display; rm -rf "$tmp"; }
trap cleanup EXIT
# A prefix of the benchmark's own, with a persistent wineserver, as a user's
# session has one running.
prepare_prefix "$PWD/$build_dir/bench-wineprefix" || exit 1
# Flameshot talks a lot on its error output: kept, and shown on a failure.
rows=$("${fixed_layout[@]}" dbus-run-session -- python3 bench/region-capture/peers.py "$rounds" "$wine_loader" \
       "$build_dir/bin/region-capture.exe" "$tmp" 2>"$tmp/errors.txt") ||
  { tail -n 20 "$tmp/errors.txt" >&2; echo "peers: the comparison failed" >&2; exit 1; }
{
  echo "# Region capture beside Flameshot"
  echo
  echo "Produced by \`bash bench/region-capture/peers.sh $rounds\` on $(date -u +%Y-%m-%d): $(flameshot --version | head -1) and the"
  echo "$ZELVIK_ARCH build of region-capture.exe under $("$wine_loader" --version), both started from the shell on one Xvfb 1024×768 display,"
  echo "alternating. Overlay shown: until the screen's middle pixel, white before, shows the dimmed overlay. Region to file:"
  echo "until the program has exited with a 200 × 100 PNG written."
  echo
  echo "| measure | region-capture | Flameshot |"
  echo "|---|---|---|"
  echo "$rows"
} > "$out"
cat "$out"
