#!/usr/bin/env bash
# Times the capture tool beside Flameshot on one Xvfb display, in one run:
# start to overlay shown, and region to file unattended. Writes peers.md.
# Usage: bash bench/region-capture/peers.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
# Flameshot is needed by this comparison only, so it is installed here.
if ! command -v flameshot >/dev/null; then
  [ "$(id -u)" = 0 ] || { echo "peers: run as root to install flameshot" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends flameshot dbus >/dev/null
fi
cmake --preset mingw >/dev/null && cmake --build --preset mingw --target region_capture >/dev/null
rounds=${1:-9}
out=bench/region-capture/peers.md
if [ "$ZELVIK_ARCH" = i686 ]; then wine_bin=wine; else wine_bin=/usr/lib/wine/wine64; fi
export WINEPREFIX=$PWD/$build_dir/bench-wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_xvfb 1024x768 || { echo "peers: no X display" >&2; exit 1; }
export DISPLAY=:$xvfb_display
tmp=$(mktemp -d)
cleanup() { "$wineserver_bin" -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
[ -f "$WINEPREFIX/system.reg" ] || { "$wine_bin" wineboot -i >/dev/null 2>&1; "$wineserver_bin" -w; }
# A persistent wineserver, as a user's session has one running.
"$wineserver_bin" -p
rows=$(dbus-run-session -- python3 bench/region-capture/peers.py "$rounds" "$wine_bin" "$build_dir/bin/region-capture.exe" "$tmp" 2>/dev/null)
{
  echo "# Region capture beside Flameshot"
  echo
  echo "Produced by \`bash bench/region-capture/peers.sh $rounds\` on $(date -u +%Y-%m-%d): $(flameshot --version | head -1) and the"
  echo "$ZELVIK_ARCH build of region-capture.exe under $("$wine_bin" --version), both started from the shell on one Xvfb 1024×768 display,"
  echo "alternating. Overlay shown: until the screen's middle pixel, white before, shows the dimmed overlay. Region to file:"
  echo "until the program has exited with a 200 × 100 PNG written."
  echo
  echo "| measure | region-capture | Flameshot |"
  echo "|---|---|---|"
  echo "$rows"
} > "$out"
cat "$out"
