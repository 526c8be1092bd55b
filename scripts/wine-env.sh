# The environment of every Wine run here: the Chinese locale (so that Wine's
# ANSI code page is 936), no debug output, and no offer to install Wine's
# .NET and HTML engines. Sourced by common.sh and wine-run.
export WINEDEBUG=${WINEDEBUG:--all} LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
