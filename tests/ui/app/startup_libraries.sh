#!/usr/bin/env bash
# The program links no sound or network back end (they are modules, loaded after the first frame),
# the modules do, and no run path of these or of the other programs given sends the loader to the
# current folder (an empty or relative entry is searched from there).
#   startup_libraries.sh PROGRAM AUDIO_MODULE NETWORK_MODULE [OTHER_PROGRAM...]
set -euo pipefail
program=$1
audio=$2
network=$3
shift 3
status=0
needed() { readelf -d "$1" | sed -n -E 's/.*\(NEEDED\).*\[(.*)\]/\1/p'; }
for lib in libQt6Multimedia libQCoro6Network libvorbisfile libSoundTouch; do
  if needed "$program" | grep -q "^$lib\."; then
    echo "$program links $lib"
    status=1
  fi
done
needed "$audio" | grep -q '^libQt6Multimedia\.' || { echo "$audio does not link Qt Multimedia"; status=1; }
needed "$network" | grep -q '^libQt6Network\.' || { echo "$network does not link Qt Network"; status=1; }
for f in "$program" "$audio" "$network" "$@"; do
  paths=$(readelf -d "$f" | sed -n -E 's/.*\((RPATH|RUNPATH)\).*\[(.*)\]/\2/p')
  [ -n "$paths" ] || continue
  IFS=: read -r -a entries <<<"$paths:"
  for entry in "${entries[@]}"; do
    case "$entry" in
      /* | '$ORIGIN'*) ;;
      *) echo "$f has a run path entry searched from the current folder: '$entry' in '$paths'"; status=1; break ;;
    esac
  done
done
exit $status
