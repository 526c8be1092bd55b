# Which face draws Chinese text in a Wine prefix. Sourced by common.sh.
#
# The window asks for Tahoma and 宋体. Windows draws their Chinese characters
# with SimSun, whose small sizes are hand-made bitmaps; Wine has no SimSun.
# Left to itself, Wine draws them with an outline face that loses strokes at
# 12 pixels (口 comes out as 凵), and once Wine's own Tahoma is installed
# (Latin only, linked to nothing) every Chinese character becomes a box.
# WenQuanYi Zen Hei Sharp (fonts-wqy-zenhei) carries bitmap strikes from 12 to
# 16 pixels, every size the window uses, so it stands in for SimSun here.
cjk_font_file=wqy-zenhei.ttc
cjk_face="WenQuanYi Zen Hei Sharp"

# Each line: registry key, value name, type, data.
font_settings() {
  local face links='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
  local stand_ins='HKCU\Software\Wine\Fonts\Replacements'
  # Characters missing from these faces come from the CJK face, as Windows
  # links them to SimSun. Wine adds the links of Microsoft Sans Serif to
  # every face under a Chinese code page.
  for face in Tahoma "MS Sans Serif" "Microsoft Sans Serif"; do
    printf '%s\t%s\tREG_MULTI_SZ\t%s\n' "$links" "$face" "$cjk_font_file,$cjk_face"
  done
  # The CJK face stands in for these where no font of that name is installed
  # (Wine skips a stand-in whose face exists): SimSun never is, Tahoma and
  # MS Sans Serif only with Wine's own fonts.
  for face in SimSun 宋体 Tahoma "MS Sans Serif"; do
    printf '%s\t%s\tREG_SZ\t%s\n' "$stand_ins" "$face" "$cjk_face"
  done
}

# Wine's own fonts (fonts-wine: Tahoma, MS Sans Serif, the system fonts), as a
# normal install has them; this Wine looks for them beside its data folder
# and misses them, so the prefix's Fonts folder gets a copy.
wine_fonts_folder=/usr/share/wine/fonts

# The settings as a registry file (UTF-8 here; Wine reads it as UTF-16).
font_settings_file() {
  local key name type data previous=
  echo 'Windows Registry Editor Version 5.00'
  while IFS=$'\t' read -r key name type data; do
    key=${key/#HKLM/HKEY_LOCAL_MACHINE} key=${key/#HKCU/HKEY_CURRENT_USER}
    [ "$key" = "$previous" ] || printf '\n[%s]\n' "$key"
    previous=$key
    case $type in
      REG_SZ) printf '"%s"="%s"\n' "$name" "$data" ;;
      # UTF-16 strings, each ended by a null, and a null after the last.
      REG_MULTI_SZ) printf '"%s"=hex(7):%s\n' "$name" \
        "$(printf '%s\0\0' "$data" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' ',' | sed 's/^,//; s/,$//')" ;;
    esac
  done < <(font_settings)
}

# Gives $WINEPREFIX Wine's fonts, and writes the settings into it once and
# again whenever they change: one import, as every Wine program started costs
# tens of seconds where 32-bit Wine runs emulated.
apply_font_settings() {
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp -n "$wine_fonts_folder"/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  local stamp=$WINEPREFIX/.zelvik-font-settings wanted
  wanted=$(font_settings | md5sum | cut -d' ' -f1)
  [ "$(cat "$stamp" 2>/dev/null)" = "$wanted" ] && return 0
  local file=$WINEPREFIX/drive_c/zelvik-font-settings.reg
  { printf '\xff\xfe'; font_settings_file | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE; } >"$file"
  "${fixed_layout[@]}" "$wine_loader" reg import 'C:\zelvik-font-settings.reg' >/dev/null 2>&1 </dev/null ||
    { echo "Could not import the font settings into $WINEPREFIX" >&2; rm -f "$file"; return 1; }
  rm -f "$file"
  echo "$wanted" > "$stamp"
}
