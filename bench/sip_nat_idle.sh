#!/usr/bin/env bash
# An idle SIP line behind a home router's NAT: parlavod registered at kamailio
# through a router namespace that masquerades it (30 s UDP bindings), nothing
# else happening. Prints, over the time measured, parlavod's CPU time and the
# UDP traffic the router forwards for it (the keep-alives and their answers,
# counted with their IP headers), both per hour. Needs root (namespaces).
# usage: bench/sip_nat_idle.sh [--seconds N] [--interval S] [BIN_DIR]
#   N: how long to measure (default 600, ten minutes; shorter runs are
#   extrapolated to the hour), S: sip_keepalive_interval (default: its default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=600
interval=
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
bin="$(realpath "${1:-build/bin}")"
source bench/lib.sh

tag="b$$"
home="pvnat-home-$tag" router="pvnat-rtr-$tag" wan="pvnat-wan-$tag"
remove_namespaces() {
  cleanup
  for ns in "$home" "$router" "$wan"; do ip netns delete "$ns" 2>/dev/null || true; done
}
trap remove_namespaces EXIT
for ns in "$home" "$router" "$wan"; do ip netns add "$ns"; ip -n "$ns" link set lo up; done
ip link add "vh$tag" netns "$home" type veth peer name "vi$tag" netns "$router"
ip link add "vw$tag" netns "$wan" type veth peer name "vo$tag" netns "$router"
ip -n "$home" addr add 10.77.0.2/24 dev "vh$tag"
ip -n "$router" addr add 10.77.0.1/24 dev "vi$tag"
ip -n "$router" addr add 198.18.77.1/24 dev "vo$tag"
ip -n "$wan" addr add 198.18.77.2/24 dev "vw$tag"
ip -n "$home" link set "vh$tag" up
ip -n "$router" link set "vi$tag" up
ip -n "$router" link set "vo$tag" up
ip -n "$wan" link set "vw$tag" up
ip -n "$home" route add default via 10.77.0.1
ip netns exec "$router" sysctl -q -w net.ipv4.ip_forward=1 net.netfilter.nf_conntrack_udp_timeout=30 \
  net.netfilter.nf_conntrack_udp_timeout_stream=30
printf 'table ip nat {\n  chain postrouting {\n    type nat hook postrouting priority srcnat;\n    oifname "vo%s" masquerade\n  }\n}\n' \
  "$tag" | ip netns exec "$router" nft -f -
ip netns exec "$router" nft "add table ip probe { chain forward { type filter hook forward priority filter; \
  ip saddr 10.77.0.2 meta l4proto udp counter; ip daddr 10.77.0.2 meta l4proto udp counter; }; }"

port=5090
mkdir -p "$work/home" "$work/data" "$work/kamailio"
chmod 700 "$work/data"
ip netns exec "$wan" setsid kamailio -f docs/kamailio.cfg -DD -E -Y "$work/kamailio" -w "$work/kamailio" -m 32 -M 8 \
  -l "udp:198.18.77.2:$port" -A 'ACCOUNT="parlavo"' -A 'PASSWORD="secret"' >"$work/kamailio.log" 2>&1 &
pids+=($!)
printf '%s\n' com_device=4 "sip_registrar=sip:198.18.77.2:$port" sip_user=parlavo sip_local_port=0 \
  ${interval:+"sip_keepalive_interval=$interval"} >"$work/data/PARLAVO.CFG"
echo secret | ip netns exec "$home" env HOME="$work/home" "$bin/parlavod" --data-dir "$work/data" --set-sip-password
ip netns exec "$home" env HOME="$work/home" "$bin/parlavod" --data-dir "$work/data" >"$work/parlavod.out" 2>&1 &
daemon=$!
pids+=("$daemon")
for _ in $(seq 200); do
  grep -q "event: REGISTER user=parlavo" "$work/kamailio.log" && break
  sleep 0.1
done
grep -q "event: REGISTER user=parlavo" "$work/kamailio.log" || { echo "parlavod did not register" >&2; exit 1; }
sleep 2

# Packets and bytes sent, then received: "tx_packets tx_bytes rx_packets rx_bytes".
counters() {
  ip netns exec "$router" nft list table ip probe | awk '/counter packets/ { for (i = 1; i < NF; i++) if ($i == "packets" || $i == "bytes") printf "%s ", $(i + 1) }'
}
read -r txp0 txb0 rxp0 rxb0 <<<"$(counters)"
cpu0=$(cpu_ticks "$daemon")
sleep "$seconds"
read -r txp1 txb1 rxp1 rxb1 <<<"$(counters)"
cpu1=$(cpu_ticks "$daemon")
registers=$(grep -c "event: REGISTER user=parlavo" "$work/kamailio.log")
awk -v s="$seconds" -v cpu=$((cpu1 - cpu0)) -v t="$ticks" -v tb=$((txb1 - txb0)) -v rb=$((rxb1 - rxb0)) \
  -v tp=$((txp1 - txp0)) -v rp=$((rxp1 - rxp0)) -v regs="$registers" 'BEGIN {
    h = 3600 / s
    printf "idle SIP line behind NAT, measured over %d s (registrations seen: %d)\n", s, regs
    printf "  keep-alive traffic per hour: sent %.0f bytes in %.0f packets, received %.0f bytes in %.0f packets\n",
           tb * h, tp * h, rb * h, rp * h
    printf "  parlavod CPU: %.2f s in %d s (%.3f %% of a core), %.1f s per hour\n", cpu / t, s, cpu / t / s * 100, cpu / t * h
  }'
