"""The hospital building: clinics, reception, pharmacy, admin, gate, walking route and inspection
areas, and the people's templates (patients, doctors, cashiers).

Layout (world units; the camera looks along -x, +z, so +z is "up" the screen and -x "left"):
the gate is at the origin, facing the parking lot to the south. The entrance hall spans
x -7..7, z 0.5..23: reception along its east side with four lines running west, the pharmacy in
its north-east corner with one line running south. A corridor runs west from the hall
(z 14..23, walking lane z = 18.5) with eight clinics on each side, 7 wide and 8 deep: the north
row (z 23..31) faces south onto it, the south row (z 6..14) faces north. Clinics in catalogue
order alternate north and south from the hall outwards, so the first ones are nearest the
reception.

Every clinic is one instance of the ClinicRoom prefab, written in the room's own frame with its
door wall at local z = -4 and the corridor lane at local z = -8.5; south rooms are turned 180
degrees. The lobby aisle is offset along world x, so turned rooms flip its sign, and the
inspection rectangle is given in world axes, so they flip that too.
"""
import json

import common
from common import obj, visual


WALL = "#F4F1EA"
HALL_FLOOR = "#E3EAF0"
CORRIDOR_FLOOR = "#CFD8DC"
WALL_H = 0.9

LANE_Z = 18.5
FORECOURT_Z = -1.5
NORTH_Z, SOUTH_Z = 27.0, 10.0
ROOM_W = 7.0

# Catalogue order: (type, clinic kind, floor tint). Treatment time t0 = 10 + 4j s falling to t0/3.
CLINICS = [
    ("ENT", "ENTDepartment", "#DCEDC8"),
    ("DENTIST", "DentistDepartment", "#E1F5FE"),
    ("EYE_SPECILIST", "EyeDepartment", "#FFF9C4"),
    ("GYNAECOLOGIST", "GynecologyDepartment", "#FCE4EC"),
    ("PEDIATRICS", "PadiatricsDepartment", "#FFE0B2"),
    ("ORTHOPEDICS", "OrthopedicsDepartment", "#D7CCC8"),
    ("RADIOLOGY", "RadiologyDepartment", "#E8EAF6"),
    ("NURSING", "NursingDepartment", "#F1F8E9"),
    ("SURGEON", "SurgeryDepartment", "#E0F2F1"),
    ("VIROLOGY", "VirologyDepartment", "#F3E5F5"),
    ("BLOOD_BANK", "BloodBankDepartment", "#FFEBEE"),
    ("HOUSE_KEEPING", "HouseKeepingDepartment", "#ECEFF1"),
    ("DIETARY", "DietaryDepartment", "#FFF3E0"),
    ("IN_PATIENT", "InPatientDepartment", "#E3F2FD"),
    ("CASUALTY", "CasualityDeaprtment", "#FFCDD2"),
    ("STERILIZATION", "AmbulanceDepartment", "#E0F7FA"),
]
TITLES = {"ENT": "ENT", "DENTIST": "Dentist", "EYE_SPECILIST": "Eye", "GYNAECOLOGIST": "Gynaecology",
          "PEDIATRICS": "Pediatrics", "ORTHOPEDICS": "Orthopedics", "RADIOLOGY": "Radiology",
          "NURSING": "Nursing", "SURGEON": "Surgery", "VIROLOGY": "Virology",
          "BLOOD_BANK": "Blood Bank", "HOUSE_KEEPING": "Housekeeping", "DIETARY": "Dietary",
          "IN_PATIENT": "In-Patient", "CASUALTY": "Casualty", "STERILIZATION": "Sterilization"}
LAYING = {"SURGEON", "IN_PATIENT", "CASUALTY", "RADIOLOGY"}

# Reception: four cashier places along the east of the hall, lines running west (-x).
LINE_Z = [4.0, 5.5, 7.0, 8.5]
CASHIER_X, FRONT_X = 5.6, 4.3

ROOT = "HospitalBuilding"


def p(*parts):
    return "/".join((ROOT,) + parts)


