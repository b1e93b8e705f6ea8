"""Roads, the parking lot, the gates, the outside queue, the bus stand and the vehicles' paths.

Flat pieces are drawn in order of their top height, so each layer sits a little above the
grounds (0.05): street 0.06, kerb and lot 0.065-0.07, lane and markings 0.08-0.09.

Layout (world units; the camera looks along -x, +z): the street runs along x at z = -26 with a
westbound lane at z = -24.5 (the lot's side) and an eastbound lane at z = -27.5; a side street
joins from the south at x = 24..27. The lot lies north of the street, its gate line at z = -21,
its slots in rows from z = -8 to z = -15.5 on either side of one lane per unit. The hospital is
further north (its gate at the origin).

Stages: the lot starts with unit U1 (6 places); each purchase reveals U2 (+6), then U3 (+8),
then opens the underground entrance (+10, then +10 per purchase). A load applies only the saved
stage's entries, so every unit, scaler and gate entry is repeated for its stage and every later
stage, with absolute values.
"""
from common import obj, visual

STAGES = ["PARKING_1", "PARKING_2", "PARKING_3", "UNDERGROUND_PARKING"]

ROAD = "#4F545C"
LINE = "#F2F2F2"
LOT = "#8A8F96"
KERB = "#C9C4B8"
SLOT_MARK = "#E8E8E8"

LANE_W, LANE_E = -24.5, -27.5  # westbound and eastbound lanes of the street
GATE_Z = -21.0  # the lot's gate line, below every slot
ROWS = [-8.0, -10.5, -13.0, -15.5]  # slot rows along each unit's lane
SLOT_OFFSET = 1.5  # slots sit this far either side of their lane

# x of the gates at each stage (the lot widens west, then east, then to the underground).
ENTRY_X = [-3.0, -10.0, -10.0, -10.0]
EXIT_X = [3.0, 3.0, 10.0, 17.0]
# The lot's base: centre and width at each stage.
BASE_X = [0.0, -3.5, 0.0, 3.5]
BASE_W = [9.0, 16.0, 23.0, 30.0]

UNITS = [
    # name, lane x, rows used, stage entries (stage -> slots to unlock), active at start
    ("U1", 0.0, 3, {}, True),
    ("U2", -7.0, 3, {"PARKING_2": 6, "PARKING_3": 6, "UNDERGROUND_PARKING": 6}, False),
    ("U3", 7.0, 4, {"PARKING_3": 8, "UNDERGROUND_PARKING": 8}, False),
]
UNDERGROUND_AT = [14.0, 0.0, -10.0]
# The asphalt runs from a metre below the gate line to the lot's far edge (its base is 19 deep).
LOT_NEAR_Z, LOT_FAR_Z = -22.0, -3.0
# Each unit's tap box is as wide as the first stage's lot, which also covers the lot's edges
# beyond the outer units at the later stages.
UNIT_TAP_W = BASE_W[0]

ROOT = "Roads"
PARK = ROOT + "/ParkingLot"
WAY = ROOT + "/Waypoints"


def from_stage(first):
    """A revealer condition that holds at this stage and every later one."""
    return "|".join(s + "=TRUE" for s in STAGES[STAGES.index(first):])


def revealer(condition, result):
    return {"type": "ParkingRevealer", "condition": condition, "result": result}


def point(name, pos, rot=None, comps=None):
    return obj(name, pos, comps or [], rot=rot)


def unit(name, lane_x, rows, entries, active):
    """A unit from its prefab (slots locked), laid at its lane; the first unit starts unlocked."""
    comps = {"ParkingUnit": {
        "unlockSlotsForParking": [{"parkingRevealIndex": s, "slotsToUnlock": n}
                                  for s, n in entries.items()],
        "parkingRevealers": [] if active else ["."],
    }}
    # Tapping the lot opens the parking panel: one box over the unit's strip of asphalt, from
    # the gate line to the lot's far edge, so a tap anywhere on the lot opens it (the boxes of
    # neighbouring units overlap; every one opens the same panel).
    comps["TapCollider"] = {"center": [0, 0.5, (LOT_NEAR_Z + LOT_FAR_Z) / 2],
                            "size": [UNIT_TAP_W, 1.0, LOT_FAR_Z - LOT_NEAR_Z]}
    if not active:
        comps["ParkingRevealer"] = revealer(from_stage(next(iter(entries))), "UNHIDE")
    overrides = [{"path": "Slot%s%d" % (side, i),
                  "components": {"ParkingSlot": {"isUnlocked": True}}}
                 for side in "LR" for i in range(rows)] if active else []
    return obj(name, [lane_x, 0, 0], comps, active=active,
               prefab="ParkingUnit%d" % (rows * 2), overrides=overrides)


def gate_moves(xs):
    return [{"parkingRevealIndex": s, "newPosition": [x, 0]} for s, x in zip(STAGES, xs)]


