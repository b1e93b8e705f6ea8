"""Roads, the parking lot, the gate and the vehicles' paths."""
from common import obj, visual


def objects():
    return [
        obj("Road", [0, 0, -26], [visual("road", [120, 0.05, 7], "#5B5F66")]),
        obj("RoadLine", [0, 0.03, -26], [visual("plane", [120, 0.02, 0.25], "#F2F2F2")]),
        obj("ParkingLot", [0, 0, -11], [visual("plane", [34, 0.04, 16], "#8A8F96", "Parking")]),
        obj("Gate", [0, 0, -2.5], [visual("box", [6, 0.3, 0.6], "#C8C8C8", "Gate")]),
    ]
