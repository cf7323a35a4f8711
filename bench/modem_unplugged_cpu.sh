#!/usr/bin/env bash
# CPU time of parlavod whose modem has been unplugged: the simulated modem of
# parlavo-exchange on a pseudo-terminal is initialised by parlavod, then
# unplugged (its pty closed, its link removed), and parlavod's CPU time over
# the next 10 s is printed (goal: near zero while it tries the port again).
# usage: bench/modem_unplugged_cpu.sh [BIN_DIR]   (default build/bin; takes about 15 s)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build/bin}")"
source bench/lib.sh

mkdir -p "$work/home" "$work/data" "$work/log"
port=$((20000 + RANDOM % 20000))
printf '%s\n' com_device=3 modem_search_from_com=9 modem_search_to_com=9 "parlavo_com_devices=$work/modem" \
  >"$work/data/PARLAVO.CFG"
"$bin/parlavo-exchange" serve --port "$port" --log "$work/log" --modem "$work/modem" >/dev/null &
pids+=($!)
sleep 0.5
HOME="$work/home" "$bin/parlavod" --data-dir "$work/data" >"$work/parlavod.out" 2>&1 &
daemon=$!
pids+=("$daemon")
for _ in $(seq 100); do
  "$bin/parlavo-exchange" status --port "$port" | grep -q "modem_ready=1" && break
  sleep 0.1
done
sleep 1
"$bin/parlavo-exchange" unplug --port "$port" >/dev/null
sleep 1
before=$(cpu_ticks "$daemon")
sleep 10
after=$(cpu_ticks "$daemon")
awk -v d=$((after - before)) -v t="$ticks" \
  'BEGIN { printf "parlavod with its modem unplugged: %.2f s CPU in 10 s (%.1f %% of a core)\n", d / t, d / t * 10 }'
