#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (GUI tests under Xvfb).
#
# One clang build serves everything: every test program runs under
# AddressSanitizer and UBSan with leak checks, and the libFuzzer targets are
# built from the same objects and run for a fixed number of runs.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps

jobs=$(nproc)
build=${VQ_BUILD_DIR:-build-sanitize}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVQ_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs"

export NO_AT_BRIDGE=1
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp"
tools/with-xvfb ctest --test-dir "$build" --output-on-failure -j "$jobs"

# A bounded run of each fuzz target.
if [[ "${VQ_SKIP_FUZZ:-0}" != "1" ]]; then
  VQ_FUZZ_BUILD="$build" tools/run-fuzz
fi
