#!/usr/bin/env bash
# Sets LargeNumber's timings beside break_infinity.js's for the same operations on the same
# values, and checks each against the 4x speed target.
#
# Usage: bench/compare_largenumber.sh [path/to/wardly_bench]   (default: build/wardly_bench)
# Builds nothing: build the wardly_bench target first. Installs break_infinity.js into
# bench/node on first use (npm).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BENCH_BIN="${1:-$ROOT/build/wardly_bench}"
NODE_DIR="$ROOT/bench/node"
TARGET_RATIO=4

if [[ ! -x "$BENCH_BIN" ]]; then
    echo "compare_largenumber: no benchmark binary at $BENCH_BIN (build the wardly_bench target)" >&2
    exit 1
fi
if ! command -v node >/dev/null; then
    echo "compare_largenumber: node is not installed" >&2
    exit 1
fi

if [[ ! -d "$NODE_DIR/node_modules/break_infinity.js" ]]; then
    (cd "$NODE_DIR" && npm install --no-audit --no-fund >&2)
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

"$BENCH_BIN" --benchmark_format=json --benchmark_filter='^BM_LargeNumber_' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true >"$WORK/wardly.json"
node "$NODE_DIR/bench_break_infinity.js" >"$WORK/break_infinity.json"

node - "$WORK/wardly.json" "$WORK/break_infinity.json" "$TARGET_RATIO" <<'EOF'
const fs = require("fs");
const [wardlyFile, referenceFile, targetText] = process.argv.slice(2);
const target = Number(targetText);
const wardly = JSON.parse(fs.readFileSync(wardlyFile, "utf8"));
const reference = JSON.parse(fs.readFileSync(referenceFile, "utf8"));

// Median of the repetitions; time per operation is the inverse of items per second.
const wardlyNs = {};
for (const b of wardly.benchmarks) {
  if (b.aggregate_name !== "median") continue;
  const op = b.run_name.replace(/^BM_LargeNumber_/, "");
  wardlyNs[op] = 1e9 / b.items_per_second;
}

const rows = [["operation", "wardly ns/op", "break_infinity ns/op", "ratio", "4x target"]];
let missed = 0;
for (const [op, refNs] of Object.entries(reference)) {
  const ns = wardlyNs[op];
  if (ns === undefined) {
    rows.push([op, "missing", refNs.toFixed(2), "-", "no"]);
    missed++;
    continue;
  }
  const ratio = refNs / ns;
  const met = ratio >= target;
  if (!met) missed++;
  rows.push([op, ns.toFixed(2), refNs.toFixed(2), ratio.toFixed(2) + "x", met ? "yes" : "no"]);
}

const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => r[c].length)));
const line = (r) => r.map((cell, c) => (c === 0 ? cell.padEnd(widths[c]) : cell.padStart(widths[c]))).join("  ");
console.log(line(rows[0]));
console.log(widths.map((w) => "-".repeat(w)).join("  "));
for (const r of rows.slice(1)) console.log(line(r));
console.log(missed === 0 ? "\nAll operations meet the target." : `\n${missed} operation(s) below the target.`);
EOF
