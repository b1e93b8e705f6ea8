#!/usr/bin/env bash
# Eight game hours of the player bot, twice: the long game has to carry a player from the first
# clinic through missions, mega upgrades and at least one move, and the same seed has to give the
# same game whatever the process's memory layout (the second run starts with a longer
# environment, which moves the stack and the heap). Usage: long_autoplay.sh path/to/wardly
set -uo pipefail
WARDLY="$1"
work="$(mktemp -d /tmp/wardly-long-XXXXXX)"
. "$(dirname "$0")/../../scripts/local_internet.sh"
start_local_internet || exit 1
trap 'stop_local_internet; rm -rf "$work"' EXIT
run() {  # name, extra environment...
  local name="$1"
  shift
  use_local_internet "$work/$name"
  env "$@" "$WARDLY" --headless --quiet --offline --autoplay --no-tutorial --seed 7 \
    --seconds 28800 --data-dir "$work/$name" --status-json "$work/$name.json" >/dev/null 2>&1
}
run first || { echo "FAIL the first run exited with $?"; exit 1; }
run second WARDLY_TEST_PADDING="$(printf 'x%.0s' $(seq 1 333))" ||
  { echo "FAIL the second run exited with $?"; exit 1; }
python3 - "$work/first.json" "$work/second.json" <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
failures = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
check(a["missionsCompleted"] >= 30, f"missions completed: {a['missionsCompleted']} (at least 30)")
levels = sum(a["megaUpgradeLevels"].values())
check(levels >= 5, f"mega-upgrade levels bought: {levels} (at least 5)")
check(a["travels"] >= 1 and a["destination"] != "VILLAGE",
      f"moved {a['travels']} times, now in {a['destination']}")
check(a["invariantViolations"] == 0, f"invariant violations: {a['invariantViolations']}")
differ = sorted(k for k in set(a) | set(b) if k != "wallSeconds" and a.get(k) != b.get(k))
check(not differ, "the same game both times" + (": " + ", ".join(differ) if differ else ""))
sys.exit(1 if failures else 0)
PY
