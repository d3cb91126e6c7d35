#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (GUI tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps

jobs=$(nproc)
build=${VQ_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

export NO_AT_BRIDGE=1
xvfb-run -a ctest --test-dir "$build" --output-on-failure -j "$jobs"

# Every unit test runs a second time under AddressSanitizer and UBSan. One clang
# build serves both the sanitized test programs and the libFuzzer targets.
if [[ "${VQ_SKIP_ASAN:-0}" != "1" ]]; then
  export VQ_FUZZ_BUILD=build-sanitize
  CC=clang CXX=clang++ cmake -S . -B "$VQ_FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVQ_FUZZ=ON -DVQ_BUILD_BENCH=OFF >/dev/null
  cmake --build "$VQ_FUZZ_BUILD" -j "$jobs"
  export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp"
  # Each program runs whole (one process, not one per test): start-up under the
  # sanitizers is slow. The end-to-end program is left to the plain run.
  for t in "$VQ_FUZZ_BUILD"/tests/test_*; do
    [[ -x "$t" && "$t" != */test_e2e ]] || continue
    "$t" --gtest_brief=1
  done

  # A bounded run of each fuzz target.
  if [[ "${VQ_SKIP_FUZZ:-0}" != "1" ]]; then
    tools/run-fuzz
  fi
fi
