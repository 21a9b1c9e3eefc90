#!/usr/bin/env bash
# The media tool on a five-word fixture: every file the server serves exists and decodes,
# a second run does nothing, and a changed sentence rebuilds only that sentence's sounds.
# Pictures come from the committed emoji fixture; nothing is fetched.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
fixture="$root/tools/media/fixture"
emoji=(--emoji "$fixture/emoji")
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# Nothing may be fetched: an npm on PATH that only records that it was called.
mkdir -p "$tmp/bin"
printf '#!/bin/sh\ntouch "%s/npm-called"\nexit 1\n' "$tmp" > "$tmp/bin/npm"
chmod +x "$tmp/bin/npm"
export PATH="$tmp/bin:$PATH"
cp "$fixture/en_vocabulary" "$tmp/vocabulary"
export WORDS_VOCABULARY="$tmp/vocabulary" WORDS_PICTURES="$fixture/pictures.tsv"
fails=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fails=$((fails + 1)); fi; }

bash "$root/tools/media/build-media.sh" "${emoji[@]}" "$tmp/media" > "$tmp/run1.log"
ids=$(python3 -c 'import json,sys; print(" ".join(str(e["i"]) for e in json.load(open(sys.argv[1]))["list"]))' "$tmp/vocabulary")
for i in $ids; do
  check "picture $i is a 480 px JPEG" "[ \"\$(identify -format '%m %w' '$tmp/media/pics/$i.jpg')\" = 'JPEG 480' ]"
  check "thumbnail $i is a 128 px JPEG" "[ \"\$(identify -format '%m %w' '$tmp/media/thumbs/$i.jpg')\" = 'JPEG 128' ]"
  for f in GB_MALE GB_FEMALE US_MALE US_FEMALE MIXED_MALE MIXED_FEMALE; do
    for n in "$i" "$i-0" "$i-1"; do
      check "$f/$n.ogg decodes" "ogginfo '$tmp/media/en/audio/$f/$n.ogg' >/dev/null 2>&1"
    done
  done
done
# Male and female voices differ; a mixed folder takes one variant per word.
check "male and female differ" "! cmp -s '$tmp/media/en/audio/GB_MALE/0.ogg' '$tmp/media/en/audio/GB_FEMALE/0.ogg'"
check "mixed male is GB or US male" "cmp -s '$tmp/media/en/audio/MIXED_MALE/1.ogg' '$tmp/media/en/audio/US_MALE/1.ogg' || cmp -s '$tmp/media/en/audio/MIXED_MALE/1.ogg' '$tmp/media/en/audio/GB_MALE/1.ogg'"

bash "$root/tools/media/build-media.sh" "${emoji[@]}" "$tmp/media" > "$tmp/run2.log"
check "second run is up to date" "grep -q 'up to date' '$tmp/run2.log'"

before=$(stat -c %Y "$tmp/media/en/audio/GB_MALE/0.ogg")
python3 - "$tmp/vocabulary" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["list"][3]["exp2"] = "He cooks dinner for us."
json.dump(d, open(sys.argv[1], "w"))
PY
bash "$root/tools/media/build-media.sh" "${emoji[@]}" "$tmp/media" > "$tmp/run3.log"
check "only the changed sentence is rebuilt" "grep -q '4 sounds and 0 pictures' '$tmp/run3.log'"
check "other files are left alone" "[ \"\$(stat -c %Y '$tmp/media/en/audio/GB_MALE/0.ogg')\" = '$before' ]"

check "npm is never called" "[ ! -e '$tmp/npm-called' ]"
check "a folder without the fallback star is refused" "! bash '$root/tools/media/build-media.sh' --emoji '$tmp/bin' '$tmp/media-none' >/dev/null 2>&1"

if [ "$fails" -eq 0 ]; then echo "media tool: all checks passed"; else echo "media tool: $fails checks failed"; exit 1; fi
