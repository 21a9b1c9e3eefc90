#!/usr/bin/env bash
# Builds the word server's media folder: pictures, thumbnails and every voice's pronunciations.
#   build-media.sh [--emoji DIR] [MEDIA_DIR]   (MEDIA_DIR or WORDS_MEDIA_DIR; default <repo>/var/media)
#   --emoji DIR        a folder of twemoji SVGs named by code point (1f34e.svg); the same as
#                      WORDS_TWEMOJI_DIR. Without either, @twemoji/svg is installed into the npm
#                      cache folder (WORDS_NPM_CACHE, default ~/.cache/words-npm).
# Inputs, overridable for tests:
#   WORDS_VOCABULARY   the vocabulary JSON   (Resources/Vocabulary/en/en_vocabulary)
#   WORDS_PICTURES     id, emoji, theme_emoji, theme_colour table (tools/content/pictures.tsv)
#   WORDS_ICONS_DIR    a folder holding @iconify-json/<set>/icons.json for the SET:NAME pictures;
#                      otherwise the sets these words' pictures use are installed into the npm
#                      cache folder, unless the emoji folder is given: then icon pictures take
#                      their theme picture and nothing is fetched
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
# Icon sets for the words no emoji shows, by the prefix a picture uses (see NOTICE for licences).
declare -A icon_versions=([game-icons]=1.2.4 [openmoji]=1.2.29 [material-symbols]=1.2.98 [healthicons]=1.2.13)

for tool in espeak-ng oggenc rsvg-convert convert python3; do
  command -v "$tool" >/dev/null || { echo "build-media: $tool is missing (see tools/packages.txt)" >&2; exit 1; }
done
[ -f "$vocabulary" ] || { echo "build-media: no vocabulary at $vocabulary" >&2; exit 1; }
mkdir -p "$media"
media="$(cd "$media" && pwd)"

given_emoji="${WORDS_TWEMOJI_DIR:-}"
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
# Only the icon sets that the pictures of these words use are needed.
needed_sets=()
if [ -f "$pictures" ]; then
  while read -r set; do
    [ -n "${icon_versions[$set]:-}" ] || { echo "build-media: unknown icon set $set" >&2; exit 1; }
    needed_sets+=("$set")
  done < <(python3 "$here/build_media.py" sets "$vocabulary" "$pictures")
fi
if [ -z "${WORDS_ICONS_DIR:-}" ] && [ -n "$given_emoji" ]; then
  # a build from given picture folders fetches nothing: icon pictures take their theme picture
  WORDS_ICONS_DIR=-
  needed_sets=()
elif [ -z "${WORDS_ICONS_DIR:-}" ]; then
  cache="${WORDS_NPM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/words-npm}"
  WORDS_ICONS_DIR="$cache/icons/node_modules"
  missing=()
  for set in "${needed_sets[@]}"; do
    version="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("version",""))' \
      "$WORDS_ICONS_DIR/@iconify-json/$set/package.json" 2>/dev/null || true)"
    [ "$version" = "${icon_versions[$set]}" ] || missing+=("@iconify-json/$set@${icon_versions[$set]}")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "build-media: installing ${missing[*]} into $cache/icons"
    mkdir -p "$cache/icons"
    # every pinned set at once: npm drops from its folder the packages an install does not name
    all=()
    for set in "${!icon_versions[@]}"; do all+=("@iconify-json/$set@${icon_versions[$set]}"); done
    npm install --no-save --no-audit --no-fund --no-package-lock --prefix "$cache/icons" "${all[@]}" >/dev/null
  fi
fi
for set in "${needed_sets[@]}"; do
  [ -f "$WORDS_ICONS_DIR/@iconify-json/$set/icons.json" ] \
    || { echo "build-media: no icon set $set in $WORDS_ICONS_DIR" >&2; exit 1; }
done
cp "$here/TWEMOJI-LICENSE.txt" "$media/TWEMOJI-LICENSE.txt"
cp "$here/ICONS-LICENSE.txt" "$media/ICONS-LICENSE.txt"

stamp="$( { cat "$vocabulary"; cat "$pictures" 2>/dev/null; cat "$here"/*.sh "$here"/*.py; \
            echo "$twemoji_version $WORDS_TWEMOJI_DIR ${icon_versions[*]} $WORDS_ICONS_DIR"; } | sha256sum | cut -d' ' -f1)"
if [ -f "$media/.build-stamp" ] && [ "$(cat "$media/.build-stamp")" = "$stamp" ]; then
  echo "build-media: $media is up to date"
  exit 0
fi

start=$(date +%s)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/build_media.py" plan "$media" "$vocabulary" "$pictures" "$WORDS_TWEMOJI_DIR" "$WORDS_ICONS_DIR" "$work"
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
