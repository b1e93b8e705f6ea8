#!/usr/bin/env python3
"""Writes the five destination sceneries (assets/scenes/<name>.json): the surroundings drawn
around the hospital, each its own kind of place (farmland and cottages, a town of mid-rise
blocks, a dark-glass metropolis, brownstones and towers on a river, terraces and a clock tower
on the Thames). The hospital's grounds and the street in front stay clear, so the hospital and
its roads are the same everywhere. Deterministic: the same seed gives the same files.
`--out DIR` writes into DIR/scenes/ instead of assets/scenes/."""
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scene"))

import common  # noqa: E402

# What must stay clear: the grounds, the street in front (cars drive it out to x = +-62) and the
# side street the cars turn into.
CLEAR = [(-37, 37, -33, 37),      # x0, x1, z0, z1: the grounds
         (-75, 75, -31.5, -20.5),  # the street and its kerb
         (20, 31, -47, -20)]       # the side street


# The camera looks along (-x, +z): what stands where x - z is large is between it and the
# hospital, so it stays low there.
NEAR_CAMERA = 36
LOW = 6


def clear_of_hospital(x, z, w, d):
    for x0, x1, z0, z1 in CLEAR:
        if x + w / 2 > x0 and x - w / 2 < x1 and z + d / 2 > z0 and z - d / 2 < z1:
            return False
    return True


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


def r2(v):
    return round(v, 2)


class Place:
    """Collects one scenery's objects; boxes and trees land only where the hospital is clear."""

    def __init__(self, name, seed, ground):
        self.name = name
        self.rnd = random.Random(seed)
        self.objects = [obj("Ground_" + name, [0, -0.06, 0],
                            [visual("plane", [260, 0.1, 260], ground)])]
        self.count = 0

    def _name(self, kind):
        self.count += 1
        return "%s_%d" % (kind, self.count)

    def flat(self, kind, x, z, w, d, color, y=0.0):
        # Laid on the ground (fields, roads, water): under the buildings, above the ground.
        self.objects.append(obj(self._name(kind), [r2(x), -0.06, r2(z)],
                                [visual("plane", [r2(w), r2(0.1 + y), r2(d)], color)]))

    def box(self, kind, x, z, w, h, d, color, y=0.0, roof=None):
        if not clear_of_hospital(x, z, w, d):
            return False
        if x - z > NEAR_CAMERA:
            h = min(h, LOW)  # between the camera and the hospital: kept low, never in the way
        self.objects.append(obj(self._name(kind), [r2(x), r2(y), r2(z)],
                                [visual("box", [r2(w), r2(h), r2(d)], color)]))
        if roof:
            self.objects.append(obj(self._name(kind + "Roof"), [r2(x), r2(y + h), r2(z)],
                                    [visual("box", [r2(w * 0.8), r2(min(w, d) * 0.3), r2(d * 0.8)],
                                            roof)]))
        return True

    def tree(self, x, z, h, color):
        if not clear_of_hospital(x, z, h * 0.5, h * 0.5):
            return False
        self.objects.append(obj(self._name("Tree"), [r2(x), 0, r2(z)],
                                [visual("cylinder", [r2(h * 0.45), r2(h), r2(h * 0.45)], color)]))
        return True

    def sign(self, x, z, text, color="#F2C14E"):
        self.objects.append(obj("Sign_" + self.name, [x, 0, z],
                                [visual("marker", [1, 3, 1], color, text)]))

    def scatter(self, n, area, make):
        """`make(x, z)` at up to n random points of the area (x0, x1, z0, z1)."""
        placed = tries = 0
        while placed < n and tries < n * 40:
            tries += 1
            x = self.rnd.uniform(area[0], area[1])
            z = self.rnd.uniform(area[2], area[3])
            if make(x, z):
                placed += 1

    def doc(self):
        return {"objects": self.objects}


# The bands around the hospital a player sees from the usual view, and the far country.
BEHIND = (-70, 70, 38, 80)
LEFT = (-90, -38, -20, 40)
RIGHT = (38, 90, -20, 40)
FRONT = (-90, 90, -90, -34)
FAR = (-125, 125, -125, 125)


