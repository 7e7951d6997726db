#!/usr/bin/env bash
# Configures once, then builds incrementally into ./build: every target, or
# only the targets named as arguments (./run.sh names the program, dwello,
# which brings its DataFile, HelpFile and Images folders with it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$BUILD_DIR" -j "$(nproc)" ${targets[@]+"${targets[@]}"}
