#!/usr/bin/env bash
# The media tool's pictures from icon sets and colour swatches, on the five-word fixture with
# fixture SVGs only (no package is fetched): an icon is drawn through its alias in a deep shade
# of its theme, a swatch shows its colour, only the sets in use are asked for, and an icon that
# its set lacks stops the build with its name. Given only an emoji folder, the tool fetches no
# icon set and an icon picture takes its theme picture.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
here="$root/tests/unit/content/fixtures"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export WORDS_VOCABULARY="$root/tools/media/fixture/en_vocabulary" WORDS_PICTURES="$here/pictures.tsv"
export WORDS_TWEMOJI_DIR="$here/twemoji" WORDS_ICONS_DIR="$here/icons" WORDS_MEDIA_JOBS=4
fails=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fails=$((fails + 1)); fi; }
centre() { convert "$1" -crop 8x8+236+236 -resize 1x1 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }

bash "$root/tools/media/build-media.sh" "$tmp/media" > "$tmp/run.log"
read -r r g b <<< "$(centre "$tmp/media/pics/2.jpg")"
check "the icon is drawn in a deep shade of the theme ($r $g $b)" "[ $r -lt 110 ] && [ $g -lt 110 ] && [ $b -gt $r ]"
read -r r g b <<< "$(centre "$tmp/media/pics/3.jpg")"
check "the swatch shows its colour ($r $g $b)" \
  "[ \$(( (r - 0x33) * (r - 0x33) + (g - 0x66) * (g - 0x66) + (b - 0x99) * (b - 0x99) )) -lt 300 ]"
check "the icon sets in use are listed" \
  "[ \"\$(python3 '$root/tools/media/build_media.py' sets '$WORDS_VOCABULARY' '$WORDS_PICTURES')\" = game-icons ]"

printf 'id\tpicture\ttheme_emoji\ttheme_colour\n0\tgame-icons:no-such-icon\t\t#E57373\n' > "$tmp/bad.tsv"
check "an icon that its set lacks is refused by name" \
  "! WORDS_PICTURES='$tmp/bad.tsv' bash '$root/tools/media/build-media.sh' '$tmp/bad-media' > '$tmp/bad.log' 2>&1 && grep -q no-such-icon '$tmp/bad.log'"

WORDS_ICONS_DIR= bash "$root/tools/media/build-media.sh" "$tmp/offline" > "$tmp/offline.log" 2>&1 || true
check "with only an emoji folder nothing is fetched" "! grep -q installing '$tmp/offline.log'"
check "with only an emoji folder the icon word still gets a picture" "[ -f '$tmp/offline/pics/2.jpg' ]"
read -r r g b <<< "$(centre "$tmp/offline/pics/2.jpg")"
check "the icon word without its set shows its theme picture, not the icon ink ($r $g $b)" "[ $r -gt 150 ]"

if [ "$fails" -eq 0 ]; then echo "media pictures: all checks passed"; else echo "media pictures: $fails checks failed"; exit 1; fi
