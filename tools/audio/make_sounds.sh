#!/bin/sh
# Synthesises the interface sounds with sox into Resources/Audio/<name>.ogg (mono, 44.1 kHz).
set -eu
OUT="$(cd "$(dirname "$0")/../.." && pwd)/Resources/Audio"
mkdir -p "$OUT"
R="-r 44100 -c 1"

# tap: a short soft click
sox -n $R "$OUT/tap.ogg" synth 0.05 sine 1400 fade q 0.002 0.05 0.04 gain -8
# correct_answer: two rising notes
sox -n $R /tmp/ca1.wav synth 0.12 sine 880 fade q 0.005 0.12 0.05 gain -6
sox -n $R /tmp/ca2.wav synth 0.22 sine 1320 fade q 0.005 0.22 0.15 gain -6
sox /tmp/ca1.wav /tmp/ca2.wav "$OUT/correct_answer.ogg"
# wrong_answer: a low falling buzz
sox -n $R "$OUT/wrong_answer.ogg" synth 0.3 triangle 320-180 fade q 0.01 0.3 0.12 gain -10
# lesson_over: a short major arpeggio
sox -n $R /tmp/lo1.wav synth 0.14 sine 523.25 fade q 0.005 0.14 0.05 gain -7
sox -n $R /tmp/lo2.wav synth 0.14 sine 659.25 fade q 0.005 0.14 0.05 gain -7
sox -n $R /tmp/lo3.wav synth 0.40 sine 783.99 fade q 0.005 0.40 0.30 gain -7
sox /tmp/lo1.wav /tmp/lo2.wav /tmp/lo3.wav "$OUT/lesson_over.ogg"
rm -f /tmp/ca1.wav /tmp/ca2.wav /tmp/lo1.wav /tmp/lo2.wav /tmp/lo3.wav
