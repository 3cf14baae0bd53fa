#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a share of the given number of seconds.
# Any finding (a crash, a sanitizer report, a failed check) fails the run.
set -euo pipefail
build_dir=$(cd "${1:?build folder}" && pwd)
total_seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)

mapfile -t fuzzers < <(find "$build_dir/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x 2>/dev/null | sort)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "No fuzz targets built."
  exit 0
fi
share=$(( total_seconds / ${#fuzzers[@]} ))
[ "$share" -lt 5 ] && share=5

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer" | sed 's/^fuzz_//')
  work=$(mktemp -d)
  seeds="$root/fuzz/corpus/$name"
  corpus=("$work")
  [ -d "$seeds" ] && corpus+=("$seeds")
  echo "Fuzzing $name for ${share}s"
  if ! (cd "$work" && "$fuzzer" -max_total_time="$share" -max_len=65536 -print_final_stats=1 \
          -artifact_prefix="$work/" "${corpus[@]}" > "$work/log" 2>&1); then
    tail -n 60 "$work/log"
    echo "Fuzzing $name found a fault; the input is kept in $work"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$work/log" || true
  rm -rf "$work"
done
