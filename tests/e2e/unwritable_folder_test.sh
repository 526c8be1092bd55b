#!/usr/bin/env bash
# Makes the prefix's C:\WINDOWS unwritable (immutable, which binds root too),
# as it is for a normal user from Vista on, for one test of the launcher, and
# always undoes it. With a third argument, that file stands at the tool's
# path first.
set -euo pipefail
tests_exe=$1 test_name=$2 standing=${3:-}
folder=$WINEPREFIX/drive_c/windows
rm -f "$folder/qqscr.exe"
[ -z "$standing" ] || cp "$standing" "$folder/qqscr.exe"
chattr +i "$folder"
trap 'chattr -i "$folder"; rm -f "$folder/qqscr.exe"' EXIT
"$(dirname "$0")/../../scripts/wine-run" "$tests_exe" --gtest_also_run_disabled_tests \
  --gtest_filter="Launcher.DISABLED_$test_name"
