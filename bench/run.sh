#!/usr/bin/env bash
# Runs every benchmark script of bench/*/run.sh.
set -euo pipefail
cd "$(dirname "$0")"
for s in */run.sh; do [ -f "$s" ] && bash "$s"; done
