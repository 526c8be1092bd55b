#!/usr/bin/env bash
# Takes the user guide's pictures from the real programs under Wine on a
# private Xvfb display, so that they show what the programs really do:
#   docs/guide-window.png     the launcher's window
#   docs/guide-overlay.png    the capture tool choosing: a window's outline,
#                             the crosshair and the magnifier
#   docs/guide-selection.png  a box drawn by a drag: grips, its size above,
#                             the toolbar below
#   docs/guide-marks.png      the box marked up: a rectangle, an arrow, a
#                             text and numbered steps
#   docs/guide-pin.png        the marked box pinned and moved aside on the desktop
#   docs/guide-long.png       a long capture of Wine's notepad over its whole
#                             window: all of its text in one picture
# The pointer and the keys are given at the X level (xdotool), as by a user.
# A short run (common.sh) writes the pictures into its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/common.sh
build_all
start_display 800x600 || exit 1
prepare_prefix || exit 1
work=$(mktemp -d)
cleanup() { stop_prefix; stop_display; rm -rf "$work"; }
trap cleanup EXIT INT TERM

picture() {
  local file
  file=$(output_file "docs/$1")
  settled_screenshot "$file" "$2"
  echo "Picture: $file"
}

# A drag at the X level in steps, as a hand makes it: from X1,Y1 to X2,Y2.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 step
  xdotool mousemove "$x1" "$y1" mousedown 1
  for step in $(seq 1 8); do
    xdotool mousemove $((x1 + (x2 - x1) * step / 8)) $((y1 + (y2 - y1) * step / 8))
  done
  xdotool mouseup 1
}

# A desktop to capture: a plain blue backdrop, as many desktops have.
convert -size 800x600 gradient:'#2d5f8f-#8fb8de' "$work/desktop.png"
# (display paints the root window and then exits with 1, having no window to wait on.)
display -window root "$work/desktop.png" || true

# The launcher's window, with a margin of the desktop around it.
start_launcher || exit 1
x=$launcher_x y=$launcher_y
picture guide-window.png "$((280 + 16))x$((110 + 16))+$((x - 8))+$((y - 8))"

# The capture tool while choosing, the pointer over the launcher's icon: the
# launcher's outline, the crosshair and the magnifier below right.
xdotool mousemove $((x + 14)) $((y + 14))
"${fixed_layout[@]}" "$wine_loader" "$PWD/$build_dir/bin/region-capture.exe" </dev/null >/dev/null 2>&1 &
wait_for_window '"区域截图"' 800x600 >/dev/null
scene="540x250+$((x - 210))+$((y - 55))"
picture guide-overlay.png "$scene"

# A box drawn by a drag around the launcher's window: grips, its size above
# it and the toolbar below.
drag $((x - 24)) $((y - 16)) $((x + 304)) $((y + 128))
picture guide-selection.png "$scene"

# Marks: a rectangle round a method, an arrow to it with a word at its tail,
# and the three methods numbered.
xdotool key r
drag $((x + 100)) $((y + 40)) $((x + 180)) $((y + 70))
xdotool key a
drag $((x + 240)) $((y + 100)) $((x + 190)) $((y + 68))
xdotool key t
xdotool mousemove $((x + 200)) $((y + 100)) click 1
xdotool type OK
xdotool key Return
xdotool key n
for method in 20 108 196; do
  xdotool mousemove $((x + method)) $((y + 52)) click 1
done
picture guide-marks.png "$scene"

# F3 pins the marked box where it was (in its 2-pixel frame); dragged down
# and left, it floats beside the launcher.
xdotool key F3
read -r _ pin_x pin_y < <(wait_for_window '"region-capture.exe"' 333x149)
drag $((pin_x + 160)) $((pin_y + 70)) $((pin_x - 10)) $((pin_y + 220))
picture guide-pin.png "500x310+$((x - 210))+$((y - 15))"

# A long capture: Wine's notepad with a text longer than its window, taken
# over its whole window (title, menu, scroll bar, status bar): the picture
# holds all of the text, the scroll bar left out.
xdotool key Escape
words=(the long capture scrolls the window and joins every line into one picture)
for i in $(seq 1 40); do
  printf '%02d %s %s %s %s\r\n' "$i" "${words[i % 13]}" "${words[(i * 3) % 13]}" "${words[(i * 5) % 13]}" "${words[(i * 7) % 13]}"
done >"$work/long.txt"
"${fixed_layout[@]}" "$wine_loader" notepad "Z:${work//\//\\}\\long.txt" </dev/null >/dev/null 2>&1 &
read -r notepad _ < <(wait_for_window '"long.txt')
xdotool windowmove "$notepad" 30 30 windowsize "$notepad" 300 220 windowactivate --sync "$notepad"
settled_screenshot "$work/notepad.png"
read -r _ notepad_x notepad_y < <(wait_for_window '"long.txt')
"${fixed_layout[@]}" "$wine_loader" "$PWD/$build_dir/bin/region-capture.exe" --scroll \
  --region "$notepad_x,$notepad_y,300,220" --out "Z:${work//\//\\}\\long.png" </dev/null >/dev/null 2>&1
cp "$work/long.png" "$(output_file docs/guide-long.png)"
echo "Picture: $(output_file docs/guide-long.png)"
