#!/usr/bin/env bash
# Builds the built-in media of the words marked localFile 1 (the words a beginner meets first)
# with the server's media tool, and copies them into Resources: pictures as Textures/<id>.jpg,
# pronunciations as Audio/<voice folder>/<name>.ogg.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$root/Resources/Vocabulary/en/en_vocabulary" "$work/vocabulary" <<'PY'
import json, sys
words = json.load(open(sys.argv[1], encoding='utf-8'))['list']
json.dump({'list': [w for w in words if w['localFile'] == 1]}, open(sys.argv[2], 'w', encoding='utf-8'),
          ensure_ascii=False)
PY
WORDS_VOCABULARY="$work/vocabulary" bash "$root/tools/media/build-media.sh" "$work/media"
mkdir -p "$root/Resources/Textures"
for pic in "$work"/media/pics/*.jpg; do
  cp "$pic" "$root/Resources/Textures/"
done
for folder in "$work"/media/en/audio/*/; do
  name=$(basename "$folder")
  mkdir -p "$root/Resources/Audio/$name"
  cp -L "$folder"*.ogg "$root/Resources/Audio/$name/"
done
cp "$root/tools/media/TWEMOJI-LICENSE.txt" "$root/Resources/Textures/TWEMOJI-LICENSE.txt"
