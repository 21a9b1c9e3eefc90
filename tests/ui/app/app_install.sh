#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed app offscreen to its splash and on
# to "Intro". The installed app must find its built-in data and its sound and network modules beside
# itself: no override, no standard data folder, and no path of the source or build tree in its code
# (debug information aside).
#   app_install.sh CMAKE SOURCE_DIR BUILD_DIR
set -euo pipefail
cmake=$1
src=$2
build=$3
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for f in bin/wordsapp bin/wordserver lib/wordsapp/libwordsaudio.so lib/wordsapp/libwordsnet.so \
         share/wordsapp/Resources/Vocabulary/en/en_vocabulary \
         share/wordsapp/Resources/Audio/tap.ogg share/wordsapp/translations/app_en.qm; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -L "$prefix/share/wordsapp/Resources" ] || { echo "Resources is installed as a link"; exit 1; }
for program in wordsapp wordserver; do
  objcopy --strip-debug "$prefix/bin/$program" "$data/$program.code"
  if strings "$data/$program.code" | grep -F -e "$src" -e "$build"; then
    echo "$program names a path of the source or build tree"
    exit 1
  fi
done
out=$(env -u WORDS_RESOURCES -u WORDS_TRANSLATIONS XDG_DATA_HOME="$data/none" XDG_DATA_DIRS="$data/none" \
      WORDS_DATA_DIR="$data/app" XDG_CACHE_HOME="$data/cache" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software WORDS_PROBE=Preload,Intro \
      timeout 60 "$prefix/bin/wordsapp" 2>&1) || { echo "$out"; echo "the installed app did not reach its splash"; exit 1; }
echo "$out" | grep '^scene '
echo "$out" | grep -q '^scene Preload ' || { echo "$out"; echo "no splash"; exit 1; }
echo "$out" | grep -q '^scene Intro ' || { echo "$out"; echo "no introduction after the splash"; exit 1; }
if echo "$out" | grep -E 'no built-in data|cannot read resource|no resource folder|no translations at|module is missing'; then
  echo "the installed app did not find its data"
  exit 1
fi
