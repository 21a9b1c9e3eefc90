#!/usr/bin/env bash
# Frame times of a 20-word lesson and resident memory over 30 lessons (BUILD, default build).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
exe="$build/bench/lesson/bench_lesson"
if [ ! -x "$exe" ]; then
  echo "bench_lesson is not built in $build" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export WORDS_RESOURCES="$build/share/wordsapp/Resources" WORDS_TRANSLATIONS="$build/share/wordsapp/translations"
export WORDS_SOURCE_TREE="$root"
"$exe" frames
"$exe" memory
