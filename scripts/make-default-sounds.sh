#!/usr/bin/env bash
# Makes the sounds a new data directory gets: data/welcome.wav, the spoken
# welcome text (espeak-ng), and data/ringing.wav, the ringing sound played
# on the PC for an incoming call (synthesised with sox). Both are 8000 Hz,
# 16-bit mono, the line's own rate, so they convert without resampling.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

espeak-ng -v en -s 150 -w "$work/welcome.wav" \
  "Hello. You have reached the answering machine. Please leave a message after the tone."
sox "$work/welcome.wav" -r 8000 -c 1 -b 16 data/welcome.wav gain -n -3

# Two rings of 440 + 480 Hz at a 20 Hz warble, each 0.8 s, 0.4 s apart.
sox -n -r 8000 -c 1 -b 16 "$work/ring.wav" synth 0.8 sine 440 sine mix 480 tremolo 20 90 fade 0.02 0.8 0.05
sox "$work/ring.wav" -r 8000 -c 1 -b 16 data/ringing.wav pad 0 0.4 repeat 1 gain -n -6
