"""The mission popup and the HUD's mission button with its thin progress bar."""
from common import obj
import ui
from ui import (FULL, INK, MUTED, WHITE, NAVY, TEAL, GREEN, COIN, GEM, anchors, rect, box,
                boxrect, image, label, icon, button, slider)

MISSION_COLOR = "#E5533D"


def popup():
    reward = obj("Reward", comps=[rect((0, 0), (1, 0), (28, 200), (-28, 250)),
                                  image("#FFF6DF", "rounded", raycast=False)],
                 children=[label("Caption", rect((0, 0), (0.5, 1), (16, 0), (0, 0)), "Reward", 18,
                                 MUTED, "left"),
                           icon("Icon", rect((1, 0.5), (1, 0.5), (-54, -17), (-20, 17)), "coin",
                                COIN),
                           label("Value", rect((0.3, 0), (1, 1), (0, 0), (-62, 0)), "0", 26, INK,
                                 "right", True)])
    content = obj("Content", comps=[rect((0.5, 0.5), (0.5, 0.5), (-290, -200), (290, 200),
                                         portrait=anchors((0, 0.5), (1, 0.5), (24, -210),
                                                          (-24, 210))),
                                    image(WHITE, "rounded")], children=[
        obj("HeaderBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 60)),
                                image(MISSION_COLOR, "rounded", raycast=False)],
            children=[icon("Glyph", rect((0, 0.5), (0, 0.5), (14, -18), (50, 18)), "target",
                           WHITE),
                      label("Caption", rect((0, 0), (1, 1), (60, 0), (-70, 0)), "Mission", 24,
                            WHITE, "left", True),
                      button("BtnClose", rect((1, 0.5), (1, 0.5), (-56, -21), (-14, 21)),
                             "\u2715", "#FFFFFF33", size=22)]),
        label("Title", rect((0, 0), (1, 0), (28, 74), (-28, 110)), "", 26, INK, "left", True),
        label("Description", rect((0, 0), (1, 0), (28, 114), (-28, 190)), "", 19, MUTED, "left",
              wrap=True),
        reward,
        slider("Progress", rect((0, 0), (1, 0), (28, 270), (-110, 290)), fill_color=TEAL),
        label("ProgressText", rect((1, 0), (1, 0), (-104, 262), (-28, 298)), "0%", 18, INK,
              "right", True),
        button("BtnClaim", rect((0.5, 1), (0.5, 1), (-130, -84), (130, -24)), "CLAIM", GREEN, 24,
               interactable=False),
    ])
    refs = {"contentParent": "Content", "txtTitle": "Content/Title",
            "txtDescription": "Content/Description", "rewardRow": "Content/Reward",
            "txtReward": "Content/Reward/Value", "imgRewardType": "Content/Reward/Icon",
            "sliderProgress": "Content/Progress", "txtProgress": "Content/ProgressText",
            "btnClaim": "Content/BtnClaim", "btnClose": "Content/HeaderBar/BtnClose",
            "vfxPlaceholder": "Content/Reward/Icon"}
    return obj("PopupMissions", comps=[
        FULL, {"type": "UICanvas", "sortOrder": 500},
        {"type": "PopupMissions", "popupType": "MISSIONS", "animTime": 0.3, "coinIcon": "coin",
         "gemIcon": "gem", "coinColor": COIN, "gemColor": GEM, "doneTitle": "Every mission done!",
         "doneDescription": "You have finished every mission. Your hospital is the talk of the "
                            "world: keep it growing.",
         "refs": refs}],
        children=[obj("Dim", comps=[FULL, image("#0B141C8C")]), content])


def hud_button():
    """The round mission button top-right, under the campaign button."""
    b = button("BtnMission", boxrect((1, 0), -76, 218, 60, 60,
                                     portrait=box((1, 0), -76, 216, 60, 60)), "", MISSION_COLOR)
    b["components"][1]["shape"] = "circle"
    b["children"].append(icon("Glyph", rect((0, 0), (1, 1), (11, 11), (-11, -11)), "target",
                              WHITE))
    return b


def hud_bar():
    """The thin bar just under the mission button."""
    bar = slider("MissionBar", boxrect((1, 0), -76, 282, 60, 8,
                                       portrait=box((1, 0), -76, 280, 60, 8)),
                 fill_color="#FFC83D")
    bar["components"][1]["color"] = "#1F3B57C8"
    return bar


def hud_children():
    return [hud_button(), hud_bar()]


def hud_refs():
    return {"btnMission": "BtnMission", "imgMissionIcon": "BtnMission/Glyph",
            "missionProgressBar": "MissionBar"}


def hud_fields():
    return {"missionCompletedSpr": "gift"}


def prefabs():
    return {"PopupMissions": popup()}
