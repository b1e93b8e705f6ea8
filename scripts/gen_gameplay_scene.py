#!/usr/bin/env python3
"""Writes assets/scenes/gameplay_final_1.json: the state controller, the managers, the screen
holder and the grounds, and the prefabs they use. Each part of the layout lives in
scripts/scene/<part>.py. `--out DIR` writes into DIR/ instead of assets/."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scene"))

import hospital  # noqa: E402
import roads  # noqa: E402
import common  # noqa: E402
import settings_ui  # noqa: E402
import ui  # noqa: E402
from common import obj, visual  # noqa: E402

common.parse_out(__doc__.splitlines()[0])

MANAGERS = ["GameManager", "ParkingManager", "CarSpawner", "HospitalManager", "InspectionAreaManger",
            "GameAudioManager", "FTUEManager", "MissionsManager", "PlayerInputManager", "Autosave"]

# Each part of the layout may give designer fields to the managers it serves.
FIELDS = {}
for part in (hospital, roads, ui, settings_ui):
    FIELDS.update(getattr(part, "manager_fields", dict)())

# A killed game loses at most this much play; purchases are saved once a run of them ends.
FIELDS["Autosave"] = {"periodSeconds": 30, "purchaseQuietSeconds": 2}

# ... and objects to live under them (the hospital-wide inspection areas).
CHILDREN = {}
for part in (hospital, roads, ui, settings_ui):
    CHILDREN.update(getattr(part, "manager_children", dict)())

managers = obj("Managers", children=[obj(m, comps=[{"type": m, **FIELDS.get(m, {})}],
                                         children=CHILDREN.get(m))
                                     for m in MANAGERS])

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

holder = obj("UiHolder", comps=[{"type": "UiHolder", "popupPlaneDistance": 10,
                                 "popupContainer": ui.POPUPS}], children=ui.screens())
ui.configure(controller, managers, holder)

grounds = [obj("Grounds", [0, -0.05, 0], [visual("plane", [70, 0.1, 66], "#A8C98B")])]

scene = {"objects": [controller, managers, holder] + grounds + roads.objects() + hospital.objects()
                        + ui.objects()}
with open(common.asset_path("scenes", "gameplay_final_1.json"), "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
print("gameplay scene written")
