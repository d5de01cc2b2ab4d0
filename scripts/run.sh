#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
# Arguments are passed to tq380 (a clone file to open, --demo, --port DEVICE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
exec build/bin/tq380 "$@"
