#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests and
# benchmarks), and runs the answering machine on a demonstration call:
# parlavod (the headless program) in a fresh data directory answers a call
# from the simulated exchange, reached through the real libcapi20, with the
# delivered welcome text; the caller speaks a short message and presses no keys.
# Then the call log line and the stored call are shown and both programs end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only the programs, in a build directory of their own: no tests, no benchmarks.
cmake -S . -B build-run -G Ninja -DPARLAVO_BUILD_TESTS=OFF -DPARLAVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-run -j "$(nproc)"
bin="$PWD/build-run/bin"

demo=$(mktemp -d)
exchange_pid=""
parlavod_pid=""
cleanup() {
  [[ -n "$parlavod_pid" ]] && kill "$parlavod_pid" 2>/dev/null && wait "$parlavod_pid" 2>/dev/null
  [[ -n "$exchange_pid" ]] && kill "$exchange_pid" 2>/dev/null && wait "$exchange_pid" 2>/dev/null
  rm -rf "$demo"
}
trap cleanup EXIT
mkdir -p "$demo/home" "$demo/data" "$demo/exchange"
port=$((20000 + RANDOM % 20000))

# The library finds the exchange through the .capi20rc of its HOME (the
# last line must end with a newline: the library drops each line's last character).
printf 'REMOTE rcapi 127.0.0.1 %d\nTRACELEVEL 0\n' "$port" >"$demo/home/.capi20rc"
printf 'default_answer_delay=1\nfilename_debug=capitrace.txt\n' >"$demo/data/PARLAVO.CFG"

# The new data directory gets the delivered welcome text and ringing sound.
echo "== the caller's voice made with espeak-ng and sox"
espeak-ng -w "$demo/message22k.wav" "Hi, this is Anna. Please call me back tomorrow morning." 2>/dev/null
sox "$demo/message22k.wav" -r 8000 -c 1 -b 16 "$demo/message.wav"
sox -n -r 8000 -c 1 -b 16 "$demo/data/ringing.wav" synth 1 sine 425 2>/dev/null

# With a display the desktop program answers and stays open until its window
# is closed; without one the headless program does.
program=parlavod
[[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && program=parlavo

echo "== simulated exchange on 127.0.0.1:$port, $program in $demo/data"
"$bin/parlavo-exchange" serve --port "$port" --log "$demo/exchange" &
exchange_pid=$!
sleep 0.5
HOME="$demo/home" "$bin/$program" --data-dir "$demo/data" &
parlavod_pid=$!
for _ in $(seq 50); do
  "$bin/parlavo-exchange" status --port "$port" | grep -q "listening=1" && break
  sleep 0.2
done

[[ $program == parlavo ]] && sleep 3
echo "== a call from 0891234567 to 1234567"
# The caller speaks after the welcome text and the beep.
voice_at=$(awk "BEGIN { print $(soxi -D "$demo/data/welcome.wav") + 1.5 }")
"$bin/parlavo-exchange" call --port "$port" --from 0891234567 --to 1234567 \
  --voice "$demo/message.wav" --voice-at "$voice_at" --wait 60

if [[ $program == parlavo ]]; then
  echo "== the call is in the window's list; close the window to end the demonstration"
  wait "$parlavod_pid" || true
else
  kill "$parlavod_pid" && wait "$parlavod_pid" || true
fi
parlavod_pid=""
"$bin/parlavo-exchange" quit --port "$port" >/dev/null && wait "$exchange_pid" || true
exchange_pid=""

echo "== call log (parlavo.log)"
cat "$demo/data/parlavo.log"
for idx in "$demo"/data/CALL*.IDX; do
  echo "== $(basename "$idx")"
  cat "$idx"
  wav="${idx%.IDX}.WAV"
  echo "== $(basename "$wav"): $(soxi -D "$wav") seconds, $(stat -c %s "$wav") bytes"
done
