#!/usr/bin/env bash
# Refusals seen from a shell: a screen that cannot be read (no X display
# behind the tool when it takes the screen, as when its display goes during
# --delay) is said to be so, not called a shortage of memory; and a reader
# that has gone (`--help | true`) ends the tool with its code instead of a
# message box that waits for ever.
# Usage: shell_refusals_test.sh TOOL.exe
set -uo pipefail
tool=$1
loader=$("$(dirname "$0")/../../../scripts/wine-loader" "$tool")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
gone=
for n in $(seq 200 260); do [ -e /tmp/.X$n-lock ] || { gone=:$n; break; }; done
for delay in "" "--delay 1"; do
  said=$(DISPLAY=$gone LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 WINEDEBUG=-all timeout 60 \
    "$loader" "$tool" --out "Z:$folder/x.png" --region 0,0,40,30 $delay 2>&1 >/dev/null)
  code=$?
  if [ $code -ne 7 ] || [[ $said != *"The screen could not be read"* ]] || [ -e "$folder/x.png" ]; then
    echo "FAILED without a display ($delay): exit code $code, said: $said"
    failed=1
  else
    echo "ok without a display ($delay): $said"
  fi
done
for case in "--help 0" "--bogus 2"; do
  set -- $case
  WINEDEBUG=-all timeout 60 "$loader" "$tool" "$1" 2>&1 | true
  code=${PIPESTATUS[0]}
  if [ "$code" -ne "$2" ]; then
    echo "FAILED: $1 | true ended with $code, not $2 (124: it waited, on a message box)"
    failed=1
  else
    echo "ok: $1 | true ended with $code"
  fi
done
exit $failed