def room_name(t):
    return "Room_" + t


def room_place(j):
    """Centre, rotation and side of clinic j."""
    k = j // 2
    cx = -7.0 - ROOM_W / 2 - ROOM_W * k
    north = j % 2 == 0
    return [cx, 0, NORTH_Z if north else SOUTH_Z], [0, 0 if north else 180, 0], north


# ---- prefabs ----

SEAT_X = [-2.2, 0.0, 2.2]
DOOR_X = 2.7
CHAIR_X = 2.05
LOBBY_X = [-3.0, -1.4, 0.2]  # seat columns; each one's aisle is 1.2 further along +x
LOBBY_Z = [-5.2, -6.0, -6.8, -7.6]
LOCAL_LANE = -8.5


def seat(i):
    return obj("Seat%d" % i, [SEAT_X[i], 0, 1.2], [{
        "type": "DepartmentDoctorSeat", "doctorPosTransform": "./DoctorPos",
        "patientPosTransform": "./PatientPos", "isDoctorStanding": False, "overrideYAxis": False,
        "patientActionDuringTreatment": "SITTING", "unhideObjects": ["./Lamp"]}], [
        obj("DoctorPos", [0, 0, 1.0], rot=[0, 180, 0]),
        obj("PatientPos", [0, 0, -0.75]),
        obj("Desk", [0, 0, 0.2], [visual("box", [1.1, 0.7, 0.5], "#8D6E63")]),
        obj("DoctorChair", [0, 0, 1.25], [visual("box", [0.5, 0.45, 0.5], "#546E7A")]),
        obj("Furniture", [0, 0, -0.75], [visual("box", [0.5, 0.45, 0.5], "#78909C")]),
        obj("Lamp", [0.4, 0.7, 0.2], [visual("box", [0.15, 0.3, 0.15], "#FFEE58")], active=False),
    ])


def lobby_group(g):
    seats = []
    for j, z in enumerate(LOBBY_Z):
        seats.append(obj("Seat%d" % j, [0, 0, z], rot=[0, 180, 0]))
        seats.append(obj("Bench%d" % j, [0, 0, z], [visual("box", [0.5, 0.45, 0.5], "#7986CB")]))
    return obj("Group%d" % g, [LOBBY_X[g], 0, 0], [{
        "type": "WaitingLobbySeats", "seats": ["./Seat%d" % j for j in range(len(LOBBY_Z))]}],
        seats, active=(g == 0))


DECOR = [("#66BB6A", [0.45, 0.9, 0.45]), ("#8D6E63", [0.8, 1.1, 0.35]), ("#42A5F5", [0.5, 0.6, 0.4]),
         ("#66BB6A", [0.45, 1.0, 0.45]), ("#B0BEC5", [0.9, 1.2, 0.35]), ("#FFA726", [0.4, 0.5, 0.4]),
         ("#AB47BC", [0.6, 0.8, 0.35])]


def department_fields():
    return {
        "type": "Department", "isDiagnosisCabin": True, "uiType": "Hospital_Department",
        "reduceWorkTimeByPercent": 4, "maxCanReduceWorkTimeByPercent": 100,
        "entryPointTrans": "./Entry",
        "pathTowardsDoor": ["./DoorPath0", "./DoorPath1", "./DoorPath2"],
        "pathTowardsChairNearCabin": ["./ChairPath0", "./ChairPath1"],
        "upgradeUnlockList": [["./Decor%d" % n] for n in range(1, 8)],
        "departmentDoctorSeats": ["./Seats/Seat%d" % i for i in range(3)],
        "waitingLobby": {"waitingLobbySeats": ["./Lobby/Group%d" % g for g in range(3)],
                         "patientSeatPathOffset": 1.2},
        "inspectionBase": {"startPoint": [-2.5, 0, -9.5], "endPoint": [2.5, 0, -7.5]},
        "deaprtmentDoorAnim": "./Door", "doorOpenDistance": 2,
        "patientConsultPoint": "./Consult", "cabinOutsideWaitingPosition": "./ChairPlace",
        "waitingChair": "./WaitingChair",
    }


