# How every Wine run here is made: the Chinese locale (so that Wine's ANSI
# code page is 936), no debug output, no offer to install Wine's .NET and HTML
# engines, and the loader and server of each kind of build (machine.sh).
# Sourced by common.sh, wine-loader and wine-run.
export WINEDEBUG=${WINEDEBUG:--all} LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Debian's 64-bit Wine has no preloader to reserve its fixed addresses before
# anything else takes them. The kernel starts the loader's heap anywhere in the
# GiB above the loader, now and then over 0x7ffe0000, where Wine maps its
# shared user data; that process then ends at once ("failed to map the shared
# user data: c0000018"), about once in a few thousand starts. Without address
# randomisation the heap starts right after the loader. Every Wine run here
# starts through fixed_layout, and Wine's own children inherit it; where the
# system refuses the change (a container's seccomp filter), runs go on as
# before.
fixed_layout=()
if (( (0x$(</proc/self/personality) & 0x0040000) == 0 )) &&
   setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_layout=(setarch "$(uname -m)" -R)
fi

# Debian's Wine; ZELVIK_WINE_DIR names another folder (tests/scripts gives
# one without Wine, or with a Wine that fails).
wine_dir=${ZELVIK_WINE_DIR:-/usr/lib/wine}

# KIND is i686 or x64.
wine_loader_for() {
  case $1 in
    i686) echo "$wine_dir/wine" ;;
    x64) echo "$wine_dir/wine64" ;;
  esac
}

wineserver_for() {
  case $1 in
    i686) echo "$wine_dir/wineserver" ;;
    x64) echo "$wine_dir/wineserver64" ;;
  esac
}

# Fails, saying what to install, when this kind's Wine is missing.
check_wine() {
  local kind=$1 package program
  if [ "$kind" = i686 ]; then package=wine32:i386; else package=wine64; fi
  for program in "$(wine_loader_for "$kind")" "$(wineserver_for "$kind")"; do
    [ -x "$program" ] && continue
    echo "$program is missing: the $kind build runs under Wine from the package $package (bash scripts/setup.sh installs it)" >&2
    return 1
  done
}
