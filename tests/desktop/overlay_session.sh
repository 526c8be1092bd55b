# Drives the capture tool's overlay at X level, as a person does: the keys go
# wherever the X server's keyboard focus is. Sourced by the overlay tests and
# the Esc benchmark; needs DISPLAY, WINEPREFIX and the Wine environment.

tool_title='区域截图'
launcher_title='Zelvik专业截图1.0'

# Waits up to $1 tenths of a second for a command to succeed.
wait_for() {
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

shown_window() {  # the X window of a shown Windows window with this exact title
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    echo "$id"
    return 0
  done
  return 1
}

window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Gone, or ended and waiting for its parent (a blocked launcher) to collect it.
process_ended() {
  [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

keyboard_is_on() {  # the focused X window bears this title
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]
}

# Starts the tool as a shell does.
start_tool_from_shell() {
  "$wine_loader" "$1" >/dev/null 2>&1 </dev/null &
  started_pid=$!
}

# Starts the launcher, picks its region method with a click and presses F2:
# the launcher minimises itself and starts its tool. Sets started_pid to the
# launcher's process.
start_tool_from_launcher() {
  rm -f "$WINEPREFIX/drive_c/windows/qqscr.exe"  # the launcher deploys this build's tool
  "$wine_loader" "$1" >/dev/null 2>&1 </dev/null &
  started_pid=$!
  local window
  wait_for 200 shown_window "$launcher_title" >/dev/null || { echo "the launcher's window did not show"; return 1; }
  window=$(shown_window "$launcher_title")
  if [ "${ZELVIK_WINDOW_MANAGER:-}" != none ]; then
    wait_for 100 keyboard_is_on "$launcher_title" || { echo "the launcher did not get the keyboard"; return 1; }
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The middle of "任意截屏": group box (7, 31) + radio button (8, 16) + half of 70 × 17.
  xdotool mousemove $((X + 50)) $((Y + 55)) click 1
  xdotool key F2
}

# Waits for the overlay, then for the keyboard to reach it; presses Esc and
# waits for the tool's process to end. Prints the time from Esc to the end.
escape_fresh_overlay() {
  local overlay pid start
  wait_for 300 shown_window "$tool_title" >/dev/null || { echo "the overlay did not show"; return 1; }
  overlay=$(shown_window "$tool_title")
  pid=$(xprop -id "$overlay" _NET_WM_PID | awk '{print $3}')
  # Without a window manager the keys go to the window under the pointer,
  # and the overlay covers the screen.
  if [ "${ZELVIK_WINDOW_MANAGER:-}" != none ] && ! wait_for 100 keyboard_is_on "$tool_title"; then
    echo "the overlay did not get the keyboard: it is on '$(xdotool getwindowfocus getwindowname 2>&1)'"
    kill "$pid" 2>/dev/null
    return 1
  fi
  start=$(date +%s%N)
  xdotool key Escape
  wait_for 100 process_ended "$pid" || { echo "Esc did not end the tool"; kill "$pid"; return 1; }
  echo "Esc → the tool's process ended: $((($(date +%s%N) - start) / 1000000)) ms"
}
