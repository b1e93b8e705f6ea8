#!/usr/bin/env python3
"""Writes assets/scenes/gameplay_final_1.json: the managers, the screen holder and the hospital
grounds (building, lot, road). Rerun after editing the layout tables below."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "gameplay_final_1.json")

def visual(shape, size, color, label=""):
    v = {"type": "Visual", "shape": shape, "size": size, "color": color}
    if label:
        v["label"] = label
    return v

def obj(name, pos=None, comps=None, children=None, active=True, rot=None):
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    if rot is not None:
        o["rotation"] = rot
    if not active:
        o["active"] = False
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o

managers = obj("Managers", children=[
    obj("GameManager", comps=[{"type": "GameManager"}]),
    obj("ParkingManager", comps=[{"type": "ParkingManager"}]),
    obj("CarSpawner", comps=[{"type": "CarSpawner"}]),
    obj("HospitalManager", comps=[{"type": "HospitalManager"}]),
    obj("InspectionAreaManger", comps=[{"type": "InspectionAreaManger"}]),
    obj("GameAudioManager", comps=[{"type": "GameAudioManager"}]),
    obj("FTUEManager", comps=[{"type": "FTUEManager"}]),
    obj("MissionsManager", comps=[{"type": "MissionsManager"}]),
    obj("PlayerInputManager", comps=[{"type": "PlayerInputManager"}]),
])

controller = obj("StateController", comps=[{
    "type": "StateController",
    "playerInputManager": "Managers/PlayerInputManager",
    "gameManager": "Managers/GameManager",
    "carSpawner": "Managers/CarSpawner",
    "parkingManager": "Managers/ParkingManager",
    "hospitalManager": "Managers/HospitalManager",
    "uiHolder": "UiHolder",
    "inspectionAreaMgr": "Managers/InspectionAreaManger",
    "gameAudioManager": "Managers/GameAudioManager",
    "ftueManager": "Managers/FTUEManager",
    "missionManager": "Managers/MissionsManager",
}])

ui = obj("UiHolder", comps=[{"type": "UiHolder", "popupPlaneDistance": 10,
                             "popupContainer": {"GENERIC_POPUP": "PopupGeneric"}}], children=[
    obj("UiUtilities", comps=[{"type": "UiUtilities", "uiType": "Utilities"}]),
    obj("PlayerScoreHeader", comps=[{"type": "UiPlayerIncomeTab", "uiType": "Player_Score_Header"}]),
    obj("HUD", active=False, comps=[{"type": "UiCoreHolder", "uiType": "HUD"}]),
    obj("FTUE", active=False, comps=[{"type": "UiCoreHolder", "uiType": "FTUE"}]),
])

# Hospital grounds: the building north of the lot, the road along the south edge.
WALL = "#F4F1EA"
FLOOR = "#D8E2E8"
grounds = [
    obj("Grounds", [0, -0.05, 0], [visual("plane", [70, 0.1, 66], "#A8C98B")]),
    obj("Road", [0, 0, -26], [visual("road", [120, 0.05, 7], "#5B5F66")]),
    obj("RoadLine", [0, 0.03, -26], [visual("plane", [120, 0.02, 0.25], "#F2F2F2")]),
    obj("ParkingLot", [0, 0, -11], [visual("plane", [34, 0.04, 16], "#8A8F96", "Parking")]),
    obj("Gate", [0, 0, -2.5], [visual("box", [6, 0.3, 0.6], "#C8C8C8", "Gate")]),
    obj("HospitalBuilding", [0, 0, 14], [], [
        obj("Floor", [0, 0, 0], [visual("plane", [44, 0.08, 22], FLOOR)]),
        obj("WallNorth", [0, 0, 11], [visual("box", [44, 3.2, 0.4], WALL)]),
        obj("WallWest", [-22, 0, 0], [visual("box", [0.4, 3.2, 22], WALL)]),
        obj("WallEast", [22, 0, 0], [visual("box", [0.4, 3.2, 22], WALL)]),
        obj("Reception", [0, 0, -8], [visual("box", [8, 1.1, 1.6], "#4FA3C7", "Reception")]),
        obj("Pharmacy", [14, 0, -8], [visual("box", [5, 1.1, 1.6], "#6BBF8A", "Pharmacy")]),
        obj("Admin", [-15, 0, -8], [visual("box", [6, 2.2, 3], "#E0B84C", "Admin")]),
        obj("Sign", [0, 0, 11.5], [visual("box", [10, 1.2, 0.3], "#D94F4F", "WARDLY HOSPITAL")]),
    ]),
]

scene = {"objects": [controller, managers, ui] + grounds}
with open(OUT, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
print("gameplay scene written")
