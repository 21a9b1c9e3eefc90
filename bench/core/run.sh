#!/usr/bin/env bash
# Runs the core library benchmarks from the build folder (BUILD, default build).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
exe="$build/bench/core/bench_core"
if [ ! -x "$exe" ]; then
  echo "bench_core is not built in $build" >&2
  exit 1
fi
"$exe" --benchmark_min_time=0.2 "$@"
