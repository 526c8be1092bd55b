# A private X display and what the scripts do on it: start it with a window
# manager, wait for a window, take a screenshot once painting has settled.
# Sourced by common.sh and by the tests' shell scripts.

# Fails, naming them, when commands are missing.
check_commands() {
  local missing=() command
  for command in "$@"; do command -v "$command" >/dev/null || missing+=("$command"); done
  ((${#missing[@]} == 0)) && return 0
  echo "missing: ${missing[*]} (bash scripts/setup.sh installs what the scripts need)" >&2
  return 1
}

# A private X display, as a user's desktop: Xvfb of the given size with a
# light window manager, which places, activates and hides windows as on any
# desktop (without one, Wine waits two seconds for each window it hides).
# ZELVIK_WINDOW_MANAGER=none leaves the window manager out. Sets DISPLAY,
# xvfb_pid and wm_pid; stop_display ends both.
start_display() {
  local size=${1:-1024x768} n
  xvfb_pid= wm_pid=
  check_commands Xvfb xdpyinfo xprop xwininfo || return 1
  [ "${ZELVIK_WINDOW_MANAGER:-openbox}" = none ] || check_commands openbox || return 1
  for n in $(seq 90 140); do
    [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      kill -0 $xvfb_pid 2>/dev/null || continue 2  # another program took this display
      # Ready, and ours: the display's lock names our server.
      xdpyinfo -display :$n >/dev/null 2>&1 && [ "$(tr -d ' ' < /tmp/.X$n-lock)" = "$xvfb_pid" ] && break 2
      sleep 0.1
    done
    kill $xvfb_pid 2>/dev/null
  done
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "no X display could be started" >&2; xvfb_pid=; return 1; }
  export DISPLAY=:$n
  [ "${ZELVIK_WINDOW_MANAGER:-openbox}" = none ] && return 0
  # A window manager announces itself on the root window. Started right after
  # the display, it now and then fails to connect: then it is started again.
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable >/dev/null 2>&1 </dev/null &
    wm_pid=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 $wm_pid 2>/dev/null || break
      sleep 0.1
    done
    kill $wm_pid 2>/dev/null
    sleep 0.5
  done
  echo "the window manager did not start on $DISPLAY" >&2
  stop_display
  return 1
}

stop_display() {
  if [ -n "${wm_pid:-}" ]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wm_pid= xvfb_pid=
}

# Waits until an X window is on the screen: the first in `xwininfo -root
# -tree` whose line holds TEXT (its title in double quotes, or its program's
# name) and, when SIZE is given, is WxH in size. Prints its id and its
# upper-left corner on the screen: "id x y".
wait_for_window() {
  local text=$1 size=${2:-} id info
  for _ in $(seq 150); do
    # xwininfo fails when a window goes away while it walks the tree (a
    # closing overlay): then it is asked again.
    id=$(xwininfo -root -tree 2>/dev/null |
         awk -v text="$text" -v size="${size:+ $size+}" 'found == "" && index($0, text) && (size == "" || index($0, size)) {found = $1} END {print found}') || id=
    if [ -n "$id" ] && info=$(xwininfo -id "$id" 2>/dev/null) && grep -q IsViewable <<<"$info"; then
      echo "$id $(awk '/Absolute upper-left X/ {print $4}' <<<"$info") $(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
      return 0
    fi
    sleep 0.2
  done
  echo "no window $text${size:+ of $size} showed on $DISPLAY" >&2
  return 1
}

# Saves the screen, cropped to WxH+X+Y (the whole screen without one), to a
# file once painting has settled: two shots in a row agree.
settled_screenshot() {
  local file=$1 crop=${2:-} tmp previous= sum
  check_commands import convert || return 1
  tmp=$(mktemp -d)
  for _ in $(seq 40); do
    import -window root ${crop:+-crop "$crop" +repage} "$tmp/shot.png"
    sum=$(convert "$tmp/shot.png" rgb:- | md5sum)
    [ "$sum" = "$previous" ] && break
    previous=$sum
    sleep 0.3
  done
  mkdir -p "$(dirname "$file")"
  cp "$tmp/shot.png" "$file"
  rm -rf "$tmp"
}
