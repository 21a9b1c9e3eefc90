#!/usr/bin/env bash
# Start-up of the whole app process until the splash is drawn (BUILD, default build).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
sh "$root/bench/startup/startup_bench.sh" "$build"
