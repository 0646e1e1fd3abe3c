#!/usr/bin/env bash
# Load benchmark of halvane-service on loopback (run on demand, not by CTest):
#   bench/service_load.sh [SECONDS] [CONNECTIONS]
# SERVICE=path/to/halvane-service picks another build (to compare two).
# Starts the built service with a fresh SQLite database on a free loopback
# port, fills world table 57, runs wrk with world-table reads and submissions
# mixed (bench/service_load.lua), then checks that every acknowledged
# submission is stored. Needs wrk (Debian package wrk).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
connections=${2:-1000}
service=${SERVICE:-build/bin/halvane-service}
[ -x "$service" ] || { echo "build first: cmake --build build --target halvane-service" >&2; exit 2; }
command -v wrk >/dev/null || { echo "wrk is not installed (apt-get install wrk)" >&2; exit 2; }

work=$(mktemp -d /tmp/halvane-load-XXXXXX)
log="$work/service.log"
"$service" --listen 127.0.0.1:0 --db "sqlite:$work/load.sqlite" --config /dev/null > "$log" 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

for _ in $(seq 100); do grep -q "endpoint DirectoryUrl" "$log" 2>/dev/null && break; sleep 0.1; done
url=$(sed -n 's/^endpoint WorldTableEndpoint //p' "$log")
[ -n "$url" ] || { echo "the service did not start:" >&2; cat "$log" >&2; exit 1; }
echo "service at $url (pid $pid)"

post() { curl -s -A VyxSpecAccess --data-binary "$1" "$url"; }
for n in $(seq 20); do
  post "gid=57&nick=Seed$n&city=Bench&country=1-001&score=$((n * 10))&R7=M&R8=5.7f&R9=#&R10=#*" > /dev/null
done

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# The machine's load says how much of the wall-clock rate belongs to the service.
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
ticks_before=$(cpu_ticks)
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"
result="$work/wrk.txt"
wrk -t2 -c"$connections" -d"${seconds}s" --timeout 10s -s bench/service_load.lua "$url" | tee "$result"

ticks_after=$(cpu_ticks)
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
requests=$(sed -n 's/^requests \([0-9]*\) in.*/\1/p' "$result")
# Processor time of the service itself: on a shared machine the wall-clock
# rate says more about the neighbours than about the service.
awk -v t=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" -v n="$requests" \
  'BEGIN { printf "service processor time %.2f s: %.1f us per request, %.0f requests per processor second\n", t / hz, t / hz * 1e6 / n, n / (t / hz) }'
acknowledged=$(sed -n 's/^acknowledged submissions //p' "$result")
stored=$(post "rgid=5757" | tr -d '$')
echo "stored submissions $stored"
# Requests still in flight when wrk stops are stored but not counted by it.
if [ "$stored" -ge "$acknowledged" ] && [ "$stored" -le $((acknowledged + connections)) ]; then
  echo "no submission lost ($((stored - acknowledged)) answered after wrk stopped counting)"
else
  echo "MISMATCH: $acknowledged acknowledged, $stored stored" >&2
  exit 1
fi
