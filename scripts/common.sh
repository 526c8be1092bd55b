# Shared by the scripts that build and run Zelvik under Wine (run, test,
# screenshot, the guide's pictures and the benchmarks): which build runs on
# this machine, building it, and a prepared Wine prefix.
# Sourced from the repository's root folder.
source scripts/machine.sh
source scripts/wine-env.sh
source scripts/wine-fonts.sh
source scripts/x-display.sh
# The scripts run Wine only in prefixes of their own (prepare_prefix), never in
# one that the environment names.
unset WINEPREFIX

if [ "$ZELVIK_ARCH" = i686 ]; then
  preset=mingw build_dir=build
else
  preset=mingw-x64 build_dir=build/x64
fi
wine_loader=$(wine_loader_for $ZELVIK_ARCH) wineserver_bin=$(wineserver_for $ZELVIK_ARCH)

# ZELVIK_SHORT_RUN=FOLDER: each step runs once and briefly, and what a script
# would write into the repository goes into FOLDER instead. CI runs every
# script so (tests/scripts), so that none breaks unseen.
short_run() { [ -n "${ZELVIK_SHORT_RUN:-}" ]; }

# Where a script writes a file of the repository (given from its root).
output_file() {
  if short_run; then echo "$ZELVIK_SHORT_RUN/${1//\//-}"; else echo "$PWD/$1"; fi
}

# A build with every test; it fails to configure when a tool of theirs is
# missing.
configure_build() {
  local preset=$1 folder=$2 options=(-DBUILD_TESTING=ON -DZELVIK_REQUIRE_TESTS=ON)
  # Configured once, and again only where the tests were left out.
  local option cache=$folder/CMakeCache.txt configured=1
  for option in "${options[@]}"; do
    grep -qx "${option#-D}" <(sed 's/:[A-Z]*=/=/' "$cache" 2>/dev/null) || configured=
  done
  [ -n "$configured" ] || cmake --preset "$preset" "${options[@]}" >/dev/null
}

# The shipped 32-bit build has every test on every machine: where the 64-bit
# build is the one that runs here, the 32-bit test programs are still built
# (a link failure of theirs shows), and the shipped programs' own tests
# (Shipped.*) run from there.
configure_all() {
  configure_build mingw build
  [ "$ZELVIK_ARCH" = i686 ] || configure_build mingw-x64 build/x64
}

# The shipped 32-bit programs with their tests, and where they are not the
# build that runs here, that build with its tests.
build_all() {
  configure_all
  cmake --build --preset mingw
  [ "$ZELVIK_ARCH" = i686 ] || cmake --build --preset "$preset"
}

# A benchmark's driver, in the build that runs here, and the shipped 32-bit
# program that it measures.
build_bench() {
  local driver=$1 shipped=$2
  configure_all
  cmake --build --preset mingw --target "$shipped" >/dev/null
  cmake --build --preset "$preset" --target "$driver" >/dev/null
}

# A Wine prefix, created once, with the font settings, and its wineserver kept
# running: each Wine process then starts in a fraction of a second. The
# build's own prefix unless a folder is given (or ZELVIK_PREFIX names one).
prepare_prefix() {
  export WINEPREFIX=${1:-${ZELVIK_PREFIX:-$PWD/$build_dir/wineprefix}}
  check_wine $ZELVIK_ARCH || return 1
  # The shipped programs run under 32-bit Wine. Where wine64 is installed as
  # well, a prefix made without WINEARCH is a 64-bit one that runs them by
  # WoW64 (whose processes keep some of their state elsewhere): such a prefix
  # is made again.
  local arch=
  if [ "$ZELVIK_ARCH" = i686 ]; then
    arch=win32
    if grep -q '^#arch=win64' "$WINEPREFIX/system.reg" 2>/dev/null; then
      echo "The Wine prefix $WINEPREFIX is a 64-bit one; making it again for 32-bit Wine..."
      stop_prefix
      rm -rf "$WINEPREFIX"
    fi
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX (once)..."
    stop_prefix
    local log
    log=$(mktemp)
    (if [ -n "$arch" ]; then export WINEARCH=$arch; fi
     "${fixed_layout[@]}" "$wine_loader" wineboot -i >"$log" 2>&1 </dev/null) && "$wineserver_bin" -w || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "Wine ($wine_loader) could not create the prefix $WINEPREFIX:" >&2
      tail -n 20 "$log" >&2
      rm -f "$log"
      return 1
    fi
    rm -f "$log"
  fi
  # (It fails when this prefix's server runs already, which serves as well.)
  "$wineserver_bin" -p 2>/dev/null || true
  apply_font_settings || return 1
  # Start Wine's background services now, detached from our output: started by
  # the first test instead, they would hold its output pipe open for good.
  "${fixed_layout[@]}" "$wine_loader" wineboot >/dev/null 2>&1 </dev/null || true
}

# The launcher's window title, as the X server shows it.
LAUNCHER_TITLE='Zelvik专业截图1.0'

# Starts the launcher of the build that runs here and waits for its window;
# sets launcher_pid and the window's upper-left corner launcher_x, launcher_y.
start_launcher() {
  "${fixed_layout[@]}" "$wine_loader" "$PWD/$build_dir/bin/zelvik.exe" </dev/null >/dev/null 2>&1 &
  launcher_pid=$!
  local found
  found=$(wait_for_window "\"$LAUNCHER_TITLE\"" 280x110) || return 1
  read -r _ launcher_x launcher_y <<<"$found"
}

# Ends every process of the prefix, and its wineserver.
stop_prefix() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  "$wineserver_bin" -k 2>/dev/null || true
  "$wineserver_bin" -w 2>/dev/null || true
}
