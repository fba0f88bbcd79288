#!/usr/bin/env bash
# The long fuzz run: every target up to a million inputs (or a time limit per target),
# two at a time, on the corpora kept in build-fuzz/corpus. Its table goes into docs/quality.md.
#   bash tools/quality/long_fuzz.sh [INPUTS] [MAX_SECONDS_PER_TARGET] [TARGET...]
# Defaults: 1000000 inputs, 4 h, every target.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
inputs=${1:-1000000}
limit=${2:-14400}
shift $(( $# > 2 ? 2 : $# ))
start=$(date +%s)
commit=$(git -C "$root" rev-parse --short HEAD)
status=0
nice bash "$root/fuzz/run.sh" -r "$inputs" -t "$limit" -j "${GIGSMITH_FUZZ_JOBS:-2}" "$@" || status=$?
echo
echo "long fuzz run of commit $commit: $(( ($(date +%s) - start) / 60 )) min, exit $status"
exit $status
