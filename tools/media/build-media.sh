#!/usr/bin/env bash
# Builds the word server's media folder: pictures, thumbnails and every voice's pronunciations.
#   build-media.sh [--emoji DIR] [MEDIA_DIR]   (MEDIA_DIR or WORDS_MEDIA_DIR; default <repo>/var/media)
#   --emoji DIR        a folder of twemoji SVGs named by code point (1f34e.svg); the same as
#                      WORDS_TWEMOJI_DIR. Without either, @twemoji/svg is installed into the npm
#                      cache folder (WORDS_NPM_CACHE, default ~/.cache/words-npm).
# Inputs, overridable for tests:
#   WORDS_VOCABULARY   the vocabulary JSON   (Resources/Vocabulary/en/en_vocabulary)
#   WORDS_PICTURES     id, emoji, theme_emoji, theme_colour table (tools/content/pictures.tsv)
#   WORDS_MEDIA_JOBS   parallel workers (nproc)
# Reusable: a file is rebuilt only when it is missing or its inputs changed, and a run whose
# inputs match the last complete run stops at once.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
while [ $# -gt 0 ]; do
  case "$1" in
    --emoji) [ $# -ge 2 ] || { echo "build-media: --emoji needs a folder" >&2; exit 2; }
             WORDS_TWEMOJI_DIR=$2; shift 2 ;;
    --emoji=*) WORDS_TWEMOJI_DIR=${1#--emoji=}; shift ;;
    -*) echo "build-media: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
media="${1:-${WORDS_MEDIA_DIR:-$root/var/media}}"
vocabulary="${WORDS_VOCABULARY:-$root/Resources/Vocabulary/en/en_vocabulary}"
pictures="${WORDS_PICTURES:-$root/tools/content/pictures.tsv}"
jobs="${WORDS_MEDIA_JOBS:-$(nproc)}"
twemoji_version=15.0.0

for tool in espeak-ng oggenc rsvg-convert convert python3; do
  command -v "$tool" >/dev/null || { echo "build-media: $tool is missing (see tools/packages.txt)" >&2; exit 1; }
done
[ -f "$vocabulary" ] || { echo "build-media: no vocabulary at $vocabulary" >&2; exit 1; }
mkdir -p "$media"
media="$(cd "$media" && pwd)"

if [ -n "${WORDS_TWEMOJI_DIR:-}" ]; then
  [ -f "$WORDS_TWEMOJI_DIR/2b50.svg" ] || { echo "build-media: no twemoji SVGs in $WORDS_TWEMOJI_DIR (2b50.svg, the fallback star, is missing)" >&2; exit 1; }
else
  cache="${WORDS_NPM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/words-npm}"
  WORDS_TWEMOJI_DIR="$cache/node_modules/@twemoji/svg"
  if [ ! -f "$WORDS_TWEMOJI_DIR/1f34e.svg" ]; then
    echo "build-media: installing @twemoji/svg@$twemoji_version into $cache"
    mkdir -p "$cache"
    npm install --no-save --no-audit --no-fund --no-package-lock --prefix "$cache" \
      "@twemoji/svg@$twemoji_version" >/dev/null
  fi
  [ -f "$WORDS_TWEMOJI_DIR/1f34e.svg" ] || { echo "build-media: no twemoji SVGs in $WORDS_TWEMOJI_DIR" >&2; exit 1; }
  cp "$here/TWEMOJI-LICENSE.txt" "$WORDS_TWEMOJI_DIR/../TWEMOJI-LICENSE.txt" 2>/dev/null || true
fi
cp "$here/TWEMOJI-LICENSE.txt" "$media/TWEMOJI-LICENSE.txt"

stamp="$( { cat "$vocabulary"; cat "$pictures" 2>/dev/null; cat "$here"/*.sh "$here"/*.py; \
            echo "$twemoji_version $WORDS_TWEMOJI_DIR"; } | sha256sum | cut -d' ' -f1)"
if [ -f "$media/.build-stamp" ] && [ "$(cat "$media/.build-stamp")" = "$stamp" ]; then
  echo "build-media: $media is up to date"
  exit 0
fi

start=$(date +%s)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/build_media.py" plan "$media" "$vocabulary" "$pictures" "$WORDS_TWEMOJI_DIR" "$work"
status=0
xargs -0 -n 3 -P "$jobs" -r bash "$here/speak-one.sh" < "$work/speak.tasks" || status=1
xargs -0 -n 5 -P "$jobs" -r bash "$here/paint-one.sh" < "$work/paint.tasks" || status=1
python3 "$here/build_media.py" finish "$media" "$work" || status=1
if [ "$status" -ne 0 ]; then
  echo "build-media: some files failed; run again to retry them" >&2
  rm -f "$media/.build-stamp"
  exit 1
fi
echo "$stamp" > "$media/.build-stamp"
echo "build-media: $media ready in $(( $(date +%s) - start )) s"