def clinic_room():
    # The tap box covers the whole room; it only answers while the clinic is unlocked.
    tap = {"type": "TapCollider", "center": [0, 1.2, 0], "size": [7.0, 2.4, 8.0]}
    department = obj("Department", [0, 0, 0], [department_fields(), tap], [
        obj("Seats", [0, 0, 0], [], [seat(i) for i in range(3)]),
        obj("Lobby", [0, 0, 0], [], [lobby_group(g) for g in range(3)]),
        obj("Consult", [DOOR_X, 0, -3.2], rot=[0, 180, 0]),
        obj("DoorPath0", [DOOR_X, 0, LOCAL_LANE]),
        obj("DoorPath1", [DOOR_X, 0, -4.6]),
        obj("DoorPath2", [DOOR_X, 0, -4.0]),
        obj("Door", [DOOR_X, 0, -4.0], [{"type": "EntityAnimator"},
                                        visual("box", [0.9, 0.95, 0.08], "#A1887F")]),
        obj("Entry", [0, 0, LOCAL_LANE]),
        obj("ChairPath0", [CHAIR_X, 0, -5.4]),
        obj("ChairPath1", [CHAIR_X, 0, LOCAL_LANE]),
        obj("ChairPlace", [CHAIR_X, 0, -4.6], rot=[0, 180, 0]),
        obj("WaitingChair", [CHAIR_X, 0, -4.6], [visual("box", [0.5, 0.45, 0.5], "#5C6BC0")],
            active=False),
    ] + [obj("Decor%d" % n, [-3.0 + 0.95 * (n - 1), 0, 3.55], [visual("box", size, color)],
             active=False) for n, (color, size) in enumerate(DECOR, 1)], active=False)
    return obj("ClinicRoom", [0, 0, 0], [], [
        obj("Floor", [0, 0.06, 0], [visual("plane", [7.0, 0.04, 8.0], "#DCEDC8")]),
        obj("WallBack", [0, 0, 4.0], [visual("box", [7.0, WALL_H, 0.15], WALL)]),
        obj("WallLeft", [-3.5, 0, 0], [visual("box", [0.15, WALL_H, 8.0], WALL)]),
        obj("WallRight", [3.5, 0, 0], [visual("box", [0.15, WALL_H, 8.0], WALL)]),
        obj("WallFront", [-0.6, 0, -4.0], [visual("box", [5.8, WALL_H, 0.15], WALL)]),
        obj("WallFrontEnd", [3.35, 0, -4.0], [visual("box", [0.3, WALL_H, 0.15], WALL)]),
        obj("Sign", [-1.5, WALL_H, -4.1], [visual("box", [2.6, 0.45, 0.1], "#37474F", "Clinic")]),
        obj("OpenLight", [DOOR_X, 1.05, -4.1], [visual("box", [0.3, 0.2, 0.1], "#43A047")],
            active=False),
        obj("Closed", [0, 0, 0], [visual("box", [6.8, 0.35, 7.8], "#9AA0A6", "Coming soon")]),
        department,
    ])


def person(name, comps, size, color, children=()):
    return obj(name, [0, 0, 0], [visual("figure", size, color)] + comps, list(children))


def progress_bar():
    return obj("Progress", [0, 2.1, 0], [{"type": "WorkProgressBar"},
                                         visual("box", [0.9, 0.1, 0.1], "#43A047")])


PATIENT_LOOKS = [([0.50, 1.55, 0.50], "A"), ([0.55, 1.45, 0.55], "B"), ([0.45, 1.65, 0.45], "C"),
                 ([0.60, 1.50, 0.60], "D"), ([0.40, 1.20, 0.40], "E"), ([0.50, 1.70, 0.50], "F"),
                 ([0.55, 1.60, 0.50], "G"), ([0.45, 1.35, 0.45], "H")]


