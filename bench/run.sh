#!/usr/bin/env bash
# Runs every benchmark script of bench/*/run.sh, then the server shapes side by side.
set -euo pipefail
cd "$(dirname "$0")"
for s in */run.sh server/scale.sh; do [ -f "$s" ] && bash "$s"; done
