#!/usr/bin/env bash
# The tool's texts follow the user's UI language: Chinese where it is
# Chinese, English elsewhere. Wine takes a program's UI language from the
# locale it is started in, so each run gets its own.
# Usage: ui_language_test.sh TOOL.exe
set -uo pipefail
tool=$1
loader=$("$(dirname "$0")/../../../scripts/wine-loader" "$tool")
failed=0
check() {
  local locale=$1 expected=$2 said code
  said=$(LANG=$locale LC_ALL=$locale WINEDEBUG=-all "$loader" "$tool" --bogus 2>&1 >/dev/null)
  code=$?
  if [ $code -ne 2 ] || [[ $said != *"$expected"* ]]; then
    echo "FAILED in $locale: exit code $code, said: $said (wanted \"$expected\" and code 2)"
    failed=1
  else
    echo "ok in $locale: $said"
  fi
}
check zh_CN.UTF-8 "命令行无法识别"
check zh_TW.UTF-8 "命令行无法识别"
check en_US.UTF-8 "The command line was not understood"
check de_DE.UTF-8 "The command line was not understood"
exit $failed
