#!/usr/bin/env bash
# Installs what is missing, checks that every C++ source is formatted by the
# root .clang-format, then builds and runs the whole test suite three
# times: a normal build with warnings as errors (build/), one with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and one
# without the virtual radio (build-noemu/), which must still build and pass
# what is left; then the window's transfer tests under ThreadSanitizer
# (scripts/tsan.sh, build-tsan/); last the Windows build and its tests
# under wine (scripts/windows.sh --test, build-win/). Fails when any of them
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

# Formatting: any file clang-format would change fails the run (run
# `git ls-files '*.cpp' '*.h' | xargs clang-format -i` to mend them).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  echo "not a git checkout: the formatting check is skipped" >&2
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQ_SANITIZE=ON -DTQ_WERROR=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")

cmake -S . -B build-noemu -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_EMULATOR=OFF -DTQ_WERROR=ON
cmake --build build-noemu -j "$jobs"
(cd build-noemu && ctest --output-on-failure -j "$jobs")

scripts/check-package.sh build

scripts/tsan.sh --latency

# Last, the Windows build (Qt for Windows is built once into a cache folder
# outside the checkout), its zip and installer, and their tests under wine.
TQ_WIN_QT_JOBS="$jobs" TQ_WIN_JOBS="$jobs" scripts/windows.sh --test
