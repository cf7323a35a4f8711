#!/usr/bin/env bash
# Measurements of the CAPI back end through the real libcapi20 against the
# simulated exchange, printed as figures:
#  1. CPU time of an idle parlavod over 10 s, with capi_set_signal 1 (the
#     message thread waits in capi20_waitformessage; goal: near zero) and 0
#     (it polls every 200 ms); and how long it takes to stop.
#  2. A 60-second welcome text played to a caller at line pace: the gaps in
#     the audio the exchange receives (goal: none) and the number of blocks
#     in flight (goal: seven, always).
# usage: bench/capi_line.sh [BUILD_DIR]   (default build/; takes about 2 minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build}")/bin"
source bench/lib.sh

# start_pair NAME SETTINGS...: an exchange and a parlavod in $work/NAME; sets $port and $daemon.
start_pair() {
  local dir="$work/$1"
  shift
  mkdir -p "$dir/home" "$dir/data" "$dir/log"
  port=$((20000 + RANDOM % 20000))
  printf 'REMOTE rcapi 127.0.0.1 %d\nTRACELEVEL 0\n' "$port" >"$dir/home/.capi20rc"
  printf '%s\n' "$@" >"$dir/data/PARLAVO.CFG"
  "$bin/parlavo-exchange" serve --port "$port" --log "$dir/log" >/dev/null &
  pids+=($!)
  sleep 0.5
  HOME="$dir/home" "$bin/parlavod" --data-dir "$dir/data" >"$dir/parlavod.out" 2>&1 &
  daemon=$!
  pids+=("$daemon")
  for _ in $(seq 100); do
    "$bin/parlavo-exchange" status --port "$port" | grep -q "listening=1" && return
    sleep 0.1
  done
  echo "parlavod did not start listening" >&2
  exit 1
}

for signal in 1 0; do
  start_pair "idle$signal" "capi_set_signal=$signal"
  sleep 2
  before=$(cpu_ticks "$daemon")
  sleep 10
  after=$(cpu_ticks "$daemon")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$signal" \
    'BEGIN { printf "idle parlavod, capi_set_signal=%s: %.3f s CPU in 10 s (%.2f %%)\n", s, d / t, d / t * 10 }'
  start=$(date +%s.%N)
  kill "$daemon"
  wait "$daemon" 2>/dev/null || true
  awk -v a="$start" -v b="$(date +%s.%N)" \
    'BEGIN { printf "  stopped %.2f s after SIGTERM (AnswerStop waits 700 ms, then LineClose ends the message thread)\n", b - a }'
done

start_pair welcome "default_answer_delay=0" "default_max_silence_time=0"
sox -n -r 8000 -c 1 -b 16 "$work/welcome/data/welcome.wav" synth 60 sine 440 vol 0.5
# parlavod converts greetings when it starts; give it a fresh start with the new file.
kill "$daemon"
wait "$daemon" 2>/dev/null || true
HOME="$work/welcome/home" "$bin/parlavod" --data-dir "$work/welcome/data" >"$work/welcome/parlavod.out" 2>&1 &
pids+=($!)
"$bin/parlavo-exchange" status --port "$port" >/dev/null
for _ in $(seq 100); do
  "$bin/parlavo-exchange" status --port "$port" | grep -q "listening=1" && break
  sleep 0.1
done
sleep 2
report=$("$bin/parlavo-exchange" call --port "$port" --from 0891234567 --hangup-after 64 --wait 90 | tail -n 1)
echo "60 s welcome text: $(echo "$report" | grep -o 'received=[0-9]*') bytes received (60 s = 480000)," \
  "$(echo "$report" | grep -o 'gaps=[0-9]*') $(echo "$report" | grep -o 'gap_ms=[0-9]*')"
# Blocks in flight: DATA_B3_REQs taken from the product and not yet
# confirmed, counted at each confirmation from the product's eighth block until
# its last one (after that the welcome text and the beep have ended).
awk '$2 == "<" && $3 == "DATA_B3_REQ" { n++; reqs++; seen = confs }
     $2 == ">" && $3 == "DATA_B3_CONF" { if (reqs > 7) { confs++; depth[confs] = n } n-- }
     END { min = 99; max = 0
           for (i = 1; i <= seen; i++) { if (depth[i] < min) min = depth[i]; if (depth[i] > max) max = depth[i] }
           printf "blocks in flight at each confirmation: min %d, max %d (%d blocks sent)\n", min, max, reqs }' \
  "$work/welcome/log/exchange.log"
