"""Small builders shared by the scene generators."""
import argparse
import os

# The assets folder the generators write into: the checked-in one unless --out names another
# (the tests regenerate into a temporary folder and compare).
ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def parse_out(description):
    """Reads --out DIR from the command line and makes it the folder written into."""
    global ASSETS
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", metavar="DIR", help="assets folder to write into (default: assets/)")
    args = parser.parse_args()
    if args.out:
        ASSETS = os.path.abspath(args.out)


def asset_path(*parts):
    """A file under the assets folder being written, its folder created."""
    path = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def visual(shape, size, color, label=""):
    v = {"type": "Visual", "shape": shape, "size": size, "color": color}
    if label:
        v["label"] = label
    return v


def obj(name, pos=None, comps=None, children=None, active=True, rot=None, prefab=None, overrides=None):
    o = {"name": name}
    if prefab:
        o["prefab"] = prefab
    if pos is not None:
        o["position"] = pos
    if rot is not None:
        o["rotation"] = rot
    if not active:
        o["active"] = False
    if comps is not None or not prefab:
        o["components"] = comps or []
    if children:
        o["children"] = children
    if overrides:
        o["overrides"] = overrides
    return o
