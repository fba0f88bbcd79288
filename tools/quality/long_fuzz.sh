#!/usr/bin/env bash
# The long fuzz run: every target up to a million inputs (or a time limit per target),
# two at a time, on the corpora kept in build-fuzz/corpus. The script target, some fifty
# times slower than the others, fuzzes in processes of its own (GIGSMITH_FUZZ_SCRIPT_WORKERS,
# default 2) next to them. Its table goes into docs/quality.md.
#   bash tools/quality/long_fuzz.sh [INPUTS] [MAX_SECONDS_PER_TARGET] [TARGET[:WORKERS]...]
# Defaults: 1000000 inputs, 4 h, every target.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
inputs=${1:-1000000}
limit=${2:-14400}
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Every target fuzz/CMakeLists.txt declares, the slow one first so that it runs beside the others.
  targets=("scenario:${GIGSMITH_FUZZ_SCRIPT_WORKERS:-2}")
  for name in $(sed -n 's/^gigsmith_fuzz_target(\([a-z_]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt"); do
    [ "$name" = scenario ] || targets+=("$name")
  done
fi
start=$(date +%s)
commit=$(git -C "$root" rev-parse --short HEAD)
status=0
nice bash "$root/fuzz/run.sh" -r "$inputs" -t "$limit" -j "${GIGSMITH_FUZZ_JOBS:-3}" "${targets[@]}" || status=$?
echo
echo "long fuzz run of commit $commit: $(( ($(date +%s) - start) / 60 )) min, exit $status"
exit $status
