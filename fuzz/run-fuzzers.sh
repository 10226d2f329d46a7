#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzzer build side by side, each SECONDS
# from its seed corpus in fuzz/corpus/<target>, and reports each target's
# result, speed and coverage; fails when one target found a fault.
#   fuzz/run-fuzzers.sh BUILD_DIR [SECONDS]
# "./run.sh fuzz" builds the targets and calls this.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
build=$1
seconds=${2:-20}

# Fast unwinding: a slow unwind on every allocation costs the fuzzers most of
# their speed. They ignore Qt's start-up leak themselves; the one suppression
# is for the font caches that fontconfig fills as new scripts are measured.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Every target side by side, each SECONDS from its seed corpus. New
# inputs go to a scratch folder, the committed corpus stays as it is; an
# input that fails a target is saved under $build/fuzz-findings/<target>/.
findings="$build/fuzz-findings"
rm -rf "$findings"
names=()
pids=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir -p "$findings/$name/new"
  options=()
  [ -f "fuzz/$name.options" ] && read -r -a options <"fuzz/$name.options"
  "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -max_len=1024 "${options[@]}" \
    -print_final_stats=1 -artifact_prefix="$findings/$name/" \
    "$findings/$name/new" "$corpus" >"$findings/$name/log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
echo "== ${#names[@]} fuzzers side by side, $seconds s each (logs in $findings) =="
failed=()
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    result=passed
  else
    result=FAILED
    failed+=("$name")
  fi
  stats=$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$findings/$name/log" |
    sed 's/^stat:://; s/: */ /' | tr '\n' ' ')
  coverage=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$findings/$name/log" | tail -n 1)
  echo "$name: $result; $stats$coverage"
done
for name in "${failed[@]}"; do
  echo "FAILED: $name; input: $(ls "$findings/$name/"{crash,leak,timeout,oom,slow-unit}-* 2>/dev/null |
    tr '\n' ' ')log: $findings/$name/log" >&2
  grep -E '^(==[0-9]+==ERROR|SUMMARY)' "$findings/$name/log" | head -n 3 >&2 || true
done
[ ${#failed[@]} -eq 0 ]
