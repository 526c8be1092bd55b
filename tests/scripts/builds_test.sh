#!/usr/bin/env bash
# What the scripts build on each kind of machine (build_all in common.sh): the
# shipped 32-bit build with every test everywhere, so that its test programs
# are built and a link failure of theirs shows even where the 64-bit build is
# the one that runs; and there that build with its tests too. CMake is stood
# in for by a function that records what it is asked.
set -uo pipefail
repository=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
ln -s "$repository/scripts" "$work/scripts"

asked() {
  rm -f "$work/asked"
  (cd "$work" && ZELVIK_ARCH=$1 bash -c '
    source scripts/common.sh
    cmake() { echo "cmake $*" >>asked; }
    build_all') || echo "build_all failed"
  cat "$work/asked"
}

# kind | each line CMake must be asked, in order ; separated
while IFS='|' read -r kind wanted; do
  got=$(asked "$kind")
  expected=$(tr ';' '\n' <<<"$wanted")
  [ "$got" = "$expected" ] || fail "$kind:"$'\n'"asked:"$'\n'"$got"$'\n'"instead of:"$'\n'"$expected"
done <<'TABLE'
i686|cmake --preset mingw -DBUILD_TESTING=ON -DZELVIK_REQUIRE_TESTS=ON;cmake --build --preset mingw
x64|cmake --preset mingw -DBUILD_TESTING=ON -DZELVIK_REQUIRE_TESTS=ON;cmake --preset mingw-x64 -DBUILD_TESTING=ON -DZELVIK_REQUIRE_TESTS=ON;cmake --build --preset mingw;cmake --build --preset mingw-x64
TABLE
exit $failed
