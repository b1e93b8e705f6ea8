"""The travel screen with its destination card, the arrival popup and the HUD's travel button."""
from common import obj
from ui import (FULL, GREEN, INK, MUTED, NAVY, WHITE, CARD, PANEL, GOLD, anchors, box, boxrect,
                button, buy_row, icon, image, label, rect)

CARD_W, CARD_H = 320, 292
TRAVEL = "#2E7D9A"


def destination_card():
    """One destination: its picture, name and profit multiplier (filled from the data)."""
    return obj("UIPrestigeDestination", comps=[
        rect((0.5, 0.5), (0.5, 0.5), (-CARD_W / 2, -CARD_H / 2), (CARD_W / 2, CARD_H / 2),
             # narrower on a tall screen, so the cards beside the chosen one still fit
             portrait=anchors((0.5, 0.5), (0.5, 0.5), (-136, -CARD_H / 2), (136, CARD_H / 2))),
        image(CARD, "rounded", raycast=False),
        {"type": "UIPrestigeDestination",
         "refs": {"txtDestinationName": "Name", "imgDestination": "Picture",
                  "txtMultiplyer": "Multiplier/Value"}}],
        children=[
            # Fractions of the card only, so the whole card shrinks with it beside the chosen one.
            obj("Picture", comps=[rect((0.03, 0.035), (0.97, 0.65)),
                                  image(WHITE, "rounded", sprite="destination_village",
                                        raycast=False)]),
            label("Name", rect((0.04, 0.665), (0.96, 0.8)), "", 28, INK, bold=True),
            obj("Multiplier", comps=[rect((0.25, 0.82), (0.75, 0.955)),
                                     image(GOLD, "rounded", raycast=False)],
                children=[label("Value", FULL, "", 22, NAVY, bold=True)]),
        ])


def travel_screen():
    title_bar = obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 64)),
                                       image(TRAVEL, "rounded", raycast=False)],
                    children=[label("Title", rect((0, 0), (1, 1), (22, 0), (-80, 0)), "Travel", 28,
                                    WHITE, "left", True),
                              button("BtnClose", rect((1, 0.5), (1, 0.5), (-60, -22), (-16, 22)),
                                     "\u2715", "#FFFFFF26", size=24)])
    about = label("About", rect((0, 0), (1, 0), (28, 72), (-28, 116)),
                  "Move your hospital to a richer place: you start again from an empty hospital "
                  "there, and keep your gems, mega upgrades and missions.", 15, MUTED, "left",
                  wrap=True)
    cards = obj("Cards", comps=[rect((0, 0), (1, 0), (0, 122), (0, 122 + CARD_H))])
    travel = buy_row("BtnTravel", "TRAVEL", "Price", FULL, color=GREEN)
    here = obj("Here", active=False, comps=[FULL, image("#D8ECF2", "rounded", raycast=False)],
               children=[icon("Check", rect((0, 0), (0, 1), (18, 12), (60, -12)), "check", TRAVEL),
                         label("Text", rect((0, 0), (1, 1), (64, 0), (-16, 0)), "You are here", 22,
                               TRAVEL, "left", True)])
    toggle = obj("Travel", comps=[rect((0.5, 1), (0.5, 1), (-170, -92), (170, -24)),
                                  {"type": "UIToggleButton",
                                   "refs": {"button": "BtnTravel", "purchaseChecked": "Here"}}],
                 children=[travel, here])
    prev = button("BtnPrev", rect((0, 1), (0, 1), (28, -92), (96, -24)), "\u2039", NAVY, 40)
    nxt = button("BtnNext", rect((1, 1), (1, 1), (-96, -92), (-28, -24)), "\u203a", NAVY, 40)
    # What a tap on the greyed TRAVEL button says is missing.
    hint = label("Hint", rect((0, 1), (1, 1), (28, -124), (-28, -96)), "", 17, "#B23B3B", bold=True)
    panel = obj("Panel", comps=[rect((0.5, 0.5), (0.5, 0.5), (-360, -270), (360, 270),
                                     portrait=anchors((0, 0.5), (1, 0.5), (16, -290), (-16, 290))),
                                image(PANEL, "rounded"), {"type": "UIAnimator"}],
                children=[title_bar, about, cards, prev, toggle, nxt, hint])
    p = "Panel/"
    refs = {"anim": "Panel", "btnClose": p + "TitleBar/BtnClose",
            "parentDestinationUI": p + "Cards", "btnToggleTravel": p + "Travel",
            "btnTravel": p + "Travel/BtnTravel",
            "txtPurchaseValue": p + "Travel/BtnTravel/Price", "txtPurchased": p + "Travel/Here/Text",
            "btnNext": p + "BtnNext", "btnPrev": p + "BtnPrev", "txtTravelHint": p + "Hint"}
    return obj("PrestigePanel", active=False, comps=[FULL, {
        "type": "UI_Prestige", "uiType": "Prestige", "cardTemplate": "UIPrestigeDestination",
        # Cards beside the chosen one stand clear of it, so their names ("Metropolis") show whole.
        "sidebyPositionOffset": 242, "sideByScale": 0.7, "animDuration": 0.8, "refs": refs}],
        children=[obj("Dim", comps=[FULL, image("#0B141C66")]), panel])


def arrival_popup():
    content = obj("Content", comps=[rect((0.5, 0.5), (0.5, 0.5), (-280, -230), (280, 230),
                                         portrait=anchors((0, 0.5), (1, 0.5), (24, -240),
                                                          (-24, 240))),
                                    image(WHITE, "rounded")], children=[
        obj("HeaderBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 60)),
                                image(TRAVEL, "rounded", raycast=False)],
            children=[label("Header", rect((0, 0), (1, 1), (20, 0), (-20, 0)),
                            "Welcome to your new hospital", 24, WHITE, bold=True)]),
        obj("Picture", comps=[rect((0, 0), (1, 0), (24, 72), (-24, 232)),
                              image(WHITE, "rounded", sprite="destination_city", raycast=False)]),
        label("Name", rect((0, 0), (1, 0), (24, 240), (-24, 290)), "", 34, INK, bold=True),
        label("Multiplier", rect((0, 0), (1, 0), (24, 292), (-24, 356)),
              "Every patient here pays x{0}. Your gems, mega upgrades and missions came along.",
              18, MUTED, wrap=True),
        button("BtnOk", rect((0.5, 1), (0.5, 1), (-130, -84), (130, -24)), "LET'S GO", GREEN, 24,
               pulse=True),
    ])
    return obj("PopupTravelToDestination", comps=[
        FULL, {"type": "UICanvas", "sortOrder": 500},
        {"type": "UIPopupTravelToDestination", "popupType": "TRAVEL_TO_NEW_DESTINATION",
         "animTime": 0.3,
         "refs": {"contentParent": "Content", "txtDestinationName": "Content/Name",
                  "txtDestinationMultiplier": "Content/Multiplier",
                  "imgDestination": "Content/Picture", "btnOk": "Content/BtnOk"}}],
        children=[obj("Dim", comps=[FULL, image("#0B141C8C")]), content])


def hud_button():
    b = button("BtnPrestige", boxrect((1, 1), -220, -76, 60, 60,
                                      portrait=box((1, 1), -220, -176, 60, 60)), "", TRAVEL)
    b["components"][1]["shape"] = "circle"
    b["children"].append(icon("Glyph", rect((0, 0), (1, 1), (12, 12), (-12, -12)), "plane", WHITE))
    return b



def prefabs():
    return {"UIPrestigeDestination": destination_card(),
            "PopupTravelToDestination": arrival_popup()}


def screens():
    return [travel_screen()]
