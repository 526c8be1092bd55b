#!/usr/bin/env bash
# Measures the region-capture tool under Wine on a 1920×1080 and a 3840×2160
# X display with a window manager, as its user sees it, and writes results.md:
# start to the first picture on the X screen and peak memory beside a minimal
# grab-and-show program; at 3840×2160 also the drag steps beside Flameshot and
# that minimal program, with the pointer moved at the X level.
# Usage: bash bench/region-capture/run.sh [start rounds] [step rounds] [steps a drag]
set -euo pipefail
cd "$(dirname "$0")/../.."
# Flameshot is needed by the comparison of the drag steps only, so it is installed here.
bash scripts/setup.sh flameshot dbus
source scripts/common.sh
# Only what the measurement needs: the shipped i686 tool, and the build that runs here.
build_bench region_capture_bench region_capture
if short_run; then
  rounds=${1:-1} step_rounds=${2:-1} steps=${3:-4}
else
  rounds=${1:-9} step_rounds=${2:-4} steps=${3:-24}
fi
out=$(output_file bench/region-capture/results.md)
tmp=$(mktemp -d)
trap 'stop_prefix; stop_display; rm -rf "$tmp"' EXIT
# Flameshot with the tool's colours (its selection's accent, a red 3-pixel
# rectangle), so that both show a step with the same pixels; no help text.
mkdir -p "$tmp/config/flameshot"
cat >"$tmp/config/flameshot/flameshot.ini" <<'EOF'
[General]
uiColor=#00aeff
contrastUiColor=#00aeff
drawColor=#ff0000
drawThickness=3
showHelp=false
showSidePanelButton=false
showStartupLaunchMessage=false
disabledTrayIcon=true
showDesktopNotification=false
EOF
export XDG_CONFIG_HOME=$tmp/config QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
starts=() memory=() step_rows=()
# A short run measures the smaller screen only, its steps there too.
sizes=(1920x1080 3840x2160)
short_run && sizes=(1024x768)
tool=$build_dir/bin/region-capture.exe minimal=$build_dir/bin/minimal_overlay.exe
for size in "${sizes[@]}"; do
  start_display $size || exit 1
  # A Wine prefix of the benchmark's own: the tests' shared prefix may be in
  # use on another display, and its wineserver keeps that display's desktop.
  prepare_prefix "$PWD/$build_dir/bench-wineprefix" || exit 1
  starts+=("$("${fixed_layout[@]}" python3 bench/region-capture/screen_steps.py start "$rounds" "$wine_loader" "$tool" "$minimal")")
  memory+=("$("${fixed_layout[@]}" "$wine_loader" "$build_dir/bin/region_capture_bench.exe" "$rounds" 2>/dev/null | tr -d '\r')")
  if [ "$size" = "${sizes[-1]}" ]; then
    step_size=$size
    # Flameshot talks a lot on its error output: kept, and shown on a failure.
    "${fixed_layout[@]}" dbus-run-session -- python3 bench/region-capture/screen_steps.py steps "$step_rounds" "$steps" "$wine_loader" \
      "$tool" "$minimal" >"$tmp/steps.txt" 2>"$tmp/errors.txt" ||
      { tail -n 20 "$tmp/errors.txt" >&2; echo "region-capture bench: the step comparison failed" >&2; exit 1; }
    mapfile -t step_rows <"$tmp/steps.txt"
  fi
  stop_prefix
  stop_display
done
size=$(stat -c %s build/bin/region-capture.exe)
{
  echo "# Region capture: measured figures"
  echo
  echo "Produced by \`bash bench/region-capture/run.sh $rounds $step_rounds $steps\` on $(date -u '+%Y-%m-%d %H:%M UTC'):"
  echo "the $ZELVIK_ARCH build under $("$wine_loader" --version), Xvfb with ${ZELVIK_WINDOW_MANAGER:-openbox}, $(nproc) cores"
  echo "(load average $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after; other work shared the machine)."
  if [ "$ZELVIK_ARCH" = x64 ]; then
    echo "This machine cannot run 32-bit code: the shipped i686 build is built (its size below) but its figures"
    echo "are not measurable here."
  fi
  echo
  echo "File size of the shipped i686 \`build/bin/region-capture.exe\`: $size bytes (budget 104,016)."
  echo
  echo "Start: from starting the program (from the shell) until the X screen shows the whole frozen screen"
  echo "dimmed (five points over a white root window); the tool and the minimal program, which grabs the"
  echo "screen, dims it in place and shows it, alternate. Target: the tool at most 1.05 × the minimal program."
  echo
  echo "| screen | rounds | tool | minimal program | ratio |"
  echo "|---|---|---|---|---|"
  for row in "${starts[@]}"; do echo "$row"; done
  echo
  echo "Inside Wine: CreateProcess until the full-screen window is shown with no paint pending (median), and"
  echo "peak private bytes after a selection is dragged over most of the screen. Budget: the tool's excess over"
  echo "the minimal program (which holds the frozen picture) at most one more picture (the back buffer) plus 4 MiB."
  echo
  echo "| screen | rounds | tool start | minimal start | ratio | tool peak | minimal peak | one picture | tool − minimal | allowed | memory |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
  for row in "${memory[@]}"; do echo "$row"; done
  echo
  echo "Drag steps on a ${step_size/x/ × } screen, $step_rounds rounds of $steps steps a drag, the three programs in"
  echo "turn (the order turning each round). A step is one pointer move at the X level (XTest); it ends when"
  echo "the X screen shows the expected pixel: the selection's corner (a tenth to nine tenths of the screen),"
  echo "a red rectangle mark's corner (a fifth to three fifths), or the moved mark's edge. Median / 95th"
  echo "percentile. Goal: at most Flameshot's, and under 16 ms. The minimal Wine program draws and moves"
  echo "a plain box, repainting its old and new edges from its dimmed picture: the floor of a Wine program."
  echo
  echo "| program | selection drag | rectangle drawn | mark moved | steps not seen |"
  echo "|---|---|---|---|---|"
  for row in "${step_rows[@]}"; do echo "$row"; done
} > "$out"
cat "$out"
