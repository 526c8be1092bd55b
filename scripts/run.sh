#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zelvik under Wine: on $DISPLAY
# when there is one, otherwise on a private X display, of which it saves a
# screenshot to build/zelvik.png. A short run (common.sh) ends once Zelvik's
# window shows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/common.sh
build_all
private=
if [ -z "${DISPLAY:-}" ]; then
  start_display 1024x768 || exit 1
  private=1
fi
prepare_prefix || exit 1
launcher_pid=
cleanup() {
  [ -z "$launcher_pid" ] || kill "$launcher_pid" 2>/dev/null || true
  stop_prefix
  [ -z "$private" ] || stop_display
}
trap cleanup EXIT INT TERM
start_launcher || exit 1
if [ -n "$private" ]; then
  screenshot=$(output_file build/zelvik.png)
  settled_screenshot "$screenshot"
  echo "Screenshot: $screenshot"
  short_run || echo "Zelvik is running on the private display $DISPLAY; Ctrl+C ends it."
fi
short_run || wait "$launcher_pid"
