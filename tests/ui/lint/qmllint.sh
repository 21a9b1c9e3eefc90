#!/usr/bin/env bash
# qmllint over the QML of every subsystem folder, with the build's module import path.
#   qmllint.sh QMLLINT BUILD_DIR SOURCE_DIR
# Fails on syntax errors and on every check left at "warning". Unqualified access and failed
# imports are only shown: the Words.Platform singletons are registered from C++ at run time, which
# qmllint cannot see. startup/, lesson/ and app/ also only show type findings while their screens
# move to the controller contract (their controllers still expose item pointers).
set -euo pipefail
qmllint=$1
build=$2
src=$3
shown=(--unqualified info --import info)
status=0
lint() {
  local -a files
  mapfile -t files < <(find "$@" -name '*.qml' -type f 2>/dev/null | sort)
  [ ${#files[@]} -gt 0 ] || return 0
  "$qmllint" -I "$build" "${shown[@]}" "${extra[@]}" "${files[@]}" || status=1
}
cd "$src"
strict=()
for dir in model catalogue platform ui hub rewards dictionaries; do
  [ -d "$dir" ] && strict+=("$dir")
done
extra=()
[ ${#strict[@]} -eq 0 ] || lint "${strict[@]}"
extra=(--type info)
lint startup lesson app
exit $status