def patient(size, letter):
    return person("Patient_" + letter, [
        {"type": "HumanPatient"}, {"type": "EntityAnimator"},
        {"type": "PatientExpressionBox", "expressionDialogBox": "./Bubble"}], size, "#6FA8DC", [
        obj("Bubble", [0, size[1] + 0.45, 0], [visual("box", [0.45, 0.32, 0.1], "#FFFFFF")],
            active=False)])


def prefabs():
    out = {"ClinicRoom": clinic_room()}
    for size, letter in PATIENT_LOOKS:
        out["Patient_" + letter] = patient(size, letter)
    out["Doctor"] = person("Doctor", [{"type": "GeneralDoctor"}, {"type": "EntityAnimator"}],
                           [0.5, 1.6, 0.5], "#FAFAFA", [progress_bar()])
    out["Cashier"] = person("Cashier", [{"type": "Cashier"}, {"type": "EntityAnimator"}],
                            [0.5, 1.6, 0.5], "#4A78C2", [progress_bar()])
    out["InvestorGuy"] = obj("InvestorGuy", [0, 0, 0], [
        {"type": "InvestorGuy"}, visual("figure", [0.6, 1.8, 0.6], "#263A5A", "Investor: tap me!")], [
        obj("Briefcase", [0.35, 0.55, 0], [visual("box", [0.22, 0.3, 0.4], "#8D5B2E")]),
        obj("Hat", [0, 1.85, 0], [visual("cylinder", [0.55, 0.25, 0.55], "#1B1B1B")])])
    return out


