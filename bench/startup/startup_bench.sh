#!/bin/sh
# Whole-process start-up benchmark: starts the app (software renderer, offscreen) until the splash
# has drawn its first frame with the catalogue, the profile and the vocabulary loaded, and prints
# the elapsed time and the resident memory. Runs RUNS times (default 10) on a fresh data folder.
#   usage: startup_bench.sh BUILD_DIR [RESOURCES_DIR]
set -eu
BUILD=${1:?build folder}
RES=${2:-$(cd "$(dirname "$0")/../.." && pwd)/Resources}
RUNS=${RUNS:-10}
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
i=0
while [ "$i" -lt "$RUNS" ]; do
    WORDS_DATA_DIR="$DATA" WORDS_RESOURCES="$RES" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
        WORDS_PROBE=Preload "$BUILD/app/wordsapp" 2>/dev/null | grep '^scene Preload'
    i=$((i + 1))
done | sort -n -k3 | awk '{ms[NR]=$3; if ($6>m) m=$6} END {
    printf "runs %d  splash drawn: median %d ms, worst %d ms  rss max %.1f MiB\n", NR, ms[int((NR+1)/2)], ms[NR], m/1024 }'
