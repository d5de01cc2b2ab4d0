#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
# Arguments are passed to tq380 (a clone file to open, --demo, --port DEVICE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the two programs, so that the first start does not wait for the tests.
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target tq380 tq380ctl
exec build/bin/tq380 "$@"