def street():
    return obj("Street", [0, 0, 0], [], children=[
        obj("Road", [0, 0, -26], [visual("road", [124, 0.06, 7], ROAD)]),
        obj("CentreLine", [0, 0.03, -26], [visual("plane", [124, 0.05, 0.2], LINE)]),
        obj("SideStreet", [25.5, 0, -37], [visual("road", [7, 0.06, 15], ROAD)]),
        obj("SideStreetLine", [25.5, 0.03, -37], [visual("plane", [0.2, 0.05, 15], LINE)]),
        obj("Sidewalk", [0, 0, -22.1], [visual("plane", [124, 0.065, 1.2], KERB)]),
        obj("BusBay", [-20, 0.01, -23], [visual("plane", [7, 0.06, 1.6], "#6A6F76", "Bus stop")]),
    ])


def waypoints():
    """Spawn and exit points, the gates and the road chains' way points."""
    w = []
    # Spawn points, indexed by CarBase.SpawnPoint (3 and 4 are the tutorial's entries).
    w += [point("Spawn1", [56, 0, LANE_W], [0, -90, 0]),
          point("Spawn2", [-56, 0, LANE_E], [0, 90, 0]),
          point("Spawn3", [24, 0, -44], [0, 0, 0]),
          point("SpawnTutorial", [36, 0, LANE_W], [0, -90, 0]),
          point("SpawnTutorial2", [-36, 0, LANE_E], [0, 90, 0])]
    # Exit points: 0 east (away from the bus stand), 1 down the side street, 2 west (the bus's).
    w += [point("Exit0", [58, 0, LANE_E], [0, 90, 0]),
          point("Exit1", [27, 0, -44], [0, 180, 0]),
          point("Exit2", [-58, 0, LANE_W], [0, -90, 0])]
    # The gates move with the stages; their posts travel with them.
    w += [point("EntryGate", [ENTRY_X[0], 0, GATE_Z], comps=[visual("marker", [1.2, 1.4, 0.3], "#3C9D5D", "IN")]),
          point("TowardsEntryGate", [ENTRY_X[0], 0, LANE_W]),
          point("ExitGate", [EXIT_X[0], 0, GATE_Z], comps=[visual("marker", [1.2, 1.4, 0.3], "#C0504D", "OUT")]),
          point("TowardsExitGate", [EXIT_X[0], 0, -23])]
    # Corners of the roads.
    w += [point("EastboundToGate", [-16, 0, LANE_E]),
          point("SideStreetNorth", [24, 0, -29]),
          point("SideStreetTurn", [21, 0, LANE_W]),
          point("BusApproach", [-12, 0, LANE_W]),
          point("BusStand", [-16, 0, -23]),
          point("BusStandExit", [-24, 0, LANE_W]),
          point("BusStandWaypoint", [-20, 0, -21.6]),
          point("WestboundOut", [-30, 0, LANE_W]),
          point("EastboundOut", [21, 0, LANE_E]),
          point("SideStreetOut", [27, 0, -29])]
    return obj("Waypoints", [0, 0, 0], [], children=w)


def road_finder():
    p = WAY + "/"
    roads = [
        # Each spawn point to the entry gate.
        [p + "Spawn1", p + "SpawnTutorial", p + "TowardsEntryGate", p + "EntryGate"],
        [p + "Spawn2", p + "SpawnTutorial2", p + "EastboundToGate", p + "TowardsEntryGate", p + "EntryGate"],
        [p + "Spawn3", p + "SideStreetNorth", p + "SideStreetTurn", p + "TowardsEntryGate", p + "EntryGate"],
        # The exit gate to each exit point.
        [p + "ExitGate", p + "TowardsExitGate", p + "EastboundOut", p + "Exit0"],
        [p + "ExitGate", p + "TowardsExitGate", p + "SideStreetOut", p + "Exit1"],
        [p + "ExitGate", p + "TowardsExitGate", p + "WestboundOut", p + "Exit2"],
        # The bus: in from spawn 0, out from the stand to exit 2.
        [p + "Spawn1", p + "BusApproach", p + "BusStand"],
        [p + "BusStandExit", p + "WestboundOut", p + "Exit2"],
    ]
    return {
        "type": "SpawnPointToParkingPathFinder",
        "scatterOffset": 0.4,
        "points": [{"points": r} for r in roads],
        "entryGate": p + "EntryGate",
        "pathpointTowardsEntryGate": p + "TowardsEntryGate",
        "exitGate": p + "ExitGate",
        "pathpointTowardsExitGate": p + "TowardsExitGate",
        "busStand": p + "BusStand",
        "busStandExit": p + "BusStandExit",
        "busStandWaypoint": p + "BusStandWaypoint",
        "newPositionsForEntryWaypoints": gate_moves(ENTRY_X),
        "newPositionsForExitWaypoints": gate_moves(EXIT_X),
    }


