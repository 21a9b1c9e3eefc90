#!/usr/bin/env bash
# Times writes through the real preference store (BUILD, default build).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
exe="$build/bench/store/bench_store"
if [ ! -x "$exe" ]; then
  echo "bench_store is not built in $build" >&2
  exit 1
fi
"$exe" "$@"
bash "$root/bench/store/start_to_game.sh" "$build"
