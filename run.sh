#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor: ./run.sh [FILE]
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [[ ! -x build/app/VelmorantPro ]]; then
  echo "The editor (VelmorantPro) is not built yet: only the engine libraries and developer tools exist so far." >&2
  exit 1
fi
exec build/app/VelmorantPro "$@"
