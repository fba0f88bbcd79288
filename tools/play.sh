#!/usr/bin/env bash
# Installs what is missing, builds the game (the program, its assets and sounds; no tests,
# benchmarks or fuzz targets) in an optimised build on every core, and starts it.
# Arguments go to the game. A second run finds everything built and starts at once.
#   GIGSMITH_JOBS=N     build jobs (default: every core)
#   GIGSMITH_PLAY_DIR   build folder (default: build-play, apart from the test build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
build_dir=${GIGSMITH_PLAY_DIR:-build-play}
jobs=${GIGSMITH_JOBS:-$(nproc)}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  echo "play: configuring an optimised build of the game in $build_dir"
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGIGSMITH_BUILD_TESTS=OFF -DGIGSMITH_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
fi
echo "play: building the game, its assets and sounds with $jobs jobs (the first time takes a few minutes)"
cmake --build "$build_dir" --target gigsmith --parallel "$jobs"
echo "play: starting $build_dir/app/gigsmith $*"
exec "./$build_dir/app/gigsmith" "$@"
