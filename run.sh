#!/usr/bin/env bash
# Installs what is missing, builds the editor, and starts it: ./run.sh [FILE]
#
# Only the editor and what it needs to start are built (./test.sh builds the
# rest). Only the window's headers are precompiled, so that a second clone
# takes the other objects from the compiler cache the first one filled.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_PCH=OFF -DVQ_PCH_WINDOW=ON >/dev/null
cmake --build build -j "$(nproc)" --target VelmorantPro
exec build/app/VelmorantPro "$@"
