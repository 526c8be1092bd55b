#!/usr/bin/env bash
# Runs every benchmark and gathers their tables in bench/results.md.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/common.sh
bash bench/launcher/run.sh "$@"
bash bench/region-capture/run.sh
bash bench/long-capture/run.sh
results=$(output_file bench/results.md)
{
  echo "# Benchmark results"
  echo
  echo "Machine: $(nproc) cores, $(free -g | awk '/Mem:/ {print $2}') GiB, $(uname -sr); $(date -u '+%Y-%m-%d %H:%M UTC')."
  echo
  sed 's/^# /## /' "$(output_file bench/launcher/results.md)"
  echo
  sed 's/^# /## /' "$(output_file bench/region-capture/results.md)"
  echo
  sed 's/^# /## /' "$(output_file bench/long-capture/results.md)"
} > "$results"
cat "$results"
