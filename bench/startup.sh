#!/usr/bin/env bash
# Start-up and memory of the game in a window on one core with the software renderer:
# the time from process start to the first presented frame of the gallery (the game logs
# it) and the peak resident memory, over five runs under Xvfb.
#   bash bench/startup.sh [BUILD_DIR]   (a Release build: cmake -DCMAKE_BUILD_TYPE=Release)
set -euo pipefail
build=${1:-build-release}
game="$build/app/gigsmith"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software
for run in 1 2 3 4 5; do
  out=$(xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0 /usr/bin/time -f "peak %M kB" \
        "$game" --scene Gallery --quit-after 2 --data-dir "$data" 2>&1)
  first=$(grep -o "First frame presented [0-9]* ms" <<<"$out" | grep -o "[0-9]*" || echo "?")
  peak=$(grep -o "peak [0-9]* kB" <<<"$out" | grep -o "[0-9]*" || echo "?")
  echo "run $run: first frame ${first} ms, peak memory $((peak / 1024)) MB"
done
