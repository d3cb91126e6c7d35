#!/usr/bin/env bash
# Installs what is missing, builds the editor, and starts it: ./run.sh [FILE]
#
# Only the editor and what it needs to start are built (./test.sh builds the
# rest), without precompiled headers, so that a second clone takes its objects
# from the compiler cache the first one filled.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_PCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target VelmorantPro
exec build/app/VelmorantPro "$@"
