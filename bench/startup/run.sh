#!/usr/bin/env bash
# Start-up of the whole app process until the splash is drawn, timed from outside, beside
# KWordQuiz and Parley opening the same number of words (BUILD, default build; RUNS rounds).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
inputs="$build/bench-startup"
python3 "$root/bench/startup/make_inputs.py" "$root/Resources" "$inputs" ru 10000 --kvtml 3105 10000
python3 "$root/bench/startup/startup.py" --build "$build" --inputs "$inputs" --trainers
python3 "$root/bench/startup/memory.py" --build "$build"
