#!/usr/bin/env bash
# The programs need only the cross compiler: with neither GoogleTest's sources
# nor xdotool, `cmake --preset mingw` configures both programs and no test;
# asked for the tests (as the scripts ask), it fails and names what is missing.
set -uo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# The PATH of a machine without xdotool.
mkdir "$work/bin"
for program in /usr/bin/*; do [ "${program##*/}" = xdotool ] || ln -s "$program" "$work/bin/"; done
configure() { PATH=$work/bin:/usr/sbin:/sbin cmake --preset mingw -B "$work/$1" "${@:2}" 2>&1; }

if out=$(configure plain -DGTEST_SOURCE_DIR=/nonexistent); then
  targets=$(ninja -C "$work/plain" -t targets all)
  for program in zelvik.exe region-capture.exe; do
    grep -q "^bin/$program:" <<<"$targets" || { echo "FAIL: no $program to build"; failed=1; }
  done
  grep -q gtest <<<"$targets" && { echo "FAIL: GoogleTest is built"; failed=1; }
else
  echo "FAIL: the programs do not configure without the test tools:"; echo "$out"; failed=1
fi
# Asked for the tests, each missing tool is named.
for missing in "GoogleTest's sources|-DGTEST_SOURCE_DIR=/nonexistent" "xdotool|-DGTEST_SOURCE_DIR=/usr/src/googletest"; do
  if out=$(configure "required-${missing%%|*}" -DZELVIK_REQUIRE_TESTS=ON "${missing#*|}"); then
    echo "FAIL: the tests were configured without ${missing%%|*}"; failed=1
  else
    [[ $out == *"The tests need ${missing%%|*}"* ]] || { echo "FAIL: no word of ${missing%%|*}:"; echo "$out"; failed=1; }
  fi
done
exit $failed
