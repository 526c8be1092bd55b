#!/usr/bin/env bash
# The release package as a user gets it: made by CPack from the shipped build
# into a folder of its own, checked against its checksum, unpacked, its files
# checked, and the launcher in it started under Wine. The programs that run
# here (the 64-bit build's, where 32-bit programs cannot run) take the
# shipped ones' places for the start.
set -euo pipefail
cpack=$1 config=$2 zip_name=$3 zelvik=$4 tool=$5 launch_test=$6 zelvik_here=$7 tool_here=$8
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$cpack" --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
[ -f "$work/$zip_name" ] || { ls "$work"; echo "FAIL: no $zip_name"; exit 1; }

# SHA256SUMS beside the ZIP names it, and only it, with its true checksum.
(cd "$work" && sha256sum -c SHA256SUMS) || fail "SHA256SUMS does not match"
[ "$(awk '{print $2}' "$work/SHA256SUMS")" = "$zip_name" ] || fail "SHA256SUMS lists: $(cat "$work/SHA256SUMS")"

expected=$'LICENSE.txt\nREADME.txt\nregion-capture.exe\nzelvik.exe'
listed=$(unzip -Z1 "$work/$zip_name" | LC_ALL=C sort)
[ "$listed" = "$expected" ] || fail "the ZIP holds:"$'\n'"$listed"

unpacked=$work/unpacked
unzip -q "$work/$zip_name" -d "$unpacked"
cmp "$unpacked/zelvik.exe" "$zelvik" || fail "zelvik.exe differs from the build's"
cmp "$unpacked/region-capture.exe" "$tool" || fail "region-capture.exe differs from the build's"

# Notepad on every Windows: UTF-8 with a byte-order mark, CRLF line ends.
for text in README.txt LICENSE.txt; do
  file=$unpacked/$text
  [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text has no UTF-8 byte-order mark"
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$text is not UTF-8"
  lines=$(tr -cd '\n' <"$file" | wc -c)
  crlf=$(grep -c $'\r$' "$file" || true)
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "$text: $crlf of $lines lines end in CRLF"
done
grep -q 'MIT License' "$unpacked/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"
# The guide is the Chinese guide, as plain text.
for words in 使用说明 任意截屏 当前窗口 截取全屏 F2 'C:\WINDOWS\qqscr.exe' --region Wine; do
  grep -qF -- "$words" "$unpacked/README.txt" || fail "README.txt does not mention $words"
done
grep -nE '!\[|\*\*|`|^#' "$unpacked/README.txt" && fail "README.txt keeps Markdown marks"

# The launcher from the unpacked folder starts, shows its window and ends when closed.
if [ "$zelvik_here" != "$zelvik" ]; then
  echo "The $(basename "$(dirname "$(dirname "$zelvik_here")")") build's programs start in the unpacked folder in place of the shipped ones."
  cp "$zelvik_here" "$unpacked/zelvik.exe"
  cp "$tool_here" "$unpacked/region-capture.exe"
fi
ZELVIK_UNPACKED="Z:${unpacked//\//\\}" "$here/../../scripts/wine-run" "$launch_test" || fail "the unpacked launcher"

exit $failed
