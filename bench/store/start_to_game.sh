#!/usr/bin/env bash
# Counts the preference store's file writes from start to "Game" (a returning learner with 10,000
# words, on a new day): rewrites of each file and fdatasync calls of the whole process.
#   usage: start_to_game.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
root="$(cd "$(dirname "$0")/../.." && pwd)"
exe="$build/bench/store/start_to_game"
if ! command -v strace >/dev/null; then
  echo "start_to_game: strace is not installed" >&2
  exit 0
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export WORDS_DATA_DIR="$data" WORDS_RESOURCES="$root/Resources" WORDS_SERVER="https://127.0.0.1:9"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
"$exe" --seed
size=$(stat -c %s "$data/prefs.ini")
strace -f -qq -e trace=fdatasync,fsync,rename,renameat,renameat2 -o "$data/trace" "$exe" >/dev/null 2>&1
rewrites() { grep -c "rename.*\"[^\"]*/$1\"" "$data/trace" || true; }
printf 'start to Game: prefs.ini (%d KB at start) rewritten %d times, last good profile file %d times, %d fdatasync/fsync calls in all\n' \
  $((size / 1024)) "$(rewrites prefs.ini)" "$(rewrites 'prefs.profile_last_good.json')" \
  "$(grep -cE '^[0-9]+ +f(data)?sync\(' "$data/trace" || true)"
