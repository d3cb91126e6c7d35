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

# The readers of outside data also run under AddressSanitizer and UBSan. One clang
# build serves both the sanitized test programs and the libFuzzer targets.
if [[ "${VQ_SKIP_ASAN:-0}" != "1" ]]; then
  export VQ_FUZZ_BUILD=build-sanitize
  CC=clang CXX=clang++ cmake -S . -B "$VQ_FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVQ_FUZZ=ON -DVQ_BUILD_BENCH=OFF >/dev/null
  asan_tests=(test_core test_native test_elements test_layout test_templates test_glyphs)
  cmake --build "$VQ_FUZZ_BUILD" -j "$jobs" --target "${asan_tests[@]}"
  export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp"
  for t in "${asan_tests[@]}"; do
    "$VQ_FUZZ_BUILD"/tests/"$t" --gtest_brief=1
  done

  # A bounded run of each fuzz target.
  if [[ "${VQ_SKIP_FUZZ:-0}" != "1" ]]; then
    tools/run-fuzz
  fi
fi
