#!/usr/bin/env bash
# The long soak: the monkey player for many game days, one run per seed.
#   bash tools/quality/soak.sh [-d DAYS] [-t STEP] [-b BUILD_DIR] [-c] [SEED...]
# Defaults: 10000 game days (240 s each) at a 4 s step (one state tick a frame), seed 1, the
# build folder "build" (configured RelWithDebInfo if missing). Each run gets a fresh data
# folder, in memory (/dev/shm) where there is such a folder, as the game saves durably some
# 400,000 times a run (SOAK_TMP=DIR picks another place); each run must open every
# window of the game (-c only counts them, for short runs). The script fails when a run does,
# leaving the monkey's report in its log.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
days=10000
step=4
build="$root/build"
windows=(--monkey-require-all-windows)
while getopts "d:t:b:c" opt; do
  case $opt in
    d) days=$OPTARG ;;
    t) step=$OPTARG ;;
    b) build=$OPTARG ;;
    c) windows=() ;;
    *) sed -n '2,9p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1)

[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" --parallel "${GIGSMITH_JOBS:-2}" --target gigsmith > /dev/null

out="$build/quality"
mkdir -p "$out"
seconds=$((days * 240))
failed=0
for seed in "${seeds[@]}"; do
  tmp=${SOAK_TMP:-/dev/shm}
  [ -d "$tmp" ] || tmp=${TMPDIR:-/tmp}
  data=$(mktemp -d -p "$tmp")
  log="$out/soak-seed$seed.log"
  start=$(date +%s)
  status=0
  "$build/app/gigsmith" --monkey "$seconds" --dt "$step" --seed "$seed" --data-dir "$data" "${windows[@]}" > "$log" 2>&1 || status=$?
  wall=$(( $(date +%s) - start ))
  rm -rf "$data"
  printf 'seed %s: %s days at %s s a frame, %s s wall, exit %s\n' "$seed" "$days" "$step" "$wall" "$status"
  grep '^monkey:' "$log" | head -1
  grep '^  windows opened' "$log" | sed 's/): .*/)/' || true
  if [ "$status" -ne 0 ]; then
    failed=1
    sed -n '1,60p' "$log" >&2
  fi
done
exit $failed