def village():
    p = Place("Village", 11, "#8DBB5E")
    # Fields behind the hospital, in strips of crops.
    crops = ["#D8C56A", "#A9C45A", "#C9A65A", "#B7D17A"]
    for i, x in enumerate(range(-64, 64, 16)):
        p.flat("Field", x + 8, 58, 14, 36, crops[i % len(crops)], 0.01)
        for row in range(6):
            p.flat("Furrow", x + 8, 42 + row * 6, 13, 0.6, "#9C8050", 0.02)
    for x in range(-64, 66, 4):
        p.box("Fence", x, 39, 3.6, 0.7, 0.2, "#F4F1E8")
    p.box("Barn", 52, 60, 10, 6, 8, "#B5452F", roof="#6E2A1E")
    p.box("Silo", 60, 52, 3, 9, 3, "#D9D4C7")
    p.flat("Pond", -58, 14, 14, 10, "#6FB3D9", 0.01)
    cottages = ["#F0E2C0", "#E7CFA0", "#F5EBDD", "#DDBB95"]
    roofs = ["#A0493A", "#8C4A3C", "#7A5236"]

    def cottage(x, z):
        return p.box("Cottage", x, z, p.rnd.uniform(4, 6), p.rnd.uniform(2.5, 3.5),
                     p.rnd.uniform(4, 6), p.rnd.choice(cottages), roof=p.rnd.choice(roofs))
    for area in (LEFT, RIGHT, FRONT):
        p.scatter(7, area, cottage)
    greens = ["#3E7D3A", "#4F8F43", "#2F6B35", "#5A9A48"]
    for area, n in ((LEFT, 26), (RIGHT, 26), (FRONT, 30), (BEHIND, 10), (FAR, 60)):
        p.scatter(n, area, lambda x, z: p.tree(x, z, p.rnd.uniform(2.5, 4.5), p.rnd.choice(greens)))
    p.sign(0, 40, "Welcome to the Village")
    return p


def city():
    p = Place("City", 12, "#A3B59A")
    asphalt, kerb = "#7E858C", "#C9CCCF"
    # A street grid behind and beside the hospital, blocks of offices and flats in between.
    for z in (44, 66):
        p.flat("Avenue", 0, z, 150, 5, asphalt, 0.01)
    for x in (-54, -18, 18, 54):
        p.flat("CrossStreet", x, 60, 5, 44, asphalt, 0.01)
    for x in (-78, 78):
        p.flat("SideAvenue", x, 0, 5, 150, asphalt, 0.01)
    walls = ["#C9CED6", "#A7B4C2", "#E3D5C6", "#D6C2A8", "#B8C4BE"]

    def block(x, z):
        w, d = p.rnd.uniform(6, 10), p.rnd.uniform(6, 10)
        return p.box("Block", x, z, w, p.rnd.uniform(6, 15), d, p.rnd.choice(walls),
                     roof="#5E6B7A")
    for cx in (-36, 0, 36):
        p.flat("Pavement", cx, 55, 30, 16, kerb, 0.015)
        p.scatter(3, (cx - 12, cx + 12, 49, 61), block)
    p.flat("Park", 60, 20, 30, 30, "#7FB069", 0.015)
    for _ in range(10):
        p.tree(p.rnd.uniform(48, 72), p.rnd.uniform(8, 32), p.rnd.uniform(2.5, 4), "#3F7F3B")
    for area, n in ((LEFT, 10), (FRONT, 14), (FAR, 45)):
        p.scatter(n, area, block)
    for area, n in ((LEFT, 8), (FRONT, 8)):
        p.scatter(n, area, lambda x, z: p.tree(x, z, p.rnd.uniform(2.5, 3.5), "#4F8F43"))
    p.sign(0, 40, "Welcome to the City")
    return p


def metropolis():
    p = Place("Metropolis", 13, "#5E6970")
    p.flat("Highway", 0, 46, 190, 9, "#3C4248", 0.01)
    for x in range(-90, 95, 10):
        p.flat("LaneMark", x, 46, 4, 0.4, "#F2D16B", 0.02)
    glass = ["#5B7FA6", "#4E6E8E", "#8FB3C9", "#3F5A78", "#6A8FB0"]

    def tower(x, z, lo=18, hi=42):
        w = p.rnd.uniform(7, 11)
        return p.box("Tower", x, z, w, p.rnd.uniform(lo, hi), w, p.rnd.choice(glass), roof="#2E3A46")
    p.scatter(16, (-80, 80, 54, 84), tower)
    p.scatter(9, LEFT, tower)
    p.scatter(9, RIGHT, tower)
    p.scatter(12, FRONT, lambda x, z: tower(x, z, 14, 30))
    p.scatter(40, FAR, tower)
    p.box("Needle", 44, 64, 3, 58, 3, "#B9C4CF")
    p.flat("Plaza", -58, 12, 22, 22, "#8A949C", 0.015)
    for x, z in ((-64, 6), (-52, 6), (-64, 18), (-52, 18)):
        p.tree(x, z, 3, "#3E7A52")
    p.sign(0, 40, "Welcome to the Metropolis", "#7FD1F2")
    return p


