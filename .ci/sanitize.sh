#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan and runs the whole test suite there. A memory error, a leak or
# undefined behaviour fails the test that meets it; .ci/lsan.supp lists the
# leaks of system libraries that are not ours to fix.
set -euo pipefail
cd "$(dirname "$0")/.."
./.ci/install-deps.sh
BUILD_DIR=build-asan
# The test listing at build time runs the tests' programs too, so the options
# hold for the build as well.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDWELLO_SANITIZE=ON
fi
cmake --build "$BUILD_DIR" -j "$(nproc)"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 600
