# What the bench scripts share, sourced after `set -euo pipefail`: a work
# directory removed at the end together with every program whose id is in
# `pids`, and the CPU time of a process in clock ticks ($ticks a second).
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
