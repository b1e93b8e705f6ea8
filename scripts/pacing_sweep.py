#!/usr/bin/env python3
"""Plays the 8-hour balance run for seeds 1-5 as a passive and an active player and prints every
pacing figure the designer data is tuned to (assets/README.md, "Pacing").
Usage: scripts/pacing_sweep.py path/to/wardly [seeds...]"""
import json, subprocess, sys, tempfile, statistics
from concurrent.futures import ThreadPoolExecutor

wardly = sys.argv[1] if len(sys.argv) > 1 else "build/wardly"
seeds = [int(s) for s in sys.argv[2:]] or [1, 2, 3, 4, 5]
plan = {"DENTIST": 3, "EYE_SPECILIST": 9, "GYNAECOLOGIST": 15, "PEDIATRICS": 22, "ORTHOPEDICS": 33,
        "RADIOLOGY": 45, "NURSING": 58, "SURGEON": 78, "VIROLOGY": 99, "BLOOD_BANK": 120,
        "HOUSE_KEEPING": 150, "DIETARY": 180, "IN_PATIENT": 208, "CASUALTY": 241}
work = tempfile.mkdtemp(prefix="wardly-sweep-")

def run(job):
    seed, player = job
    out = f"{work}/{player}{seed}"
    subprocess.run([wardly, "simulate", "--hours", "8", "--seed", str(seed), "--player", player,
                    "--out", out], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return job, json.load(open(f"{out}/pacing.json")), out

def dry(out, until):
    # longest stretch without a meaningful purchase within the first `until` minutes, from the csv
    import csv
    rows = list(csv.DictReader(open(f"{out}/economy.csv")))
    last, longest = 0.0, 0.0
    for r in rows:
        m = float(r.get("minute") or r.get("time_min") or 0)
        if m > until:
            break
        if float(r.get("meaningful_purchases") or 0) > 0:
            longest = max(longest, m - last)
            last = m
    return max(longest, min(until, float(rows[-1].get("minute") or until)) - last)

jobs = [(s, p) for s in seeds for p in ("passive", "active")]
with ThreadPoolExecutor(2) as ex:
    res = {job: (rep, out) for job, rep, out in ex.map(run, jobs)}

bad = []
def fig(ok, text):
    print(("ok   " if ok else "MISS ") + text)
    if not ok:
        bad.append(text)

londons = {}
for s in seeds:
    p, pout = res[(s, "passive")]
    a, aout = res[(s, "active")]
    c = p["cash1e14Minute"]
    fig(c is not None and 210 <= c <= 270, f"s{s} passive 1e14 at {c}")
    opened = {d["name"]: d["minute"] for d in p["departments"]}
    offs = [f"{n[:4]}{opened.get(n)}/{m}" for n, m in plan.items()
            if opened.get(n) is None or abs(opened[n] - m) > 0.25 * m]
    worst = max(abs((opened.get(n) or 1e9) - m) / m for n, m in plan.items())
    fig(not offs, f"s{s} passive departments within 25% (worst {worst*100:.0f}%) {' '.join(offs)}")
    d6 = dry(pout, 360)
    fig(d6 <= 15, f"s{s} passive dry stretch first 6h {d6:.1f} (report 8h {p['longestDryStretchMinutes']:.1f})")
    dest = {d["name"]: d["minute"] for d in a["destinations"]}
    mins = [d["minute"] for d in a["destinations"]]
    gaps = [round(b - x) for x, b in zip(mins, mins[1:])]
    londons[s] = dest.get("LONDON")
    fig(londons[s] is not None and 360 <= londons[s] <= 480, f"s{s} active London at {londons[s]} dest {[round(m) for m in mins]}")
    fig(gaps and min(gaps) >= 30 and len(mins) == 5, f"s{s} active gaps {gaps}")
    fig(a["longestDryStretchMinutes"] <= 10, f"s{s} active dry stretch {a['longestDryStretchMinutes']:.1f}")
    mp = a["meaningfulPurchasesPer30Min"]
    fig(min(mp) >= 3, f"s{s} active min meaningful/30min {min(mp)} {mp}")
    rec = a["recoveryMinutesAfterMove"]
    fig(all(r is not None and r <= 30 for r in rec) and len(rec) == 4, f"s{s} active recovery {rec}")
    fig(a["missionsDoneMinute"] is not None, f"s{s} active missions done {a['missionsDoneMinute']}")
ls = [v for v in londons.values() if v is not None]
if ls:
    med = statistics.median(ls)
    dev = max(abs(v - med) / med for v in ls)
    fig(dev <= 0.15, f"London median {med} max dev {dev*100:.1f}%")
print(f"{len(bad)} figures missed")