def new_york():
    p = Place("NewYork", 14, "#7D857F")
    p.flat("River", 0, 72, 260, 26, "#3F6F99", 0.01)
    p.flat("Quay", 0, 58, 260, 2, "#B9B2A4", 0.015)
    p.flat("Avenue", 0, 46, 150, 5, "#676B70", 0.01)
    brick = ["#9A5B45", "#8A4E3C", "#B07A5E", "#7F5546"]

    def brownstone(x, z):
        return p.box("Brownstone", x, z, p.rnd.uniform(5, 7), p.rnd.uniform(8, 13),
                     p.rnd.uniform(6, 8), p.rnd.choice(brick), roof="#4A3A34")

    def skyscraper(x, z):
        w = p.rnd.uniform(7, 10)
        return p.box("Skyscraper", x, z, w, p.rnd.uniform(24, 46), w,
                     p.rnd.choice(["#B8A99A", "#9C8B7A", "#C2B8A3", "#7D8A96"]), roof="#5A5F66")
    for x in range(-66, 70, 8):
        brownstone(x, 52)
    p.scatter(10, LEFT, skyscraper)
    p.scatter(10, RIGHT, skyscraper)
    p.scatter(14, FRONT, brownstone)
    p.scatter(30, (-125, 125, -125, -34), skyscraper)
    # The tower with its spire, and the statue on her island across the water.
    p.box("SpireTower", -40, 88, 10, 52, 10, "#A89C8E")
    p.box("SpireTop", -40, 88, 5, 10, 5, "#C9BFB2", y=52)
    p.box("Spire", -40, 88, 1, 10, 1, "#D8D2C8", y=62)
    p.flat("Island", 40, 76, 12, 10, "#7FA06A", 0.02)
    p.box("Pedestal", 40, 76, 3, 3, 3, "#A8B5A0")
    p.box("Statue", 40, 76, 1.4, 7, 1.4, "#6FB59A", y=3)
    p.box("Torch", 40.8, 76, 0.4, 1.5, 0.4, "#F2C14E", y=10)
    for i, x in enumerate(range(-60, 64, 12)):
        p.box("Taxi", x, 45.2, 1.9, 0.9, 1.0, "#F2C200")
    p.sign(0, 40, "Welcome to New York", "#F2C200")
    return p


def london():
    p = Place("London", 15, "#7FA07A")
    p.flat("Thames", 0, 70, 260, 22, "#5E7F8F", 0.01)
    p.flat("Embankment", 0, 57.5, 260, 3, "#B7AE9C", 0.015)
    p.flat("Road", 0, 46, 150, 5, "#6C7074", 0.01)
    p.box("Bridge", 20, 70, 8, 1.2, 24, "#8D8A84")
    for z in (60, 80):
        p.box("BridgeTower", 20, z, 9, 12, 5, "#B9A98A", roof="#5B6B78")
    # The clock tower by the river, the long hall beside it.
    p.box("ClockTower", -30, 60, 5, 30, 5, "#C9A96E")
    p.box("ClockFace", -30, 57.4, 3, 3, 0.3, "#F5F0E1", y=24)
    p.box("ClockSpire", -30, 60, 3, 6, 3, "#5E6A5E", y=30)
    p.box("Hall", -52, 60, 34, 9, 6, "#C2A676", roof="#6C6A5A")
    terrace = ["#A0645A", "#C4B49A", "#B07060", "#D2C3A8", "#8E9AAF"]
    for x in range(-70, 72, 6):
        if -36 <= x <= -24:
            continue
        p.box("Terrace", x, 51, 5.6, p.rnd.uniform(6, 9), 5, p.rnd.choice(terrace), roof="#3F3A44")
    for x in range(-60, 64, 15):
        p.box("Bus", x, 46.2, 4.5, 1.9, 1.5, "#C8102E")
    for x, z in ((-44, 40), (44, 40), (-60, 20), (60, -10)):
        p.box("PhoneBox", x, z, 1, 2.4, 1, "#D0202A")

    def house(x, z):
        return p.box("House", x, z, p.rnd.uniform(5, 8), p.rnd.uniform(5, 9), p.rnd.uniform(5, 8),
                     p.rnd.choice(terrace), roof="#3F3A44")
    for area, n in ((LEFT, 10), (RIGHT, 10), (FRONT, 14), (FAR, 45)):
        p.scatter(n, area, house)
    p.flat("Park", 62, 10, 26, 26, "#6F9A5E", 0.015)
    for _ in range(10):
        p.tree(p.rnd.uniform(51, 73), p.rnd.uniform(-1, 21), p.rnd.uniform(3, 5), "#3C6E3A")
    p.sign(0, 40, "Welcome to London", "#D0202A")
    return p


PLACES = {"village.json": village, "city.json": city, "metropolis.json": metropolis,
          "newyork.json": new_york, "london.json": london}

common.parse_out(__doc__.splitlines()[0])
for file_name, build in PLACES.items():
    with open(common.asset_path("scenes", file_name), "w") as f:
        json.dump(build().doc(), f, indent=1)
        f.write("\n")
print("sceneries written")
