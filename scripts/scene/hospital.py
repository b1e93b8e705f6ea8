"""The hospital building: departments, counters, admin, paths and inspection areas."""
from common import obj, visual

WALL = "#F4F1EA"
FLOOR = "#D8E2E8"


def objects():
    return [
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
