"""The mega-upgrade screen, its row and the HUD button that opens it. Built with the same frame
and widgets as the growth panels (growth_ui.py, ui.py)."""
from common import obj
import ui
from ui import (FULL, GEM, GREEN, INK, MUTED, NAVY, PANEL, CARD, WHITE, anchors, box, boxrect,
                button, icon, image, label, rect, slider)

ROW_HEIGHT = 128
RESEARCH = "#6C5CE7"

# Wider than the side panels: the rows carry a bar, a level and a price each.
PANEL_RECT = dict(landscape=((0.5, 0), (0.5, 1), (-420, 76), (420, -16)),
                  portrait=((0, 1), (1, 1), (12, -1040), (-12, -12)))


def mega_row():
    buy = button("BtnBuy", rect((1, 0.5), (1, 0.5), (-166, -30), (-14, 30)), "0", GREEN, 24,
                 pulse=True, sprite="gem")
    return obj("UIMegaUpgradeRow", comps=[
        rect((0, 0), (1, 0), (16, 0), (-16, ROW_HEIGHT - 10)),
        image(CARD, "rounded"),  # takes the finger, so a drag or the wheel on a row scrolls
        {"type": "UIMegaUpgradePanel",
         "refs": {"txtUpgradeName": "Name", "txtUpgradeDescription": "Description",
                  "imgIcon": "Badge/Glyph", "txtUpgradeLevelNumber": "LevelPill/Level",
                  "sliderUpgrade": "Bar", "txtCurrentPercentage": "Percentage",
                  "txtUpgradePrice": "BtnBuy/Label", "btnBuy": "BtnBuy", "backgroundImg": ".", "badgeImg": "Badge"}}],
        children=[
            obj("Badge", comps=[rect((0, 0.5), (0, 0.5), (12, -40), (92, 40)),
                                image(RESEARCH, "circle", raycast=False)],
                children=[icon("Glyph", rect((0, 0), (1, 1), (16, 16), (-16, -16)), "flask",
                               WHITE)]),
            label("Name", rect((0, 0), (1, 0), (106, 10), (-180, 38)), "", 21, INK, "left", True),
            label("Description", rect((0, 0), (1, 0), (106, 38), (-180, 80)), "", 14, MUTED,
                  "left", wrap=True),
            obj("LevelPill", comps=[rect((0, 0), (0, 0), (106, 86), (176, 110)),
                                    image(NAVY, "rounded", raycast=False)],
                children=[label("Caption", rect((0, 0), (0.5, 1), (8, 0), (0, 0)), "LV", 13,
                                "#A9C2D8", "left", True),
                          label("Level", rect((0.4, 0), (1, 1), (0, 0), (-8, 0)), "0", 15, WHITE,
                                "right", True)]),
            slider("Bar", rect((0, 0), (1, 0), (186, 92), (-262, 104)), fill_color=RESEARCH),
            label("Percentage", rect((1, 0), (1, 0), (-256, 84), (-180, 112)), "0%", 18, RESEARCH,
                  "right", True),
            buy])


def mega_panel():
    intro = label("Intro", rect((0, 0), (1, 0), (24, 8), (-24, 52)),
                  "Gems buy upgrades for good: they stay with you at every destination.", 15,
                  MUTED, "left", wrap=True)
    rows = obj("Rows", comps=[rect((0, 0), (1, 0), (0, 60), (0, 60))])
    title_bar = obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 64)),
                                       image(NAVY, "rounded", raycast=False)],
                    children=[icon("Gem", rect((0, 0.5), (0, 0.5), (18, -16), (50, 16)), "gem",
                                   GEM),
                              label("Title", rect((0, 0), (1, 1), (60, 0), (-80, 0)),
                                    "Mega upgrades", 28, WHITE, "left", True),
                              button("BtnClose", rect((1, 0.5), (1, 0.5), (-60, -22), (-16, 22)),
                                     "\u2715", "#FFFFFF26", size=24)])
    body = obj("Body", comps=[rect((0, 0), (1, 1), (0, 64), (0, 0)),
                              {"type": "UIScrollArea", "content": "Content", "minSpan": 100}],
               children=[obj("Content", comps=[FULL], children=[intro, rows])])
    land, port = PANEL_RECT["landscape"], PANEL_RECT["portrait"]
    panel = obj("Panel", comps=[rect(*land, portrait=anchors(*port)), image(PANEL, "rounded"),
                                {"type": "UIAnimator"}], children=[title_bar, body])
    refs = {"anim": "Panel", "closeScroll": "Panel/Body", "btnClose": "Panel/TitleBar/BtnClose",
            "parentContainer": "Panel/Body/Content/Rows"}
    return obj("MegaUpgradePanel", active=False, comps=[FULL, {
        "type": "UI_MegaUpgrade", "uiType": "Mega_Upgrade", "rowTemplate": "UIMegaUpgradeRow",
        "rowHeight": ROW_HEIGHT, "refs": refs}],
        children=[obj("Dim", comps=[FULL, image("#0B141C66")]), panel])


def hud_button():
    """The HUD's mega-upgrade button, left of the settings button."""
    b = button("BtnMegaUpgrade", boxrect((1, 1), -148, -76, 60, 60,
                                         portrait=box((1, 1), -148, -176, 60, 60)), "", "#2F80ED")
    b["components"][1]["shape"] = "circle"
    b["children"].append(icon("Glyph", rect((0, 0), (1, 1), (12, 12), (-12, -12)), "gem", WHITE))
    return b


def prefabs():
    return {"UIMegaUpgradeRow": mega_row()}


def screens():
    return [mega_panel()]
