#!/bin/sh
# Makes speech.alw: a few seconds of synthetic speech as line bytes (8 kHz
# A-law, bit order mirrored), for the test that speech yields no DTMF keys.
set -eu
cd "$(dirname "$0")"
wav=$(mktemp --suffix=.wav)
trap 'rm -f "$wav"' EXIT
espeak-ng -v en -s 150 -w "$wav" \
  "Hello, you have reached the answering machine. Please leave your message after the tone. \
Nine, five, one, three, seven. Thank you for calling."
sox "$wav" -r 8000 -e a-law -X -t raw speech.alw
