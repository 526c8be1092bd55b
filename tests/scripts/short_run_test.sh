#!/usr/bin/env bash
# Runs a script of the repository briefly (short_run in scripts/common.sh),
# with a display and a Wine prefix of its own, and checks that it ended well
# and made its files: each FILE is there, a picture FILE:WxH of that size.
# Usage: short_run_test.sh SCRIPT FILE[:WxH]...
set -uo pipefail
cd "$(dirname "$0")/../.."
script=$1; shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Not the tests' display: run.sh shows Zelvik on $DISPLAY when there is one.
env -u DISPLAY ZELVIK_SHORT_RUN="$out" bash "$script" || { echo "FAIL: $script ended with $?"; exit 1; }
failed=0
for made in "$@"; do
  file=$out/${made%%:*}
  if [ ! -s "$file" ]; then
    echo "FAIL: no $(basename "$file") made; there are: $(ls "$out")"; failed=1
  elif [[ $made == *:* ]]; then
    size=$(identify -format '%wx%h' "$file")
    [ "$size" = "${made#*:}" ] || { echo "FAIL: $(basename "$file") is $size, not ${made#*:}"; failed=1; }
  fi
done
exit $failed