def parking_lot():
    base = obj("ParkingBase", [BASE_X[0], 0, -12.5], [{
        "type": "ParkingTransformUpdater",
        "parkingBaseArr": [{"updateType": "Position", "parkingRevealIndex": s, "value": x}
                           for s, x in zip(STAGES, BASE_X)],
    }], children=[obj("Surface", [0, 0, 0], [
        visual("plane", [1, 0.07, 19], LOT),
        {"type": "ParkingTransformUpdater",
         "parkingBaseArr": [{"updateType": "Scale", "parkingRevealIndex": s, "value": w}
                            for s, w in zip(STAGES, BASE_W)]},
    ])])
    base["children"][0]["scale"] = [BASE_W[0], 1, 1]
    units = [unit(*u) for u in UNITS]
    ux, uy, uz = UNDERGROUND_AT
    underground = obj("Underground", [ux, uy, uz], [
        {"type": "UndergroundParking", "parkingEntryGate": "./EntryRamp",
         "parkingExitGate": "./EntryRamp", "parkingSlot": "./EntranceSlot",
         "parkingManager": "Managers/ParkingManager"},
        revealer(from_stage("UNDERGROUND_PARKING"), "UNHIDE"),
        visual("box", [3.2, 0.5, 6], "#5E6670", "Underground parking"),
    ], active=False, children=[
        point("EntryRamp", [0, 0, 2.5]),
        obj("EntranceSlot", [0, 0, 0], [
            {"type": "ParkingSlot", "isUnlocked": True, "actorSpawnPoint": "./ActorSpawnPoint"}],
            children=[point("ActorSpawnPoint", [-1.9, 0, 0])]),
    ])
    # Building sites, shown until their stage opens.
    sites = [
        obj("SiteWest", [-7, 0, -12], [revealer(from_stage("PARKING_2"), "HIDE"),
                                       visual("box", [5, 0.4, 10], "#B8A27A", "Parking expansion")]),
        obj("SiteEast", [7, 0, -12], [revealer(from_stage("PARKING_3"), "HIDE"),
                                      visual("box", [5, 0.4, 10], "#B8A27A", "Parking expansion")]),
        obj("SiteUnderground", [ux, 0, uz], [revealer(from_stage("UNDERGROUND_PARKING"), "HIDE"),
                                             visual("box", [3.2, 0.4, 6], "#B8A27A", "Underground")]),
    ]
    bus_slot = obj("BusStandSlot", [-20, 0, -23], [
        {"type": "ParkingSlot", "isUnlocked": True, "actorSpawnPoint": "./ActorSpawnPoint"}],
        rot=[0, -90, 0], children=[point("ActorSpawnPoint", [1.3, 0, 0])])
    board = obj("CountBoard", [-5.5, 0, -22], [
        {"type": "ParkingCountDisplayBoard"}, visual("marker", [1.2, 1.8, 0.2], "#2E6DB4", "P")])
    handler = obj("SlotHandler", [0, 0, 0], [{
        "type": "ParkingSlotHandler",
        "parkingUnitList": [PARK + "/" + u[0] for u in UNITS],
        "parkingObjectScalerArr": [PARK + "/ParkingBase", PARK + "/ParkingBase/Surface"],
        "undergroundParking": PARK + "/Underground",
        "busParkingSlot": PARK + "/BusStandSlot",
        "parkingCountDisplayBoard": PARK + "/CountBoard",
    }])
    return obj("ParkingLot", [0, 0, 0], [], children=[base, handler, board, bus_slot, underground]
               + units + sites)


def outside_queue():
    # The front place just east of the turn into the lot; the places run east (+x).
    return obj("OutsideQueue", [6, 0, LANE_W], [
        {"type": "OutsideParkingCarQueue", "spawnPoint": ROOT + "/QueueSpawn"}], rot=[0, 90, 0])


def objects():
    return [
        obj(ROOT, [0, 0, 0], [road_finder()], children=[
            street(), waypoints(), parking_lot(), outside_queue(),
            point("QueueSpawn", [32, 0, LANE_W], [0, -90, 0]),
        ]),
    ]


def manager_fields():
    """Designer fields of the managers this part of the scene serves."""
    w = WAY + "/"
    return {
        "ParkingManager": {
            "parkingSlotHandler": PARK + "/SlotHandler",
            "waypointPathFinder": ROOT,
            "carSpawner": "Managers/CarSpawner",
            "outsideparkingQueue": ROOT + "/OutsideQueue",
            "parkingRevealerArr": [PARK + "/Underground", PARK + "/SiteWest", PARK + "/SiteEast",
                                   PARK + "/SiteUnderground"],
        },
        "CarSpawner": {
            "spawnPoints": [w + "Spawn1", w + "Spawn2", w + "Spawn3", w + "SpawnTutorial",
                            w + "SpawnTutorial2"],
            "exitPoints": [w + "Exit0", w + "Exit1", w + "Exit2"],
            "carDataContainer": "cars.json",
        },
    }
