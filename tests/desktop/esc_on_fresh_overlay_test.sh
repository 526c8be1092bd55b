#!/usr/bin/env bash
# Esc on a fresh overlay ends the capture tool on a desktop with a window
# manager: the overlay takes the keyboard when it appears, whether a shell
# starts the tool or the launcher does on F2 after minimising itself.
# Usage: esc_on_fresh_overlay_test.sh shell|launcher PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
source "$here/overlay_session.sh"
wine_loader=$("$here/../../scripts/wine-loader" "$2")
# ZELVIK_WINDOW_MANAGER=none measures the same without one.
[ "${ZELVIK_WINDOW_MANAGER:-}" = none ] || window_manager_runs || { echo "no window manager runs on $DISPLAY"; exit 1; }
started_pid=
trap 'if [ -n "$started_pid" ]; then kill "$started_pid" 2>/dev/null || true; fi' EXIT
case $1 in
  shell) start_tool_from_shell "$2" ;;
  launcher) start_tool_from_launcher "$2" ;;
esac
escape_fresh_overlay
