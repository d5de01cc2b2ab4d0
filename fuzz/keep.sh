#!/usr/bin/env bash
# Merges what fuzz/run.sh found (fuzz/corpus/TARGET) into the kept corpus
# (fuzz/kept/TARGET, in the repository, replayed by the test suite): the
# fewest inputs that together reach every branch either of them reaches.
# Branches only, not how often each runs, so that the kept corpus stays a
# few hundred files. fuzz/keep.sh [TARGET...]; run fuzz/run.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(clone_file csv_import transfers csv_adapt spreadsheet_paste channel_clipboard)

for name in "${names[@]}"; do
  name=${name#fuzz_}
  merged=$(mktemp -d)
  mkdir -p "fuzz/kept/$name" "fuzz/corpus/$name"
  "build-fuzz/bin/fuzz_$name" -merge=1 -use_counters=0 -max_len=32768 \
    "$merged" "fuzz/kept/$name" "fuzz/corpus/$name" >"build-fuzz/fuzz_$name-keep.log" 2>&1
  rm -rf "fuzz/kept/$name"
  mv "$merged" "fuzz/kept/$name"
  chmod 755 "fuzz/kept/$name"
  echo "$name: $(find "fuzz/kept/$name" -type f | wc -l) inputs kept"
done
