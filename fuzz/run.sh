#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every one of them for SECONDS
# (default 60), side by side: fuzz/run.sh [SECONDS] [TARGET...]. The corpora
# grow in fuzz/corpus-*; a finding is written to fuzz/crash-* (or leak-*,
# timeout-*) and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

# target, seed folder, dictionary
targets=(
  "fuzz_clone_file clone clone.dict"
  "fuzz_csv_import csv csv.dict"
  "fuzz_transfers transfers transfers.dict"
)
if [ $# -gt 0 ]; then
  chosen=()
  for entry in "${targets[@]}"; do
    for name in "$@"; do
      [ "${entry%% *}" = "$name" ] && chosen+=("$entry")
    done
  done
  targets=("${chosen[@]}")
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTQ_FUZZ=ON -DTQ_SANITIZE=ON -DTQ_TESTS=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
names=()
for entry in "${targets[@]}"; do names+=("${entry%% *}"); done
cmake --build build-fuzz --target "${names[@]}"

run() {
  local target=$1 seeds=$2 dict=$3
  mkdir -p "fuzz/corpus-$seeds"
  "build-fuzz/bin/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=32768 \
    -dict="fuzz/$dict" -artifact_prefix=fuzz/ "fuzz/corpus-$seeds" "fuzz/seeds/$seeds" \
    >"build-fuzz/$target.log" 2>&1
}

status=0
pids=()
for entry in "${targets[@]}"; do
  # shellcheck disable=SC2086
  run $entry &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done

for target in "${names[@]}"; do
  echo "== $target"
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+[[:space:]]+DONE|ERROR|SUMMARY|Test unit written' \
    "build-fuzz/$target.log" || true
done
exit $status
