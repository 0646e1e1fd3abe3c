#!/bin/bash
# The strong level against the standard one in seat 1, on the same deals:
# for each seed, 500 games with --level strong,standard,standard and the
# same 500 with three standard seats, each in parts of 100 games
# (--first-game 1, 101, ..., as --report-every 100 plays them) run JOBS at a
# time, every part logged; then bench/paired.py prints the difference per
# seed and over all of them.
#
#   bench/strength.sh OUTDIR [SEED ...]   (default seeds 2026 2027 2028)
#   environment: JOBS (default 2), GAMES per seed (500), PART (100)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
selfplay=${SELFPLAY:-$here/../build/bin/halvane-selfplay}
out=${1:?usage: bench/strength.sh OUTDIR [SEED ...]}
shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(2026 2027 2028)
jobs=${JOBS:-2}
games=${GAMES:-500}
size=${PART:-100}
firsts=$(seq 1 "$size" "$games")
mkdir -p "$out/parts"

part() { # seed first name levels
    "$selfplay" --games "$size" --first-game "$2" --seed "$1" --players ai,ai,ai --level "$4" \
        --log "$out/parts/$3_$1_$2.jsonl" > "$out/parts/$3_$1_$2.txt"
}

running=0
for seed in "${seeds[@]}"; do
    for first in $firsts; do
        for run in "strong strong,standard,standard" "standard standard,standard,standard"; do
            set -- $run
            if [ "$running" -ge "$jobs" ]; then
                wait -n
                running=$((running - 1))
            fi
            part "$seed" "$first" "$1" "$2" &
            running=$((running + 1))
        done
    done
done
wait

pairs=()
for seed in "${seeds[@]}"; do
    for name in strong standard; do
        for first in $firsts; do cat "$out/parts/${name}_${seed}_$first.jsonl"; done > "$out/${name}_$seed.jsonl"
    done
    pairs+=("$out/strong_$seed.jsonl" "$out/standard_$seed.jsonl")
done
python3 "$here/paired.py" "${pairs[@]}"
