#!/usr/bin/env bash
# The long kill test: the game saving in a tight loop, killed with SIGKILL at random moments,
# each save left behind checked (it reads, it is one of the states written, the next start
# needs no repair).
#   bash tools/quality/kill_test.sh [KILLS] [BUILD_DIR]      (default 1000 kills, "build")
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
kills=${1:-1000}
build=${2:-$root/build}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" --parallel "${GIGSMITH_JOBS:-2}" --target gigsmith game_tests > /dev/null
start=$(date +%s)
status=0
report="$build/quality/kill-test.xml"
mkdir -p "$(dirname "$report")"
GIGSMITH_KILLS=$kills "$build/tests/game_tests" --gtest_filter='GameProcessTest.Killing*' --gtest_output="xml:$report" ||
  status=$?
saved=$(grep -o 'name="runs_that_saved" value="[0-9]*"' "$report" | grep -o '[0-9][0-9]*' || echo "?")
echo "kill test: $kills kills in $(( $(date +%s) - start )) s, $saved of them after a save of their own run, exit $status"
exit $status
