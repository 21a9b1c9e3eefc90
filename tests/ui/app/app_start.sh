#!/usr/bin/env bash
# Starts the app offscreen on an empty data folder, waits for the splash to hand over to
# "Intro", and keeps a screenshot of both scenes in the build folder. Its caches stay in the
# temporary folder, apart from other runs of the app.
set -euo pipefail
app=$1
shots=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rm -rf "$shots"
out=$(WORDS_DATA_DIR="$data" XDG_CACHE_HOME="$data/cache" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
      WORDS_PROBE=Preload,Intro WORDS_PROBE_SHOTS="$shots" timeout 60 "$app" 2>&1) || {
  echo "$out"; echo "the app did not reach Intro"; exit 1; }
echo "$out" | grep '^scene '
echo "$out" | grep -q '^scene Preload ' || { echo "no splash"; exit 1; }
echo "$out" | grep -q '^scene Intro ' || { echo "no Intro"; exit 1; }
# The splash waits 3.3 s before "Intro".
splash=$(echo "$out" | awk '/^scene Preload /{print $3}')
intro=$(echo "$out" | awk '/^scene Intro /{print $3}')
[ $((intro - splash)) -ge 3200 ] || { echo "Intro came after $((intro - splash)) ms"; exit 1; }
for s in Preload Intro; do
  [ -s "$shots/$s.png" ] || { echo "no screenshot of $s"; exit 1; }
done
