#!/usr/bin/env bash
# Mounts (or unmounts) a 64 KiB file system at the given folder, for the
# tests of saving onto a full disk. Needs root, as the test scripts run.
# Usage: full_disk.sh mount|unmount FOLDER
set -euo pipefail
action=$1 folder=$2
if mountpoint -q "$folder" 2>/dev/null; then umount "$folder"; fi
if [ "$action" = mount ]; then
  mkdir -p "$folder"
  mount -t tmpfs -o size=64k,mode=0777 tmpfs "$folder"
else
  rmdir "$folder" 2>/dev/null || true
fi
