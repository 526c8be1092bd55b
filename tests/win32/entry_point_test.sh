#!/usr/bin/env bash
# entryPoint takes only pointer types with the Win32 calling convention:
# compiled for x86, where a call through a pointer without it corrupts the
# stack (on x64 there is one convention and nothing to see), a lookup typed
# without WINAPI is refused with the reason, and one typed with it compiles.
# Usage: entry_point_test.sh X86_COMPILER SOURCE_FOLDER
set -uo pipefail
compiler=$1 sources=$2
here=$(cd "$(dirname "$0")" && pwd)
reason='entryPoint needs a function pointer type declared with WINAPI'
failed=0
# convention | compiles?
cases=(
  'WINAPI|yes'
  'CALLBACK|yes'
  '__stdcall|yes'
  '|no'
  '__cdecl|no'
  '__fastcall|no'
)
for row in "${cases[@]}"; do
  convention=${row%%|*} expected=${row#*|}
  if out=$("$compiler" -std=c++17 -fsyntax-only -I"$sources" "-DCONVENTION=$convention" \
            "$here/entry_point_lookup.cpp" 2>&1); then
    [ "$expected" = yes ] || { echo "FAIL: a lookup typed with '${convention:-no convention}' compiled"; failed=1; }
  elif [ "$expected" = yes ]; then
    echo "FAIL: a lookup typed with '$convention' did not compile:"; echo "$out"; failed=1
  elif [[ $out != *"$reason"* ]]; then
    echo "FAIL: '${convention:-no convention}' was refused for another reason:"; echo "$out"; failed=1
  fi
done
exit $failed
