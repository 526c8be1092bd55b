#!/usr/bin/env bash
# Refusals keep their exit codes whatever the shell closed of the tool's
# standard streams: under Wine a closed descriptor holds one of Wine's own
# (its folder, its connection to the wineserver), and a message written into
# the connection ended the tool with 0. Where standard error stays open, the
# message still arrives there.
# Usage: closed_streams_test.sh TOOL.exe
set -uo pipefail
tool=$1
loader=$("$(dirname "$0")/../../../scripts/wine-loader" "$tool")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
said=$folder/said.txt
failed=0
# The refusals: arguments, and the exit code each must end with.
refusals=(
  "2|--region 0,0,0,10 --out Z:$folder/x.png"
  "3|--region 100000,100000,10,10 --out Z:$folder/x.png"
  "4|--region 0,0,10,10 --out NUL.png"
  "4|--region 0,0,10,10 --out Z:$folder/x.txt"
  "4|--region 0,0,10,10 --out \\\\?\\GLOBALROOT\\Device\\Null\\x.png"
  "5|--region 0,0,10,10 --out Z:$folder/missing/x.png"
)
# How the streams are given: the redirections, and whether the message must
# arrive in $said.
streams=(
  "both open|>/dev/null 2>\$said|yes"
  "both closed|>&- 2>&-|no"
  "all three closed|<&- >&- 2>&-|no"
  "output closed|>&- 2>\$said|yes"
  "error closed|>/dev/null 2>&-|no"
  "input and output closed|<&- >&- 2>\$said|yes"
)
for refusal in "${refusals[@]}"; do
  expected=${refusal%%|*}
  arguments=${refusal#*|}
  for stream in "${streams[@]}"; do
    IFS='|' read -r name redirections arrives <<<"$stream"
    rm -f "$said"
    eval "WINEDEBUG=-all timeout 60 \"\$loader\" \"\$tool\" $arguments $redirections"
    code=$?
    message=$(cat "$said" 2>/dev/null)
    if [ "$code" -ne "$expected" ]; then
      echo "FAILED ($name): $arguments ended with $code, not $expected"
      failed=1
    elif [ "$arrives" = yes ] && [[ $message != *region-capture:* ]]; then
      echo "FAILED ($name): $arguments said nothing on standard error"
      failed=1
    else
      echo "ok ($name): $arguments ended with $code"
    fi
  done
done
[ ! -e "$folder/x.png" ] || { echo "FAILED: a refusal wrote x.png"; failed=1; }
exit $failed
