#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) and runs each for a while.
#   bash fuzz/run.sh [-t SECONDS] [-r RUNS] [-b BUILD_DIR] [TARGET...]
# -t: time per target (default 60); -r: stop a target after that many inputs (default: time
# only); the targets default to every fuzz_* executable. Each target grows its corpus in
# BUILD_DIR/corpus/<target> from the seeds of fuzz/seeds.sh; a crash leaves its input in
# BUILD_DIR/crashes/<target>/ and makes the script fail. A summary table goes to stdout and
# to BUILD_DIR/fuzz-summary.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
runs=
build="$root/build-fuzz"
while getopts "t:r:b:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,8p' "$0" >&2; exit 2 ;;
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

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary="$build/fuzz-summary.md"
{
  echo "| target | inputs run | seconds | inputs/s | corpus | result |"
  echo "| --- | ---: | ---: | ---: | ---: | --- |"
} > "$summary"
failed=0
for target in "${targets[@]}"; do
  exe="$build/fuzz/fuzz_$target"
  [ -x "$exe" ] || { echo "fuzz: no target $target" >&2; exit 2; }
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")" "$build/seeds/$target"
  dict=()
  [ -f "$root/fuzz/dicts/$target.dict" ] && dict=(-dict="$root/fuzz/dicts/$target.dict")
  limit=(-max_total_time="$seconds")
  [ -n "$runs" ] && limit+=(-runs="$runs")
  echo "== fuzz $target (${seconds}s${runs:+, at most $runs inputs})"
  start=$(date +%s)
  status=0
  "$exe" "${limit[@]}" "${dict[@]}" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$corpus" "$build/seeds/$target" > "$log" 2>&1 || status=$?
  elapsed=$(( $(date +%s) - start ))
  executed=$({ grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" || true; } | grep -o '[0-9]*$' | tail -1 || true)
  executed=${executed:-0}
  rate=$(( elapsed > 0 ? executed / elapsed : executed ))
  files=$(find "$corpus" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    result="no crash"
  else
    result="CRASH (exit $status), see $log"
    failed=1
    grep -E 'ERROR: |runtime error|property broken|Test unit written' "$log" | head -5 >&2 || true
  fi
  echo "| $target | $executed | $elapsed | $rate | $files | $result |" >> "$summary"
done
echo
cat "$summary"
exit $failed
