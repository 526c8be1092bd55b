# Writes a text file as Notepad shows it right from Windows XP to 11: UTF-8
# with a byte-order mark and CRLF line ends.
#   cmake -DPLAIN=in.txt -DOUTPUT=out.txt -P windows_text.cmake      as it is
#   cmake -DMARKDOWN=in.md -DOUTPUT=out.txt -P windows_text.cmake    Markdown as plain text
if(DEFINED MARKDOWN)
  file(READ "${MARKDOWN}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  # Pictures and comments have no place in a text file.
  string(REGEX REPLACE "(^|\n)!\\[[^\n]*\\]\\([^\n]*\\)\n" "\\1" text "${text}")
  string(REGEX REPLACE "<!--[^>]*-->\n?" "" text "${text}")
  # Headings in 【】, the title as it is.
  string(REGEX REPLACE "^# ([^\n]*)" "\\1" text "${text}")
  string(REGEX REPLACE "\n##+ ([^\n]*)" "\n【\\1】" text "${text}")
  # Links as their text and address; no emphasis, code or quote marks.
  string(REGEX REPLACE "\\[([^]\n]*)\\]\\(([^)\n]*)\\)" "\\1（\\2）" text "${text}")
  string(REPLACE "**" "" text "${text}")
  string(REPLACE "`" "" text "${text}")
  string(REGEX REPLACE "\n> ?" "\n" text "${text}")
  string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
elseif(DEFINED PLAIN)
  file(READ "${PLAIN}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
else()
  message(FATAL_ERROR "windows_text: give MARKDOWN or PLAIN, and OUTPUT")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE "${OUTPUT}" "${byte_order_mark}${text}")