def write_prefabs():
    for name, doc in prefabs().items():
        with open(common.asset_path("prefabs", name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


# ---- the building ----

def clinic(j):
    t, kind, tint = CLINICS[j]
    pos, rot, north = room_place(j)
    t0 = 10 + 4 * j
    fields = {"clinicKind": kind, "departmentType": t, "initialWorkTime": t0,
              "minWorkTime": round(t0 / 3, 2)}
    if not north:
        fields["waitingLobby"] = {"patientSeatPathOffset": -1.2}
        fields["inspectionBase"] = {"startPoint": [-2.5, 0, 7.5], "endPoint": [2.5, 0, 9.5]}
    overrides = [
        {"path": "Department", "components": {"Department": fields}},
        {"path": "Floor", "components": {"Visual": {"color": tint}}},
        {"path": "Sign", "components": {"Visual": {"label": TITLES[t]}}},
    ]
    if t in LAYING:
        for i in range(3):
            s = "Department/Seats/Seat%d" % i
            overrides += [
                {"path": s, "components": {"DepartmentDoctorSeat": {"patientActionDuringTreatment": "LAYING"}}},
                {"path": s + "/PatientPos", "position": [0, 0.5, -1.35]},
                {"path": s + "/Furniture", "position": [0, 0, -1.35],
                 "components": {"Visual": {"size": [0.9, 0.5, 1.7], "color": "#ECEFF1"}}},
            ]
    return obj(room_name(t), pos, rot=rot, prefab="ClinicRoom", overrides=overrides)


def box(name, pos, size, color, label=""):
    return obj(name, pos, [visual("box", size, color, label)])


def shell():
    """Floors and walls of the hall and the corridor (the clinics bring their own)."""
    west = -7.0 - ROOM_W * 8
    corridor_len = -7.0 - west
    return obj("Shell", [0, 0, 0], [], [
        obj("HallFloor", [0, 0.04, 11.75], [visual("plane", [14, 0.04, 22.5], HALL_FLOOR)]),
        obj("CorridorFloor", [(west - 7.0) / 2, 0.04, 18.5],
            [visual("plane", [corridor_len, 0.04, 9.0], CORRIDOR_FLOOR)]),
        box("HallFrontWest", [-4.25, 0, 0.5], [5.5, WALL_H, 0.2], WALL),
        box("HallFrontEast", [4.25, 0, 0.5], [5.5, WALL_H, 0.2], WALL),
        box("HallEastWall", [7.0, 0, 11.75], [0.2, WALL_H, 22.5], WALL),
        box("HallWestWall", [-7.0, 0, 3.25], [0.2, WALL_H, 5.5], WALL),
        box("HallNorthWall", [0, 0, 23.0], [14.0, WALL_H, 0.2], WALL),
        box("CorridorEndWall", [west, 0, 18.5], [0.2, WALL_H, 9.0], WALL),
        box("Plant1", [-6.3, 0, 1.3], [0.5, 1.0, 0.5], "#66BB6A"),
        box("Plant2", [6.3, 0, 1.3], [0.5, 1.0, 0.5], "#66BB6A"),
        box("Plant3", [-6.3, 0, 13.2], [0.5, 1.0, 0.5], "#66BB6A"),
        box("HallBench1", [-1.0, 0, 22.3], [2.4, 0.45, 0.5], "#7986CB"),
    ])


def gate():
    return obj("Gate", [0, 0, 0], [], [
        box("PillarWest", [-1.6, 0, 0.5], [0.4, 2.2, 0.4], "#B0BEC5"),
        box("PillarEast", [1.6, 0, 0.5], [0.4, 2.2, 0.4], "#B0BEC5"),
        box("Sign", [0, 2.2, 0.5], [3.8, 0.5, 0.4], "#D94F4F", "WARDLY HOSPITAL"),
        # Walks between the lot and the gate cross the forecourt here, halfway between the
        # lot's edge (z -3) and the hall's front wall, not along the wall's foot.
        obj("Forecourt", [0, 0, FORECOURT_Z]),
    ])


def reception():
    places = [obj("Place%d" % i, [CASHIER_X, 0, z], rot=[0, -90, 0]) for i, z in enumerate(LINE_Z)]
    fronts = [obj("Front%d" % i, [FRONT_X, 0, z], rot=[0, -90, 0]) for i, z in enumerate(LINE_Z)]
    mid = sum(LINE_Z) / len(LINE_Z)
    screens = [obj("Screen%d" % i, [0, 0.9, z - mid], [visual("box", [0.12, 0.35, 0.5], "#263238")],
                   active=False) for i, z in enumerate(LINE_Z)]
    return obj("Reception", [0, 0, 0], [{
        "type": "ConsulationDepartment", "departmentType": "CONSULTATION_FEES", "uiType": "Reception",
        "isDiagnosisCabin": False, "initialWorkTime": 6, "minWorkTime": 1.5,
        "reduceWorkTimeByPercent": 5, "maxCanReduceWorkTimeByPercent": 100,
        "patientPosTrans": "./LineFronts", "cashierPosTrans": "./CashierPlaces",
        "queueDistance": 1.0, "queueLength": 10, "cashierTemplate": "Cashier",
        "screens": ["./Desk/Screen%d" % i for i in range(len(LINE_Z))]},
        {"type": "TapCollider", "center": [5.0, 0.6, mid], "size": [2.4, 1.6, 7.0]}], [
        obj("CashierPlaces", [0, 0, 0], [], places),
        obj("LineFronts", [0, 0, 0], [], fronts),
        obj("Desk", [5.0, 0, mid], [visual("box", [0.6, 0.9, 6.2], "#4FA3C7", "Reception")], screens),
    ])


def pharmacy():
    return obj("Pharmacy", [0, 0, 0], [{
        "type": "PharmacyDepartment", "departmentType": "PHARMASY", "isDiagnosisCabin": False,
        "initialWorkTime": 3, "minWorkTime": 3, "reduceWorkTimeByPercent": 5,
        "maxCanReduceWorkTimeByPercent": 100, "patientPosTrans": "./LineFronts",
        "cashierPosTrans": "./CashierPlaces", "queueDistance": 1.0, "queueLength": 8,
        "cashierTemplate": "Cashier", "autoMoneyGenerateTimeInSec": 180,
        "autoGeneratedMoneyAnimator": "./Coin", "imgMoney": "./Coin/Fill"},
        # The whole counter and the coin over it, with room to spare: a tap anywhere near
        # the coin collects it.
        {"type": "TapCollider", "center": [4.0, 1.7, 20.4], "size": [4.6, 3.8, 4.0]}], [
        obj("CashierPlaces", [0, 0, 0], [], [obj("Place0", [4.0, 0, 20.7], rot=[0, 180, 0])]),
        obj("LineFronts", [0, 0, 0], [], [obj("Front0", [4.0, 0, 19.3], rot=[0, 180, 0])]),
        box("Counter", [4.0, 0, 20.0], [2.6, 0.9, 0.5], "#6BBF8A", "Pharmacy"),
        box("Shelves", [4.0, 0, 22.6], [3.0, 1.6, 0.4], "#A5D6A7"),
        # The coin stands over the counter, big enough to be seen from the usual view; its
        # bar fills under it and "Tap to collect" shows over it once it is full.
        obj("Coin", [4.0, 2.0, 20.0], [{"type": "EntityAnimator"},
                                       visual("box", [1.0, 1.0, 0.2], "#FBC02D")], [
            obj("Fill", [0, -0.25, 0], [{"type": "WorkProgressBar"},
                                        visual("box", [1.4, 0.14, 0.14], "#2E7D32")])]),
    ])


def admin():
    return obj("Admin", [12.0, 0, 7.0], [
        {"type": "AdminDepartment", "departmentType": "ADMIN", "uiType": "Admin_Department",
         "isDiagnosisCabin": False, "exclamationMark": "./Exclamation"},
        {"type": "TapCollider", "center": [0, 1.2, 0], "size": [5.0, 2.4, 5.0]},
        visual("box", [5.0, 2.4, 5.0], "#E0B84C", "Admin")], [
        obj("Exclamation", [0, 3.0, 0], [visual("marker", [0.6, 0.8, 0.6], "#F9A825", "!")],
            active=False)])


# The investor's helipad, east of the hall and north of the admin building.
HELIPAD = [12.0, 0, 16.0]


def helipad():
    """The pad, the landing place where the investor stands (tap it for the offer) and the
    helicopter, hidden until a visit."""
    return obj("Helipad", HELIPAD, [visual("cylinder", [5.6, 0.06, 5.6], "#6F7A86")], [
        obj("Mark", [0, 0.05, 0], [visual("cylinder", [4.4, 0.04, 4.4], "#F2F2F2", "H")]),
        obj("InvestorPlace", [-1.2, 0.08, -2.6], [
            {"type": "InvestorBoosterHanlder", "animDuration": 1.2, "txtNumberHoverYPos": 10},
            {"type": "TapCollider", "center": [0, 1.0, 0], "size": [2.2, 2.4, 2.2]}]),
        obj("Helicopter", [0.8, 0.1, 0.6], [
            {"type": "Helicopter"},
            {"type": "HelicopterAnimator", "approachFrom": [-26, 16, 26], "flightSeconds": 5},
            visual("box", [3.2, 1.5, 1.5], "#C62828")], [
            obj("Tail", [-2.4, 0.4, 0], [visual("box", [2.2, 0.35, 0.35], "#B71C1C")]),
            obj("Rotor", [0, 1.0, 0], [visual("box", [5.2, 0.08, 0.3], "#263238")]),
            obj("Skids", [0, -0.65, 0], [visual("box", [2.8, 0.1, 1.7], "#37474F")])],
            active=False)])


def path_points():
    """Point 0 is the exit door by the gate, then reception, pharmacy, the corridor's start and
    one point per pair of facing clinics; walks run along this chain."""
    points = [
        ("P00", [0, 0, 1.3], []),
        ("P01", [0, 0, 11.0], ["CONSULTATION_FEES"]),
        ("P02", [2.5, 0, 15.0], ["PHARMASY"]),
        ("P03", [-5.0, 0, LANE_Z], []),
    ]
    for k in range(8):
        served = [CLINICS[j][0] for j in (2 * k, 2 * k + 1)]
        points.append(("P%02d" % (4 + k), [-7.0 - ROOM_W / 2 - ROOM_W * k, 0, LANE_Z], served))
    return obj("PathFinder", [0, 0, 0], [{
        "type": "InHospitalPathFinder", "scatterPatientMovement": 0.3, "scatterOffset": 0.3,
        "pathPoints": ["./" + n for n, _, _ in points]}],
        [obj(n, pos, [{"type": "PathPoint", "connectingDepartments": served}])
         for n, pos, served in points])


def building_elements():
    out = []
    for t, _, _ in CLINICS:
        room = p("Rooms", room_name(t))
        entry = {"departmentType": t, "objectsToUnhide": [room + "/OpenLight"],
                 "objectsToHide": [room + "/Closed"], "objectRevealers": []}
        if t in ("ENT", "DENTIST"):
            entry["objectRevealers"] = [p("Decor", "DentistBanner")]
        out.append(entry)
    return out


def decor():
    return obj("Decor", [0, 0, 0], [], [
        obj("DentistBanner", [-3.5, 0, 21.8], [
            # No text of its own: the dentist's room label says "coming soon" (one label a room).
            visual("box", [2.4, 1.2, 0.15], "#FFB74D"),
            {"type": "ConditionalRevealer", "condition": "DENTIST=TRUE", "result": "HIDE"}]),
    ])


def arrivals():
    """Until cars bring them, patients arrive on foot at points in front of the hospital."""
    spots = [[x, 0, -6.0] for x in (-6.0, -3.0, 0.0, 3.0, 6.0)]
    return obj("Arrivals", [0, 0, 0], [{
        "type": "ScriptedPatientArrivals", "arrivalPoints": ["./A%d" % i for i in range(len(spots))]}],
        [obj("A%d" % i, pos) for i, pos in enumerate(spots)])


def objects():
    write_prefabs()
    rooms = obj("Rooms", [0, 0, 0], [], [clinic(j) for j in range(len(CLINICS))])
    building = obj(ROOT, [0, 0, 0], [
        {"type": "HospitalBuilding", "entryGate": p("Gate"),
         "forecourtPoint": p("Gate", "Forecourt"),
         "departments": [p("Rooms", room_name(t), "Department") for t, _, _ in CLINICS],
         "pharmacyDepartments": p("Pharmacy"), "consulationDepartments": p("Reception"),
         "adminDepartment": p("Admin"), "hospitalBuildingRevealer": ROOT,
         "inHospitalpathFinder": p("PathFinder"),
         "investorPositionTransform": p("Helipad", "InvestorPlace"),
         "investorAnimator": p("Helipad", "Helicopter"),
         "investorVFXhandler": p("Helipad", "InvestorPlace"),
         "investorGuyTemplate": "InvestorGuy"},
        {"type": "HospitalBuildingRevealer", "buildingElementList": building_elements()}],
        [shell(), gate(), reception(), pharmacy(), admin(), helipad(), path_points(), rooms, decor(),
         arrivals()])
    return [building]


def manager_fields():
    return {"HospitalManager": {"hospitalBuilding": ROOT, "scriptedArrivals": p("Arrivals")}}


def inspection_area(name, area, pos, start, end):
    return obj(name, pos, [{"type": "InspectionArea", "areaPoint": area,
                            "inspectionBase": {"startPoint": start, "endPoint": end}}])


def manager_children():
    return {"InspectionAreaManger": [
        inspection_area("GateArea", "IN_FRONT_GATE_HOSPITAL", [-3.5, 0, 1.9], [-2.5, 0, -0.7],
                        [2.5, 0, 0.7]),
        inspection_area("LobbyArea", "BESIDE_LOBBY", [-1.0, 0, 20.5], [-1.5, 0, -0.8], [1.5, 0, 0.8]),
        inspection_area("PharmacyArea", "PHARMACY_QUEUE_IS_FULL", [6.2, 0, 15.0], [-0.5, 0, -2.0],
                        [0.5, 0, 2.0]),
    ]}
