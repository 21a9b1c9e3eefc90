#!/usr/bin/env bash
# paint-one.sh EMOJI.svg INNER OUTER PICTURE.jpg THUMB.jpg: the emoji on a round soft gradient,
# 480 px and a 128 px thumbnail, both written atomically.
set -euo pipefail
svg=$1 inner=$2 outer=$3 pic=$4 thumb=$5
png="$pic.tmp.$$.png"
trap 'rm -f "$png" "$pic.tmp.$$" "$thumb.tmp.$$"' EXIT
rsvg-convert -w 300 -h 300 "$svg" -o "$png"
convert -size 480x480 "radial-gradient:$inner-$outer" "$png" -gravity center -composite -strip \
  -quality 86 -write "JPEG:$pic.tmp.$$" -resize 128x128 -quality 82 "JPEG:$thumb.tmp.$$"
mv -f "$pic.tmp.$$" "$pic"
mv -f "$thumb.tmp.$$" "$thumb"
