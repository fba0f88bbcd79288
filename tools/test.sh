#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   bash tools/test.sh [BUILD_DIR] [extra CMake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" --parallel "${GIGSMITH_JOBS:-$(nproc)}"
ctest --test-dir "$build_dir" --output-on-failure --parallel "${GIGSMITH_JOBS:-$(nproc)}"
