#!/usr/bin/env bash
# Fuzzes every target (or those named) and then replays everything found
# under the sanitizers: fuzz/run.sh [SECONDS] [TARGET...].
#
# Each target runs twice, one after the other, SECONDS each (default 60): on
# short inputs (up to 1 KiB, where most of the parsers' branches are and an
# input costs little) and on long ones (up to 32 KiB: whole clone files, and
# reply streams that carry a transfer through all 400 blocks). FUZZ_RUNS=N
# runs each of the two N inputs instead of for SECONDS; FUZZ_JOBS (default 3)
# targets run side by side.
#
# The fuzzing build (build-fuzz) has no sanitizers and no comparison tracing:
# that makes an input several times cheaper, and on these targets finds the
# same coverage sooner, the dictionaries giving the magic strings. Inputs
# that run quicker get more of the mutations (-entropic_scale_per_exec_time):
# a long list whose many refused rows each unwind an exception costs many
# times a short one, and would otherwise take most of the time for the same
# coverage. The corpora grow in fuzz/corpus/TARGET; afterwards the sanitized
# build (build-fuzz-asan, AddressSanitizer and UndefinedBehaviorSanitizer)
# replays all of it, the transfer target and the adapting import, paste and
# clipboard targets also checking that every image left behind saves and
# opens again. A finding is written to fuzz/crash-* (or leak-*, timeout-*)
# and makes the script fail. fuzz/keep.sh merges a corpus into the kept one
# that the test suite replays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-3}

# target, seed folder, dictionary
targets=(
  "clone_file clone clone.dict"
  "csv_import csv csv.dict"
  "transfers transfers transfers.dict"
  "csv_adapt adapt csv.dict"
  "spreadsheet_paste paste csv.dict"
  "channel_clipboard clipboard clipboard.dict"
)
if [ $# -gt 0 ]; then
  chosen=()
  for entry in "${targets[@]}"; do
    for name in "$@"; do
      [ "${entry%% *}" = "${name#fuzz_}" ] && chosen+=("$entry")
    done
  done
  targets=("${chosen[@]}")
fi
programs=()
for entry in "${targets[@]}"; do programs+=("fuzz_${entry%% *}"); done

configure() {
  local dir=$1 sanitize=$2 flags=$3
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTQ_FUZZ=ON -DTQ_SANITIZE="$sanitize" -DTQ_TESTS=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
  cmake --build "$dir" -j "$jobs" --target "${programs[@]}"
}
configure build-fuzz OFF "-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp"
configure build-fuzz-asan ON "-fsanitize=fuzzer-no-link"

if [ -n "${FUZZ_RUNS:-}" ]; then
  budget=(-runs="$FUZZ_RUNS")
else
  budget=(-max_total_time="$seconds")
fi

fuzz() {
  local name=$1 seeds=$2 dict=$3 status=0
  mkdir -p "fuzz/corpus/$name" "fuzz/kept/$name"
  for length in 1024 32768; do
    "build-fuzz/bin/fuzz_$name" "${budget[@]}" -max_len="$length" -print_final_stats=1 \
      -entropic_scale_per_exec_time=1 -dict="fuzz/$dict" -artifact_prefix=fuzz/ \
      "fuzz/corpus/$name" "fuzz/kept/$name" "fuzz/seeds/$seeds" \
      >"build-fuzz/fuzz_$name-$length.log" 2>&1 || status=1
  done
  return $status
}

status=0
pids=()
for entry in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  # shellcheck disable=SC2086
  fuzz $entry &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done

# The whole corpus once under the sanitizers; libFuzzer runs every input of
# the folders whole with -runs=0.
for entry in "${targets[@]}"; do
  read -r name seeds _ <<<"$entry"
  TQ_FUZZ_CHECK_SAVE=1 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz-asan/bin/fuzz_$name" -runs=0 -print_final_stats=1 -artifact_prefix=fuzz/ \
    "fuzz/corpus/$name" "fuzz/kept/$name" "fuzz/seeds/$seeds" \
    >"build-fuzz-asan/fuzz_$name-replay.log" 2>&1 || status=1
done

printf '%-17s %-7s %12s %8s %6s  %s\n' target max_len inputs exec/s cov findings
for entry in "${targets[@]}"; do
  name=${entry%% *}
  for log in "build-fuzz/fuzz_$name-1024.log" "build-fuzz/fuzz_$name-32768.log" \
    "build-fuzz-asan/fuzz_$name-replay.log"; do
    [ -f "$log" ] || continue
    phase=${log##*-}
    phase=${phase%.log}
    final=$(grep -E '^#[0-9]+[[:space:]]' "$log" | tail -1 || true)
    inputs=$(sed -nE 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -nE 's/.*exec\/s: ([0-9]+).*/\1/p' <<<"$final")
    cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$final")
    findings=$(grep -cE '^==[0-9]+==ERROR|runtime error|Test unit written' "$log" || true)
    printf '%-17s %-7s %12s %8s %6s  %s\n' "$name" "$phase" "${inputs:-?}" "${rate:-?}" \
      "${cov:-?}" "$findings"
  done
done
exit $status
