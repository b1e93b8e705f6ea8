#!/usr/bin/env python3
"""Writes the five destination sceneries (assets/scenes/<name>.json): the surroundings drawn
around the hospital. Deterministic: the same seed gives the same files. `--out DIR` writes into
DIR/scenes/ instead of assets/scenes/."""
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scene"))

import common  # noqa: E402

# Keep clear of the hospital grounds: x in [-34, 34], z in [-30, 34].
def outside_grounds(x, z):
    return not (-36 <= x <= 36 and -32 <= z <= 36)

def visual(shape, size, color, label=""):
    v = {"type": "Visual", "shape": shape, "size": size, "color": color}
    if label:
        v["label"] = label
    return v

def obj(name, pos, comps, rot=None):
    o = {"name": name, "position": pos, "components": comps}
    if rot:
        o["rotation"] = rot
    return o

STYLES = {
    "Village": dict(ground="#7FB069", tree=0.55, houses=(2, 4), colors=["#E8D8B0", "#D9A066", "#C97B63"], roof="#8C4A3C", seed=11, count=70),
    "City": dict(ground="#9DB58A", tree=0.3, houses=(5, 12), colors=["#C9CED6", "#A7B4C2", "#E3D5C6"], roof="#5E6B7A", seed=12, count=80),
    "Metropolis": dict(ground="#8FA3A0", tree=0.15, houses=(10, 24), colors=["#9AA8B8", "#7C8DA3", "#B9C4CF"], roof="#4B5563", seed=13, count=90),
    "NewYork": dict(ground="#8C9B95", tree=0.1, houses=(14, 34), colors=["#B08D6E", "#9C8B7A", "#C2B8A3", "#7D8A96"], roof="#3F4650", seed=14, count=95),
    "London": dict(ground="#86A37A", tree=0.2, houses=(6, 16), colors=["#A9746E", "#C8B6A6", "#8E9AAF", "#B5838D"], roof="#40394A", seed=15, count=90),
}

def scene(name, st):
    rnd = random.Random(st["seed"])
    objects = [obj("Ground_" + name, [0, -0.06, 0], [visual("plane", [240, 0.1, 240], st["ground"])])]
    placed = 0
    tries = 0
    while placed < st["count"] and tries < 5000:
        tries += 1
        x = rnd.uniform(-110, 110)
        z = rnd.uniform(-110, 110)
        if not outside_grounds(x, z):
            continue
        if rnd.random() < st["tree"]:
            h = rnd.uniform(2.0, 4.0)
            objects.append(obj(f"Tree_{placed}", [round(x, 2), 0, round(z, 2)], [
                visual("cylinder", [round(h * 0.45, 2), round(h, 2), round(h * 0.45, 2)], rnd.choice(["#3E7D3A", "#4F8F43", "#2F6B35"]))]))
        else:
            w = rnd.uniform(5, 9)
            d = rnd.uniform(5, 9)
            h = rnd.uniform(*st["houses"])
            objects.append(obj(f"Building_{placed}", [round(x, 2), 0, round(z, 2)], [
                visual("box", [round(w, 2), round(h, 2), round(d, 2)], rnd.choice(st["colors"]))]))
        placed += 1
    objects.append(obj("Sign_" + name, [40, 0, -40], [visual("marker", [1, 3, 1], "#F2C14E", "Welcome to " + name)]))
    return {"objects": objects}

FILES = {"Village": "village.json", "City": "city.json", "Metropolis": "metropolis.json", "NewYork": "newyork.json", "London": "london.json"}

common.parse_out(__doc__.splitlines()[0])
for name, st in STYLES.items():
    with open(common.asset_path("scenes", FILES[name]), "w") as f:
        json.dump(scene(name, st), f, indent=1)
        f.write("\n")
print("sceneries written")
