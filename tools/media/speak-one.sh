#!/usr/bin/env bash
# speak-one.sh VOICE TEXT OUT.ogg: speaks TEXT with espeak-ng and writes Ogg Vorbis, atomically.
set -euo pipefail
voice=$1 text=$2 out=$3
tmp="$out.tmp.$$"
trap 'rm -f "$tmp"' EXIT
printf '%s\n' "$text" | espeak-ng -v "$voice" -s 150 --stdin --stdout | oggenc -Q -q 3 -o "$tmp" -
mv -f "$tmp" "$out"
