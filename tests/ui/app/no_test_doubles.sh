#!/usr/bin/env bash
# The app and the platform library hold none of the test doubles of tests/support.
#   no_test_doubles.sh FILE...
set -euo pipefail
doubles='FakeHttpClient|FakeAudioOutput|FakeNotificationService|ScriptedAds|RecordingAnalytics|FakeAppStore'
status=0
for f in "$@"; do
  symbols=$(nm -C "$f") || { echo "cannot read the symbols of $f"; exit 1; }
  [ -n "$symbols" ] || { echo "$f has no symbols"; exit 1; }
  if grep -Eq "$doubles" <<<"$symbols"; then
    echo "$f holds test doubles: $(grep -Eo "$doubles" <<<"$symbols" | sort -u | tr '\n' ' ')"
    status=1
  fi
done
exit $status
