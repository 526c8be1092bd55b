#!/usr/bin/env bash
# A key pressed once the overlay has the keyboard is never lost, even while
# the tool is still making its first picture: Esc pressed the moment the
# overlay gets the keyboard ends the tool, every time.
# Before that moment there is nothing a program can do under X: the window
# manager hands the keyboard to a window some milliseconds after it is
# mapped (more on a busy machine), and X gives a key pressed meanwhile to the
# window that had the keyboard; Wine's trace shows no key reaching the tool.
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
  if [ "${ZELVIK_WINDOW_MANAGER:-}" != none ] && ! wait_for 100 keyboard_is_on "$tool_title"; then
    echo "try $try: the overlay did not get the keyboard: it is on '$(xdotool getwindowfocus getwindowname 2>&1)'"
    exit 1
  fi
  # At once, or up to a tenth of a second after the overlay has the keyboard:
  # spread over the tries, while the tool is still busy with its first picture.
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
