#!/usr/bin/env bash
# Takes the user guide's pictures from the real programs under Wine on a
# private Xvfb display, so that they show what the programs really do:
#   docs/guide-window.png     the launcher's window
#   docs/guide-overlay.png    the capture tool choosing: a window's outline,
#                             the crosshair and the magnifier
#   docs/guide-selection.png  the capture tool with a box drawn by a drag
# The pointer is moved and dragged at the X level (xdotool), as by a user.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs
bash scripts/setup.sh
source scripts/common.sh
build_all
start_xvfb 800x600 || { echo "guide_pictures: no X display could be started" >&2; exit 1; }
export DISPLAY=:$xvfb_display
prepare_prefix
bin=$PWD/$build_dir/bin
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  "$wineserver_bin" -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

run_windows_program() {
  "$(scripts/wine-loader "$1")" "$@" >/dev/null 2>&1 &
  pids+=($!)
}

# The X window whose name and size match, once it is viewable: prints "id x y".
wait_for_window() {
  local name=$1 size=$2 id info
  for _ in $(seq 150); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v n="\"$name\"" -v s="$size" \
         'index($0, n) && index($0, s) {print $1; exit}')
    if [ -n "$id" ] && info=$(xwininfo -id "$id" 2>/dev/null) && grep -q IsViewable <<<"$info"; then
      echo "$id $(awk '/Absolute upper-left X/ {print $4}' <<<"$info") $(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
      return 0
    fi
    sleep 0.2
  done
  echo "guide_pictures: no window \"$name\" ($size) showed" >&2
  return 1
}

settled_shot() {
  local file=$1 crop=$2
  settled_screenshot "$file" "$crop"
  echo "Picture: $PWD/$file"
}

# A desktop to capture: a plain blue backdrop, as many desktops have.
convert -size 800x600 gradient:'#2d5f8f-#8fb8de' "$work/desktop.png"
# (display paints the root window and then exits with 1, having no window to wait on.)
display -window root "$work/desktop.png" || true

# The launcher's window, with a margin of the desktop around it.
run_windows_program "$bin/zelvik.exe"
read -r _ x y < <(wait_for_window 'Zelvik专业截图1.0' 280x110)
settled_shot "$out/guide-window.png" "$((280 + 16))x$((110 + 16))+$((x - 8))+$((y - 8))"

# The capture tool while choosing, the pointer over the launcher's icon: the
# launcher's outline, the crosshair and the magnifier below right.
xdotool mousemove $((x + 14)) $((y + 14))
run_windows_program "$bin/region-capture.exe"
wait_for_window '区域截图' 800x600 >/dev/null
scene="440x250+$((x - 60))+$((y - 50))"
settled_shot "$out/guide-overlay.png" "$scene"

# A box drawn by a drag around the launcher's window: grips and the size above it.
xdotool mousemove $((x - 24)) $((y - 16)) mousedown 1
for step in $(seq 1 8); do
  xdotool mousemove $((x - 24 + step * 41)) $((y - 16 + step * 18))
done
xdotool mouseup 1
settled_shot "$out/guide-selection.png" "$scene"
