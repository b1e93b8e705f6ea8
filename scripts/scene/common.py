"""Small builders shared by the scene generators."""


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
