#!/bin/sh
# Instruction counts (callgrind) of PageCreation, LoadStore and LoadStoreFirst against their
# baselines, and the ratios with their goals.
#   bench/instruction-counts.sh build/bench/bench/alarming_instruction_counts
set -eu
program=${1:?usage: $0 path/to/alarming_instruction_counts}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/run" \
  "$program" >"$out/stdout" 2>"$out/log" || { cat "$out/log" >&2; exit 1; }
runs=$(awk '/^runs/ { print $2 }' "$out/stdout")
# Each dump names its case in "desc: Trigger: Client Request: <case>" and
# holds its total in "summary:".
for dump in "$out"/run.*; do
  awk -v runs="$runs" '/^desc: Trigger: Client Request:/ { name = $5 }
       /^summary:/ { total = $2 }
       END { if (name != "") printf "%s %.0f\n", name, total / runs }' "$dump"
done | awk '
  { count[$1] = $2 }
  END {
    goal["PageCreation"] = 1.15; goal["LoadStore"] = 1.3; goal["LoadStoreFirst"] = 1.3
    for (g in goal) {
      p = count[g "/Page"]; b = count[g "/Baseline"]
      if (b == 0) continue
      r = p / b
      printf "%-13s page %.3f M, baseline %.3f M instructions a run: %.2f (goal at most %.2f): %s\n",
        g, p / 1e6, b / 1e6, r, goal[g], (r <= goal[g] ? "met" : "MISSED")
    }
  }'
