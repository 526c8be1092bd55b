#!/usr/bin/env bash
# A Wine program started the tests' way, and a program that it starts, run
# without address randomisation (scripts/wine-env.sh says why), even when what
# starts them has it; where the system refuses that, they still run.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
: "${WINEPREFIX:?scripts/test.sh sets the Wine prefix of the tests}"
cmd=$WINEPREFIX/drive_c/windows/system32/cmd.exe
arch=$(uname -m)
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; wait; rm -rf "$work"' EXIT
mkfifo "$work/input"
# Both programs wait for a line on their standard input; "setarch ARCH"
# without -R starts them from a randomised layout.
setarch "$arch" "$scripts/wine-run" "$cmd" /c 'cmd /c set /p zelvik_layout_probe=' \
  <"$work/input" >/dev/null 2>&1 &
exec 3>"$work/input"
# Once the inner program runs, the outer one is long past its start script.
for _ in $(seq 300); do
  pgrep -f '^cmd /c set /p zelvik_layout_probe' >/dev/null && break
  sleep 0.1
done
mapfile -t pids < <(pgrep -f zelvik_layout_probe || true)
[ ${#pids[@]} -eq 2 ] || { echo "not the two programs: ${pids[*]}"; exit 1; }
if setarch "$arch" -R true 2>/dev/null; then
  for pid in "${pids[@]}"; do
    layout=$(cat "/proc/$pid/personality")
    echo "$(tr '\0' ' ' <"/proc/$pid/cmdline"): $layout"
    (( 0x$layout & 0x0040000 )) || { echo "address randomisation is still on"; exit 1; }
  done
else
  echo "this system refuses to turn address randomisation off; the programs ran as they are"
fi
echo >&3
