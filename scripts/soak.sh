#!/usr/bin/env bash
# Installs what is missing, builds the soak and runs it: thousands of
# transfers against the virtual radio, a third of them failing on purpose,
# with the process's descriptors, threads and memory watched throughout.
# Arguments are passed to it (--transfers N of each kind, --seed S).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target soak
exec build/bin/soak "$@"
