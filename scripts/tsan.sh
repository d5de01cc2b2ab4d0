#!/usr/bin/env bash
# Builds the window's transfer tests with ThreadSanitizer (build-tsan/) and
# runs them: the radio window tests (transfers against the virtual radio and
# the demonstration radio) and the window safety tests (closing the window
# during a transfer). scripts/tsan.sh [--latency] also runs
# bench/window_latency's Read Memory at line rate (about 30 s more).
# Any report fails the run (the sanitizer's exit code, 66). Qt is not built
# with ThreadSanitizer, so what Qt does to hand data from one thread to
# another (queued and blocking-queued calls, queued signals, QThread::wait)
# is invisible to it: the hand-offs our code relies on are told to it in
# ui/radio/ThreadHandOff.h, and scripts/tsan.supp leaves out what Qt and GLib
# do inside themselves. A new report is a race until its stacks show
# otherwise; a new hand-off through Qt is told there, not suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="second_deadlock_stack=1 suppressions='$PWD/scripts/tsan.supp'"

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_TSAN=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target radioui_tests e2e_tests window_latency
build-tsan/bin/radioui_tests
build-tsan/bin/e2e_tests
if [ "${1:-}" = "--latency" ]; then
  build-tsan/bin/window_latency
fi
