#!/usr/bin/env bash
# Starts the app in an X server of its own, drawn with OpenGL on Mesa's software rasteriser: the
# first start from an empty cache folder, as on a new machine, then a second one with the caches
# the first left. Each must draw the splash and hand over to "Intro"; Mesa's shader cache must be
# in the app's own cache folder. Screenshots of the first start stay in the build folder.
set -euo pipefail
app=$1
shots=$2
tmp=$(mktemp -d)
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
rm -rf "$shots"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start"; exit 1; }
display=":$(head -n1 "$tmp/display")"

start() { # start <data folder> [screenshot folder]
  env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND= QSG_RHI_BACKEND=opengl \
      LIBGL_ALWAYS_SOFTWARE=1 WORDS_DATA_DIR="$1" XDG_CACHE_HOME="$tmp/cache" WORDS_SERVER=https://127.0.0.1:9 \
      WORDS_PROBE=Preload,Intro WORDS_PROBE_SHOTS="${2:-}" timeout 60 "$app" 2>&1
}
for run in first second; do
  mkdir -p "$tmp/data-$run"
  out=$(start "$tmp/data-$run" "$([ $run = first ] && echo "$shots")") || {
    echo "$out"; echo "$run start: the app did not reach Intro"; exit 1; }
  echo "$run start:"; echo "$out" | grep '^scene '
  echo "$out" | grep -q '^scene Preload ' || { echo "$run start: no splash"; exit 1; }
  echo "$out" | grep -q '^scene Intro ' || { echo "$run start: no Intro"; exit 1; }
  [ -f "$tmp/cache/WordsApp/Words/mesa_shader_cache/index" ] || {
    echo "$run start: no shader cache in the app's cache folder"; find "$tmp/cache" -maxdepth 3; exit 1; }
done
for s in Preload Intro; do
  [ -s "$shots/$s.png" ] || { echo "no screenshot of $s"; exit 1; }
done
