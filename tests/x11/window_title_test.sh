#!/usr/bin/env bash
# The launcher's window as the X server shows it: an X window whose UTF-8
# title (_NET_WM_NAME) is the program's Chinese title.
set -euo pipefail
exe=$1
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/x-display.sh"
"$scripts/wine-run" "$exe" &
app=$!
trap 'kill $app 2>/dev/null || true; wait $app 2>/dev/null || true' EXIT
expected='Zelvik专业截图1.0'
read -r window _ < <(wait_for_window "\"$expected\"") || { xwininfo -root -tree | head -20; exit 1; }
name=$(xprop -id "$window" _NET_WM_NAME)
echo "$name"
case $name in
  *"\"$expected\""*) ;;
  *) echo "_NET_WM_NAME is not the UTF-8 title"; exit 1 ;;
esac
geometry=$(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' ')
echo "$geometry"
echo "$geometry" | grep -q 'Width: 280' && echo "$geometry" | grep -q 'Height: 110'
