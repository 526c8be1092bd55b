# Shared by the scripts that build and run Zelvik under Wine (run, test,
# screenshot and the benchmarks): which build runs on this machine, a private
# X display with a window manager, and a prepared Wine prefix.
# Sourced from the repository's root folder.
source scripts/wine-env.sh
source scripts/wine-fonts.sh

# Machines whose kernel cannot run 32-bit code (no IA-32 emulation) run the
# 64-bit build of the same sources under wine64.
can_run_32bit() {
  [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1
}

if [ "${ZELVIK_ARCH:-}" = "" ]; then
  if can_run_32bit; then ZELVIK_ARCH=i686; else ZELVIK_ARCH=x64; fi
fi
export ZELVIK_ARCH
if [ "$ZELVIK_ARCH" = i686 ]; then
  preset=mingw; build_dir=build
  wine_loader=/usr/lib/wine/wine wineserver_bin=/usr/lib/wine/wineserver
else
  preset=mingw-x64; build_dir=build/x64
  wine_loader=/usr/lib/wine/wine64 wineserver_bin=/usr/lib/wine/wineserver64
fi

configure_once() {
  [ -f "$build_dir/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
}

build_all() {
  if [ "$ZELVIK_ARCH" != i686 ]; then
    # The shipped 32-bit programs are always built.
    cmake --preset mingw >/dev/null && cmake --build --preset mingw
  fi
  configure_once
  cmake --build --preset "$preset"
}

# A benchmark's driver, in the build that runs here, and the shipped 32-bit
# program that it measures.
build_bench() {
  local driver=$1 shipped=$2
  cmake --preset mingw >/dev/null && cmake --build --preset mingw --target "$shipped" >/dev/null
  configure_once
  cmake --build --preset "$preset" --target "$driver" >/dev/null
}

# A private X display, as a user's desktop: Xvfb of the given size with a
# light window manager, which places, activates and hides windows as on any
# desktop (without one, Wine waits two seconds for each window it hides).
# ZELVIK_WINDOW_MANAGER=none leaves the window manager out. Sets DISPLAY,
# xvfb_pid and wm_pid; stop_display ends both.
start_display() {
  local size=${1:-1024x768} n
  xvfb_pid= wm_pid=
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

# A Wine prefix (the build's own unless a folder is given), created once, with
# the font settings, and its wineserver kept running: each Wine process then
# starts in a fraction of a second.
prepare_prefix() {
  export WINEPREFIX=${1:-$PWD/$build_dir/wineprefix}
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX (once)..."
    stop_prefix
    "$wine_loader" wineboot -i >/dev/null 2>&1 </dev/null
    "$wineserver_bin" -w
  fi
  # (It fails when this prefix's server runs already, which serves as well.)
  "$wineserver_bin" -p 2>/dev/null || true
  apply_font_settings
  # Start Wine's background services now, detached from our output: started by
  # the first test instead, they would hold its output pipe open for good.
  "$wine_loader" wineboot >/dev/null 2>&1 </dev/null || true
}

# Ends every process of the prefix, and its wineserver.
stop_prefix() {
  "$wineserver_bin" -k 2>/dev/null || true
  "$wineserver_bin" -w 2>/dev/null || true
}

# Saves the screen, cropped to WxH+X+Y, to a file once painting has settled:
# two shots in a row agree.
settled_screenshot() {
  local file=$1 crop=$2 tmp previous= sum
  tmp=$(mktemp -d)
  for _ in $(seq 40); do
    import -window root -crop "$crop" +repage "$tmp/shot.png"
    sum=$(convert "$tmp/shot.png" rgb:- | md5sum)
    [ "$sum" = "$previous" ] && break
    previous=$sum
    sleep 0.3
  done
  mkdir -p "$(dirname "$file")"
  cp "$tmp/shot.png" "$file"
  rm -rf "$tmp"
}
