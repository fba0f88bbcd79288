#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) and runs each for a while.
#   bash fuzz/run.sh [-t SECONDS] [-r RUNS] [-j JOBS] [-w WORKERS] [-b BUILD_DIR] [TARGET[:WORKERS]...]
# -t: time per target (default 60); -r: stop a target after that many inputs (default: time
# only); -j: targets run at the same time (default 1); -w: fuzzers each target runs side by
# side on its corpus (for slow targets; default 1), or for one target after its name; the
# targets default to every fuzz_* executable. Each target grows its corpus in
# BUILD_DIR/corpus/<target> from the seeds of fuzz/seeds.sh; a crash leaves its input in
# BUILD_DIR/crashes/<target>/ and makes the script fail. A summary table goes to stdout and
# to BUILD_DIR/fuzz-summary.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
runs=
jobs=1
workers=1
build="$root/build-fuzz"
while getopts "t:r:j:w:b:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    j) jobs=$OPTARG ;;
    w) workers=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,10p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DGIGSMITH_FUZZ=ON -DGIGSMITH_BUILD_TESTS=OFF -DGIGSMITH_BUILD_BENCHMARKS=OFF > /dev/null
fi
cmake --build "$build" --parallel "${GIGSMITH_JOBS:-2}" > "$build/fuzz-build.log" 2>&1 || {
  tail -40 "$build/fuzz-build.log" >&2
  exit 1
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/fuzz_*; do
    name=$(basename "$exe")
    [ "$name" = fuzz_seed_saves ] && continue
    targets+=("${name#fuzz_}")
  done
fi

bash "$root/fuzz/seeds.sh" "$build" "$build/seeds"

# Short allocation stacks: whole ones cost a third of the time of the script target.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:malloc_context_size=3}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary="$build/fuzz-summary.md"
{
  echo "| target | inputs run | seconds | inputs/s | corpus | result |"
  echo "| --- | ---: | ---: | ---: | ---: | --- |"
} > "$summary"
# Runs one target and leaves its row of the summary in logs/<target>.row. With several
# workers each is a fuzzer of its own on the shared corpus (libFuzzer reloads it now and then
# to pick up what the others found), with its share of the inputs and its own log; the first
# to crash stops the others.
run_target() {
  local target=$1 workers=$2
  local exe="$build/fuzz/fuzz_$target"
  local corpus="$build/corpus/$target"
  local crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes" "$build/seeds/$target"
  local dict=()
  [ -f "$root/fuzz/dicts/$target.dict" ] && dict=(-dict="$root/fuzz/dicts/$target.dict")
  local limit=(-max_total_time="$seconds")
  [ -n "$runs" ] && limit+=(-runs="$(( (runs + workers - 1) / workers ))")
  local logs=("$build/logs/$target.log")
  [ "$workers" -gt 1 ] && logs=($(seq -f "$build/logs/$target.%g.log" 1 "$workers"))
  local start status=0 pids=() log pid
  start=$(date +%s)
  for log in "${logs[@]}"; do
    "$exe" "${limit[@]}" "${dict[@]}" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" "$build/seeds/$target" > "$log" 2>&1 &
    pids+=($!)
  done
  # Each finished worker leaves the list: waiting again on one already reaped is an error.
  while [ ${#pids[@]} -gt 0 ]; do
    local code=0 finished= left=()
    wait -n -p finished "${pids[@]}" || code=$?
    for pid in "${pids[@]}"; do [ "$pid" = "$finished" ] || left+=("$pid"); done
    pids=("${left[@]}")
    if [ "$code" -ne 0 ] && [ "$status" -eq 0 ]; then
      status=$code
      [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2> /dev/null || true
    fi
  done
  local elapsed=$(( $(date +%s) - start ))
  local executed=0 count
  for log in "${logs[@]}"; do
    count=$({ grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" || true; } | grep -o '[0-9]*$' | tail -1 || true)
    # A worker stopped before its final statistics counts up to its last status line.
    [ -z "$count" ] && count=$({ grep -oE '^#[0-9]+' "$log" || true; } | tr -d '#' | tail -1 || true)
    executed=$((executed + ${count:-0}))
  done
  local rate=$(( elapsed > 0 ? executed / elapsed : executed ))
  local files result
  files=$(find "$corpus" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    result="no crash"
  else
    result="CRASH (exit $status), see ${logs[*]}"
    grep -hE 'ERROR: |runtime error|property broken|Test unit written' "${logs[@]}" | head -5 >&2 || true
  fi
  echo "| $target | $executed | $elapsed | $rate | $files | $result |" > "$build/logs/$target.row"
  echo "== fuzz $target: $executed inputs in ${elapsed}s, $result"
}

# NAME:WORKERS gives one target its own number of processes.
declare -A workers_of
for i in "${!targets[@]}"; do
  spec=${targets[$i]}
  targets[$i]=${spec%%:*}
  workers_of[${spec%%:*}]=$workers
  [ "$spec" != "${spec#*:}" ] && workers_of[${spec%%:*}]=${spec#*:}
done

mkdir -p "$build/logs"
for target in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$target" ] || { echo "fuzz: no target $target" >&2; exit 2; }
  rm -f "$build/logs/$target.row"
done
echo "fuzz: ${#targets[@]} targets, ${seconds}s each${runs:+ or $runs inputs}, $jobs at a time"
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" "${workers_of[$target]}" &
  running=$((running + 1))
done
wait || true

failed=0
for target in "${targets[@]}"; do
  if [ -f "$build/logs/$target.row" ]; then
    cat "$build/logs/$target.row" >> "$summary"
    grep -q "no crash" "$build/logs/$target.row" || failed=1
  else
    echo "| $target | ? | ? | ? | ? | did not finish |" >> "$summary"
    failed=1
  fi
done
echo
cat "$summary"
exit $failed
