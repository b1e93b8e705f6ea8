#!/usr/bin/env bash
# Eight game hours of the balance run, once for a passive and once for an active player, checked
# against the pacing the designer data is tuned to (assets/README.md, "Pacing"). Usage:
# long_pacing.sh path/to/wardly [seed]
set -uo pipefail
WARDLY="$1"
SEED="${2:-2}"
work="$(mktemp -d /tmp/wardly-pacing-XXXXXX)"
trap 'rm -rf "$work"' EXIT
"$WARDLY" simulate --hours 8 --seed "$SEED" --player passive --out "$work/passive" >/dev/null 2>&1 ||
  { echo "FAIL the passive run exited with $?"; exit 1; }
"$WARDLY" simulate --hours 8 --seed "$SEED" --player active --out "$work/active" >/dev/null 2>&1 ||
  { echo "FAIL the active run exited with $?"; exit 1; }
python3 - "$work" <<'PY'
import csv, json, sys
work = sys.argv[1]
failures = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)

# The passive player: the City's cash and every department near the content plan's minute ...
p = json.load(open(f"{work}/passive/pacing.json"))
plan = {"DENTIST": 3, "EYE_SPECILIST": 9, "GYNAECOLOGIST": 15, "PEDIATRICS": 22, "ORTHOPEDICS": 33,
        "RADIOLOGY": 45, "NURSING": 58, "SURGEON": 78, "VIROLOGY": 99, "BLOOD_BANK": 120,
        "HOUSE_KEEPING": 150, "DIETARY": 180, "IN_PATIENT": 208, "CASUALTY": 241}
c = p["cash1e14Minute"]
check(c is not None and 210 <= c <= 270, f"passive: 1e14 cash at minute {c} (210-270)")
opened = {d["name"]: d["minute"] for d in p["departments"]}
for name, minute in plan.items():
    got = opened.get(name)
    check(got is not None and abs(got - minute) <= 0.25 * minute,
          f"passive: {name} at minute {got} (plan {minute}, within 25 %)")
# ... and, in its first six hours, never more than a quarter of an hour without a purchase that
# adds at least 1 % to its income (the minutes of economy.csv).
last, longest = 0.0, 0.0
for r in csv.DictReader(open(f"{work}/passive/economy.csv")):
    m = float(r["minute"])
    if m > 360:
        break
    if float(r["meaningful_purchases"] or 0) > 0:
        longest, last = max(longest, m - last), m
longest = max(longest, min(360.0, m) - last)
check(longest <= 15, f"passive: longest stretch without a 1 % purchase in 6 h {longest:.0f} min (at most 15)")
check(set(p) == {"departments", "destinations", "cash1e14Minute", "purchasesPer10Min",
                 "meaningfulPurchasesPer30Min", "longestDryStretchMinutes",
                 "recoveryMinutesAfterMove", "incomeBySource", "missionsDoneMinute"},
      "passive: the report has its keys")
check(len(p["purchasesPer10Min"]) == 48 and len(p["meaningfulPurchasesPer30Min"]) == 16,
      "passive: a count for every ten minutes and every half hour")

# The active player: London within the eight hours, every destination at least half an hour
# after the one before, every mission done, a few purchases worth making every half hour and
# never more than ten minutes without one.
a = json.load(open(f"{work}/active/pacing.json"))
reached = [d["name"] for d in a["destinations"]]
minutes = [d["minute"] for d in a["destinations"]]
check(reached == ["VILLAGE", "CITY", "METROPOLIS", "NEW_YORK", "LONDON"],
      f"active: travelled through {', '.join(reached)}")
london = dict(zip(reached, minutes)).get("LONDON")
check(london is not None and 360 <= london <= 480, f"active: London at minute {london} (360-480)")
gaps = [b - x for x, b in zip(minutes, minutes[1:])]
check(gaps and min(gaps) >= 30, f"active: minutes between destinations {gaps} (at least 30)")
check(a["missionsDoneMinute"] is not None, f"active: every mission done by minute {a['missionsDoneMinute']}")
rec = a["recoveryMinutesAfterMove"]
check(len(rec) == len(reached) - 1 and all(r is not None and r <= 30 for r in rec),
      f"active: income back within 30 minutes of every move {rec}")
dry = a["longestDryStretchMinutes"]
check(dry <= 10, f"active: at most {dry:.1f} minutes without a purchase worth 1 % of the income (10)")
check(min(a["meaningfulPurchasesPer30Min"]) >= 3,
      f"active: purchases worth 1 % every half hour {a['meaningfulPurchasesPer30Min']} (at least 3)")
shares = a["incomeBySource"]
check(abs(sum(shares.values()) - 1) < 0.01 and shares["investor"] > 0,
      f"active: income shares sum to 1 with the investor's part ({shares})")
sys.exit(1 if failures else 0)
PY
