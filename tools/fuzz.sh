#!/usr/bin/env bash
# Fuzzing the readers of outside bytes on demand (docs/FUZZING.md).
#   tools/fuzz.sh build                   configure (once) and build the clang fuzz tree
#   tools/fuzz.sh list                    the fuzz targets
#   tools/fuzz.sh run TARGET MINUTES      fuzz one target for MINUTES minutes
#   tools/fuzz.sh all MINUTES [JOBS]      every target for MINUTES minutes each, JOBS at a time (default 1)
#   tools/fuzz.sh seeds                   rewrite the seed corpora in tests/fuzz/corpus with our own writers
# Inputs found meanwhile go to build/fuzz-work/TARGET (kept between runs),
# findings to build/fuzz-findings/TARGET, the log to build/fuzz-logs/TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
TREE=$ROOT/build/fuzz-clang
CLANG=$(command -v clang++-14 || command -v clang++ || true)

targets() {
  sed -n 's/^halvane_fuzz_target(NAME \([a-z0-9_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt
}

build_tree() {
  [ -n "$CLANG" ] || { echo "clang++ is missing: tools/halvane.sh build installs it" >&2; exit 1; }
  local launcher=""
  command -v ccache >/dev/null 2>&1 && launcher=$(command -v ccache)
  cmake -DSOURCE="$ROOT" -DBINARY="$TREE" -DCOMPILER="$CLANG" -DLAUNCHER="$launcher" -P tests/fuzz/FuzzBuild.cmake
}

run_one() {
  local target=$1 minutes=$2
  local exe=$TREE/tests/fuzz/fuzz_$target
  [ -x "$exe" ] || { echo "no fuzz target $target (tools/fuzz.sh list)" >&2; return 1; }
  mkdir -p build/fuzz-work/"$target" build/fuzz-findings/"$target" build/fuzz-logs
  local log=build/fuzz-logs/$target.log status=0
  "$exe" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix=build/fuzz-findings/"$target"/ build/fuzz-work/"$target" tests/fuzz/corpus/"$target" \
    >"$log" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if [ "$status" -eq 0 ]; then
    echo "$target: $runs runs in $minutes min, no finding"
  else
    echo "$target: FINDING after $runs runs (exit $status): see $log and build/fuzz-findings/$target"
  fi
  return "$status"
}

case "${1:-}" in
  build) build_tree ;;
  list) targets ;;
  run)
    [ $# -eq 3 ] || { echo "usage: tools/fuzz.sh run TARGET MINUTES" >&2; exit 2; }
    build_tree >/dev/null
    run_one "$2" "$3"
    ;;
  all)
    [ $# -ge 2 ] || { echo "usage: tools/fuzz.sh all MINUTES [JOBS]" >&2; exit 2; }
    build_tree >/dev/null
    minutes=$2 jobs=${3:-1} failed=0
    pids=()
    for t in $(targets); do
      run_one "$t" "$minutes" & pids+=($!)
      if [ ${#pids[@]} -ge "$jobs" ]; then wait "${pids[0]}" || failed=1; pids=("${pids[@]:1}"); fi
    done
    for p in "${pids[@]}"; do wait "$p" || failed=1; done
    exit $failed
    ;;
  seeds)
    cmake --build build --target halvane_fuzz_seeds
    QT_QPA_PLATFORM=offscreen build/tools/fuzzseeds/halvane_fuzz_seeds tests/fuzz/corpus
    ;;
  *)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
