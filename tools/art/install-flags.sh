#!/usr/bin/env bash
# Copies the flag of each interface language from the flag-icons set (MIT) into
# Resources/Images as u_flag_<language code>.svg, with the set's licence beside them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${WORDS_NPM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/words-npm}
mkdir -p "$work"
if [ ! -d "$work/node_modules/flag-icons" ]; then
  (cd "$work" && npm install --no-save --silent flag-icons@7.5.0)
fi
src="$work/node_modules/flag-icons/flags/4x3"
dst="$root/Resources/Images"
mkdir -p "$dst/licenses"
# language code -> country of the flag shown for it
while read -r lang country; do
  cp "$src/$country.svg" "$dst/u_flag_$lang.svg"
done <<'MAP'
en gb
es es
de de
tr tr
ru ru
uk ua
ky kg
be by
kk kz
uz uz
pt pt
id id
fr fr
nl nl
da dk
el gr
ro ro
hu hu
pl pl
ka ge
cz cz
sk sk
it it
no no
ms my
tl ph
sv se
fi fi
vi vn
th th
ar sa
iw il
bn bd
hi in
fa ir
cn cn
ko kr
ja jp
MAP
cp "$work/node_modules/flag-icons/LICENSE" "$dst/licenses/flag-icons-LICENSE"
