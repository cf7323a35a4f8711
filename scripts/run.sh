#!/usr/bin/env bash
# Installs what is missing, builds, and shows parlavo-tool at work on a short
# recording in a fresh temporary directory: a WAV copy of line bytes, a timed
# setting and an area name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
bin="$PWD/$(scripts/build.sh | tail -n 1)/bin"

demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
cd "$demo"
cp "$bin/PARLAVO.NUM" .

echo "== one second of a 440 Hz tone as line bytes (A-law, bits mirrored), converted to WAV"
sox -n -r 8000 -e a-law -X -t raw TONE.ALW synth 1 sine 440
"$bin/parlavo-tool" alw2wav TONE.ALW TONE.WAV
soxi TONE.WAV
ls -l TONE.ALW TONE.WAV

value='5~MO-FR,08:00-17:59,2~SA-SU,0:00-23:59,999'
echo "== answer delay $value"
for at in "TU 09:00" "TU 18:00" "SU 12:00"; do
  echo "   at $at: $("$bin/parlavo-tool" timed "$value" --at "$at")"
done
echo "   now: $("$bin/parlavo-tool" timed "$value")"

echo "== area names of callers"
for number in 0891234567 02129123456 0212123456 030123456 01701234567; do
  echo "   $("$bin/parlavo-tool" area "$number")"
done
