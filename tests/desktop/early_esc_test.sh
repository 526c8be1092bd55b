#!/usr/bin/env bash
# A key pressed once the overlay is on the screen is never lost, even before
# the window manager has given the overlay the keyboard: Esc pressed the
# moment the overlay shows ends the tool, every time.
# Usage: early_esc_test.sh TOOL.exe [TRIES]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
source "$here/overlay_session.sh"
wine_loader=$("$here/../../scripts/wine-loader" "$1")
tries=${2:-20}
started_pid=
trap 'if [ -n "$started_pid" ]; then kill "$started_pid" 2>/dev/null || true; fi' EXIT
lost=0
for try in $(seq "$tries"); do
  start_tool_from_shell "$1"
  if ! wait_for 300 shown_window "$tool_title" >/dev/null; then
    echo "try $try: the overlay did not show"
    exit 1
  fi
  # At once, or up to a tenth of a second after the overlay shows: spread
  # over the tries, where a key could miss a window not yet given the keyboard.
  sleep "$(printf '0.%03d' $(( (try * 7) % 100 )))"
  xdotool key Escape
  if wait_for 100 process_ended "$started_pid"; then
    wait "$started_pid" 2>/dev/null
    echo "try $try: Esc ended the tool"
  else
    echo "try $try: Esc was lost (the keyboard is on '$(xdotool getwindowfocus getwindowname 2>&1)')"
    lost=$((lost + 1))
    kill "$started_pid" 2>/dev/null
    wait "$started_pid" 2>/dev/null
  fi
  started_pid=
done
echo "lost $lost of $tries"
[ "$lost" -eq 0 ]
