"""The screen holder's screens (one per direct child), the popups, the game camera and the
input manager's tuning.

Layouts are anchored rectangles: anchors are fractions of the parent (0,0 top-left), offsets
are layout units (one pixel when the screen's short side is 720). Every rectangle may carry a
"portrait" variant used on screens taller than wide, so one layout reads well on a 1280x720
window and on a 720x1280 phone."""
import json

import common
from common import obj

POPUPS = {"GENERIC_POPUP": "PopupGeneric", "PROMO_CODE": "PopupPromocode",
          "TIME_BOOSTER": "PopupTimeBooster", "SPONSOR_CARD": "PopupSponsorCard",
          "MISSIONS": "PopupMissions",
          "TRAVEL_TO_NEW_DESTINATION": "PopupTravelToDestination"}


# Palette.
INK = "#22303C"
MUTED = "#5F6F7E"
WHITE = "#FFFFFF"
PANEL = "#F5F8FB"
CARD = "#FFFFFF"
NAVY = "#1F3B57"
TEAL = "#1FA597"
GREEN = "#35B565"
ORANGE = "#F29D38"
LINE = "#DCE4EC"
TRACK = "#D9E1E8"
COIN = "#F6C343"
GOLD = "#FFC83D"
GEM = "#5CC3F2"

# The camera looks along (-x, +z) from 45 degrees up; with its height equal to the focus
# offset times the square root of two, the focus offset (+10, -10) centres the focused building.
CAMERA_HEIGHT = 14.142
FOCUS_OFFSET = 10.0


# ---- builders ----

def anchors(amin, amax, omin=(0, 0), omax=(0, 0)):
    return {"anchorMin": list(amin), "anchorMax": list(amax),
            "offsetMin": list(omin), "offsetMax": list(omax)}


def rect(amin, amax, omin=(0, 0), omax=(0, 0), portrait=None):
    r = {"type": "UIRect"}
    r.update(anchors(amin, amax, omin, omax))
    if portrait:
        r["portrait"] = portrait
    return r


def box(anchor, x, y, w, h):
    """A w x h box whose top-left corner is (x, y) from the anchor point."""
    return anchors(anchor, anchor, (x, y), (x + w, y + h))


def boxrect(anchor, x, y, w, h, portrait=None):
    r = {"type": "UIRect"}
    r.update(box(anchor, x, y, w, h))
    if portrait:
        r["portrait"] = portrait
    return r


FULL = rect((0, 0), (1, 1))


def image(color, shape="rect", sprite="", raycast=True, fill=None, method=None):
    c = {"type": "UIImage", "color": color, "shape": shape, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if fill is not None:
        c["fillAmount"] = fill
    if method:
        c["fillMethod"] = method
    return c


def text(value, size=20, color=INK, align="center", bold=False, wrap=False):
    return {"type": "UIText", "text": value, "fontSize": size, "color": color, "align": align,
            "bold": bold, "wrap": wrap}


def label(name, r, value, size=20, color=INK, align="center", bold=False, wrap=False, active=True):
    return obj(name, comps=[r, text(value, size, color, align, bold, wrap)], active=active)


def icon(name, r, sprite, color):
    return obj(name, comps=[r, image(color, sprite=sprite, raycast=False)])


def button(name, r, caption, color=GREEN, size=22, text_color=WHITE, interactable=True,
           pulse=False, sprite="", selected_color=""):
    """A UI_Button: the clickable rounded box, its label, a highlight ring shown while it can
    be pressed, and a spinner. A tab shows `selected_color` while it is the open one."""
    b = {"type": "UIButton", "interactable": interactable}
    if selected_color:
        b["disabledColor"] = selected_color
    comps = [r, image(color, "rounded"), b]
    refs = {"txtButtnon": "Label", "highlighter": "Highlight", "spinner": "Spinner"}
    if pulse:
        comps.append({"type": "UIAnimator", "autoPlay": "Pulse"})
        refs["anim"] = "."
    comps.append({"type": "UI_Button", "refs": refs})
    children = [
        obj("Highlight", comps=[rect((0, 0.82), (1, 1), (6, 0), (-6, -4)),
                                image("#FFFFFF40", "rounded", raycast=False)]),
        obj("Spinner", active=False, comps=[rect((0.5, 0.5), (0.5, 0.5), (-14, -14), (14, 14)),
                                            image(WHITE, sprite="spinner", raycast=False)]),
    ]
    if sprite:
        children.append(icon("Icon", rect((0, 0), (0, 1), (10, 8), (46, -8)), sprite, text_color))
        children.append(label("Label", rect((0, 0), (1, 1), (44, 0), (-8, 0)), caption, size,
                              text_color, bold=True))
    else:
        children.append(label("Label", FULL, caption, size, text_color, bold=True))
    return obj(name, comps=comps, children=children)


def slider(name, r, fill_color=TEAL, value=0.0):
    """A display bar: track, fill that follows the value, and the highlight that flashes."""
    return obj(name, comps=[r, image(TRACK, "rounded", raycast=False),
                            {"type": "UISlider", "fill": "Fill", "value": value},
                            {"type": "UI_Slider", "colorfadeTime": 1.0,
                             "refs": {"imgBright": "Fill/Bright"}}],
               children=[obj("Fill", comps=[rect((0, 0), (value, 1)),
                                            image(fill_color, "rounded", raycast=False)],
                             children=[obj("Bright", comps=[FULL,
                                                            image("#FFFFFF00", "rounded",
                                                                  raycast=False)])])])


# ---- the cash header ----

def header():
    pill = lambda: image("#1F3B57F5", "rounded", raycast=False)  # noqa: E731
    cash = obj("Cash", comps=[boxrect((0, 0), 16, 12, 270, 50,
                                      portrait=box((0, 0), 12, 12, 330, 50)), pill()],
               children=[icon("Coin", rect((0, 0), (0, 1), (8, 7), (44, -7)), "coin", COIN),
                         label("Value", rect((0, 0), (1, 1), (52, 0), (-12, 0)), "0", 28, WHITE,
                               "left", True)])
    income = obj("Income", comps=[boxrect((0, 0), 298, 12, 250, 50,
                                          portrait=box((0, 0), 12, 70, 330, 40)), pill()],
                 children=[label("Caption", rect((0, 0), (0, 1), (14, 0), (92, 0)), "Income", 16,
                                 "#A9C2D8", "left"),
                           label("Value", rect((0, 0), (1, 1), (94, 0), (-12, 0)), "0/Min", 22,
                                 WHITE, "left", True)])
    gems = obj("Gems", comps=[boxrect((1, 0), -186, 12, 170, 50,
                                      portrait=box((1, 0), -174, 12, 162, 50)), pill()],
               children=[icon("Gem", rect((0, 0), (0, 1), (8, 8), (42, -8)), "gem", GEM),
                         label("Value", rect((0, 0), (1, 1), (50, 0), (-12, 0)), "0", 28, WHITE,
                               "left", True)])
    return obj("PlayerScoreHeader", comps=[FULL, {
        "type": "UiPlayerIncomeTab", "uiType": "Player_Score_Header",
        "refs": {"txtPlayerIncome": "Cash/Value", "txtDiamond": "Gems/Value",
                 "txtPerMinIncome": "Income/Value", "coinPlaceholder": "Cash/Coin",
                 "gemsPlaceholder": "Gems/Gem"}}], children=[cash, income, gems])


# ---- the HUD ----

def hud():
    hint = obj("Hint", comps=[rect((0.5, 1), (0.5, 1), (-380, -60), (380, -18),
                                   portrait=anchors((0, 1), (1, 1), (24, -100), (-24, -24))),
                              image("#1F3B57C8", "rounded", raycast=False)],
               children=[label("Text", rect((0, 0), (1, 1), (16, 0), (-16, 0)),
                               "Tap a department to improve it  \u00b7  hold and drag to look around"
                               "  \u00b7  wheel or pinch to zoom", 16, WHITE, wrap=True)])
    note = obj("NotificationButton", active=False,
               comps=[boxrect((1, 0), -76, 74, 60, 60, portrait=box((1, 0), -76, 72, 60, 60)),
                      image(ORANGE, "circle"), {"type": "UIButton"},
                      {"type": "UI_Button", "refs": {}},
                      {"type": "UINotificationHUDButton",
                       "refs": {"txtNotificationCount": "Badge/Count"}}],
               children=[icon("Bell", rect((0, 0), (1, 1), (14, 14), (-14, -14)), "bell", WHITE),
                         obj("Badge", comps=[boxrect((1, 0), -22, -4, 26, 26),
                                             image("#D9443B", "circle", raycast=False)],
                             children=[label("Count", FULL, "0", 15, WHITE, bold=True)])])
    import growth_ui
    import mega_ui
    import settings_ui  # noqa: E402  (it builds on this module)
    import travel_ui
    campaign = button("BtnAdCampaign", boxrect((1, 0), -76, 146, 60, 60,
                                               portrait=box((1, 0), -76, 144, 60, 60)), "",
                      "#7E57C2", pulse=False)
    campaign["components"][1]["shape"] = "circle"
    campaign["children"].append(icon("Glyph", rect((0, 0), (1, 1), (10, 10), (-10, -10)), "x2",
                                     WHITE))
    # Offers stack down the left edge; running boosters' chips sit in a row under the header.
    offers = obj("Boosters", comps=[boxrect((0, 0), 16, 132, 72, 72,
                                            portrait=box((0, 0), 12, 170, 72, 72))])
    chips = obj("BoosterTimers", comps=[boxrect((0, 0), 16, 72, 124, 46,
                                                portrait=box((0, 0), 12, 116, 124, 46))])
    # The campaign's countdown sits under the income it doubles.
    double = obj("DoubleIncome", comps=[boxrect((0, 0), 298, 72, 170, 46,
                                                portrait=box((0, 0), 352, 70, 170, 40)),
                                        {"type": "UI2XTimer",
                                         "refs": {"txtTimer": "Chip/Value", "chip": "Chip"}}],
                 children=[obj("Chip", active=False,
                               comps=[FULL, image("#7E57C2F0", "rounded", raycast=False)],
                               children=[icon("Glyph", rect((0, 0), (0, 1), (6, 5), (42, -5)),
                                              "x2", WHITE),
                                         label("Value", rect((0, 0), (1, 1), (46, 0), (-10, 0)),
                                               "00:00", 22, WHITE, "left", True)])])
    import missions_ui
    hud_refs = {"uiNotificationButton": "NotificationButton", "btnAdCampaign": "BtnAdCampaign",
                "boosterParentTrans": "Boosters", "boosterTimerParentTrans": "BoosterTimers",
                "btnSetting": "BtnSetting", "btnHireAdmin": "BtnHireAdmin",
                "btnMegaUpgrade": "BtnMegaUpgrade", "btnPrestige": "BtnPrestige"}
    hud_refs.update(missions_ui.hud_refs())
    hud_comp = {"type": "UiHUD", "uiType": "HUD", "boosterTemplate": "UiBooster",
                "boosterTimerTemplate": "UiBoosterTimer", "boosterSpacing": 84,
                "timerSpacing": 132}
    hud_comp.update(missions_ui.hud_fields())
    hud_comp["refs"] = hud_refs
    return obj("HUD", active=False, comps=[FULL, hud_comp],
               children=[hint, note, campaign, offers, chips, double, settings_ui.hud_button(),
                         growth_ui.hud_admin_button(), mega_ui.hud_button(),
                         travel_ui.hud_button()] +
               missions_ui.hud_children())


# ---- the department panel ----

TABS = [("Upgrade", "arrow-up"), ("Doctors", "doctor"), ("Salary", "clock"), ("Seats", "seat"),
        ("Chair", "seat")]


def stat(name, y, caption, value_name):
    return obj(name, comps=[rect((0, 0), (0.5, 0), (0, y), (-6, y + 58)) if name.endswith("L")
                            else rect((0.5, 0), (1, 0), (6, y), (0, y + 58)),
                            image(CARD, "rounded", raycast=False)],
               children=[label("Caption", rect((0, 0), (1, 0.45), (14, 4), (-10, 0)), caption, 15,
                               MUTED, "left"),
                         label(value_name, rect((0, 0.42), (1, 1), (14, 0), (-10, -4)), "-", 21,
                               INK, "left", True)])


def page(name, title, description, children, active=False):
    head = [label("Title", rect((0, 0), (1, 0), (0, 0), (0, 30)), title, 21, INK, "left", True),
            label("About", rect((0, 0), (1, 0), (0, 32), (0, 78)), description, 15, MUTED, "left",
                  wrap=True)]
    return obj(name, active=active, comps=[rect((0, 0), (1, 1), (20, 0), (-20, -16))],
               children=head + children)


BUY_ROW = rect((0, 1), (1, 1), (0, -74), (0, -8))


def buy_row(btn_name, caption, price_name, r=BUY_ROW, color=GREEN):
    """The buy button of a page: a caption on its left half, the price on it."""
    b = button(btn_name, r, "", color, 24, pulse=True)
    b["children"].append(label("Caption", rect((0, 0), (0.5, 1), (22, 0), (0, 0)), caption, 20,
                               "#FFFFFFD8", "left", True))
    for c in b["children"]:
        if c["name"] == "Label":
            c["name"] = price_name
            c["components"][0] = rect((0.45, 0), (1, 1), (0, 0), (-22, 0))
            c["components"][1]["align"] = "right"
    refs = b["components"][-1]["refs"]
    refs["txtButtnon"] = price_name
    return b


def department_panel():
    body_children = []
    # Level, tier and icon.
    body_children.append(obj("Tier", comps=[rect((0, 0), (1, 0), (20, 8), (-20, 96)),
                                            image(CARD, "rounded", raycast=False)],
                             children=[
        obj("TierIcon", comps=[rect((0, 0), (0, 1), (12, 12), (84, -12)), image(TEAL, "rounded",
                                                                                raycast=False)],
            children=[icon("Glyph", rect((0, 0), (1, 1), (14, 14), (-14, -14)), "arrow-up",
                           WHITE)]),
        label("UpgradeTitle", rect((0, 0), (1, 0.5), (98, 8), (-120, 0)), "", 20, INK, "left",
              True),
        label("UpgradeDescription", rect((0, 0.45), (1, 1), (98, 0), (-120, -6)), "", 14, MUTED,
              "left", wrap=True),
        label("LevelCaption", rect((1, 0), (1, 0.45), (-112, 6), (-12, 0)), "LEVEL", 14, MUTED,
              "right", True),
        label("LevelValue", rect((1, 0.35), (1, 1), (-112, 0), (-12, -6)), "1", 34, NAVY,
              "right", True)]))
    stats = obj("Stats", comps=[rect((0, 0), (1, 0), (20, 112), (-20, 240))], children=[
        stat("IncomeL", 0, "Income per patient", "Value"),
        stat("BaseR", 0, "Base income", "Value"),
        stat("TimeL", 66, "Treatment time", "Value"),
        stat("StaffR", 66, "Doctors", "Value")])
    body_children.append(stats)
    # Tabs.
    tab_buttons = []
    n = len(TABS)
    for i, (name, glyph) in enumerate(TABS):
        b = button("Tab%d" % i, rect((i / n, 0), ((i + 1) / n, 1), (3, 0), (-3, 0)), name, NAVY, 15,
                   sprite="", selected_color=TEAL)
        b["children"].append(icon("Glyph", rect((0.5, 0), (0.5, 0), (-12, 6), (12, 30)), glyph,
                                  WHITE))
        for c in b["children"]:
            if c["name"] == "Label":
                c["components"][0] = rect((0, 0.5), (1, 1), (0, -4), (0, -2))
        tab_buttons.append(b)
    body_children.append(obj("Tabs", comps=[rect((0, 0), (1, 0), (20, 252), (-20, 314))],
                             children=tab_buttons))
    pages = [
        page("PageUpgrade", "Next level", "Each level raises what every patient pays here.", [
            label("NextLevelCaption", rect((0, 0), (0.5, 0), (0, 86), (0, 110)), "Next tier at level",
                  15, MUTED, "left"),
            label("NextLevel", rect((0, 0), (0.5, 0), (150, 86), (0, 110)), "-", 17, INK, "left",
                  True),
            label("NextIncome", rect((0.5, 0), (1, 0), (0, 86), (0, 110)), "", 17, GREEN, "right",
                  True),
            slider("NextUpgradeBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
            buy_row("BtnUpgrade", "UPGRADE", "Price")], active=True),
        page("PageDoctors", "Doctors", "More doctors treat more patients at once.", [
            label("StaffInfo", rect((0, 0), (1, 0), (0, 86), (0, 110)), "1 / 3", 17, INK, "left",
                  True),
            slider("StaffBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
            buy_row("BtnHire", "HIRE", "Price")]),
        page("PageSalary", "Salary", "Better paid doctors work faster: each raise shortens the "
             "treatment.", [
            label("SalaryMax", rect((0, 0), (1, 0), (0, 86), (0, 110)), "", 17, INK, "left", True),
            slider("SalaryBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
            buy_row("BtnSalary", "RAISE", "Price")]),
        page("PageSeats", "Waiting seats", "Patients wait here when every chair is taken.", [
            label("SeatsTotal", rect((0, 0), (1, 0), (0, 86), (0, 110)), "", 17, INK, "left", True),
            slider("SeatsBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
            buy_row("BtnSeats", "ADD SEATS", "Price"),
            obj("SeatsMax", active=False, comps=[rect((0, 1), (1, 1), (0, -74), (0, -8)),
                                                 image("#C9D3DC", "rounded", raycast=False)],
                children=[label("Text", FULL, "MAX", 26, NAVY, bold=True)])]),
        page("PageChair", "Extra chair", "A chair outside the cabin for one more waiting patient.", [
            obj("ChairToggle", comps=[rect((0, 1), (1, 1), (0, -74), (0, -8)),
                                      {"type": "UIToggleButton",
                                       "refs": {"button": "BtnChair", "purchaseChecked": "Bought"}}],
                children=[buy_row("BtnChair", "BUY", "Price", FULL),
                          obj("Bought", active=False, comps=[FULL, image("#D8F0E0", "rounded",
                                                                         raycast=False)],
                              children=[icon("Check", rect((0, 0), (0, 1), (18, 12), (60, -12)),
                                             "check", GREEN),
                                        label("Text", rect((0, 0), (1, 1), (70, 0), (0, 0)),
                                              "Bought", 24, GREEN, "left", True)])])]),
    ]
    body_children.append(obj("Pages", comps=[rect((0, 0), (1, 1), (0, 330), (0, 0)),
                                             image(CARD, "rounded", raycast=False)],
                             children=pages))
    title_bar = obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 64)),
                                       image(NAVY, "rounded", raycast=False)],
                    children=[label("Title", rect((0, 0), (1, 1), (22, 0), (-80, 0)), "Department",
                                    28, WHITE, "left", True),
                              button("BtnClose", rect((1, 0.5), (1, 0.5), (-60, -22), (-16, 22)), "\u2715",
                                     "#FFFFFF26", size=24)])
    # The body is a scroll area: pulling it down past its top closes the panel.
    body = obj("Body", comps=[rect((0, 0), (1, 1), (0, 64), (0, 0)),
                              {"type": "UIScrollArea", "content": "Content", "minSpan": 100}],
               children=[obj("Content", comps=[FULL],
                             children=body_children)])
    panel = obj("Panel", comps=[rect((1, 0), (1, 1), (-576, 76), (-16, -16),
                                     portrait=anchors((0, 1), (1, 1), (12, -680), (-12, -12))),
                                image(PANEL, "rounded"), {"type": "UIAnimator"}],
                children=[title_bar, body])
    refs = {
        "anim": "Panel", "closeScroll": "Panel/Body",
        "btnClose": "Panel/TitleBar/BtnClose",
        "txtDepartmentTitle": "Panel/TitleBar/Title",
        "imgCurrUpgradeIcon": "Panel/Body/Content/Tier/TierIcon",
        "txtUpgradeTitle": "Panel/Body/Content/Tier/UpgradeTitle",
        "txtUpgradeDescription": "Panel/Body/Content/Tier/UpgradeDescription",
        "txtLevelValue": "Panel/Body/Content/Tier/LevelValue",
        "txtCurrentDepartmentIncome": "Panel/Body/Content/Stats/IncomeL/Value",
        "txtBaseIncomeValue": "Panel/Body/Content/Stats/BaseR/Value",
        "txtTreatmentTime": "Panel/Body/Content/Stats/TimeL/Value",
        "txtStaffValue": "Panel/Body/Content/Stats/StaffR/Value",
    }
    pg = "Panel/Body/Content/Pages/"
    refs.update({
        "txtNextUpgradeLevelValue": pg + "PageUpgrade/NextLevel",
        "txtNextUpgradeIncome": pg + "PageUpgrade/NextIncome",
        "sliderNextUpgrade": pg + "PageUpgrade/NextUpgradeBar",
        "btnDeaprtmentUpgrade": pg + "PageUpgrade/BtnUpgrade",
        "txtDepartmentUpgradeRquiredValue": pg + "PageUpgrade/BtnUpgrade/Price",
        "departmentUpgradeBtnVFX": pg + "PageUpgrade/BtnUpgrade",
        "vfxItemUnlocked": "Panel/Body/Content/Tier/TierIcon",
        "txtStaffHireInfo": pg + "PageDoctors/StaffInfo",
        "sliderStaffHire": pg + "PageDoctors/StaffBar",
        "btnStaffHire": pg + "PageDoctors/BtnHire",
        "txtStaffHireValue": pg + "PageDoctors/BtnHire/Price",
        "txtStaffSalaryMax": pg + "PageSalary/SalaryMax",
        "sliderStaffSalaryHike": pg + "PageSalary/SalaryBar",
        "btnStaffSalary": pg + "PageSalary/BtnSalary",
        "txtStaffSalaryRequiredValue": pg + "PageSalary/BtnSalary/Price",
        "staffSalaryBtnVFX": pg + "PageSalary/BtnSalary",
        "txtWaiitngSeatsMax": pg + "PageSeats/SeatsTotal",
        "sliderWaitingSeats": pg + "PageSeats/SeatsBar",
        "btnWaitingSeat": pg + "PageSeats/BtnSeats",
        "txtWaitingLobbyValue": pg + "PageSeats/BtnSeats/Price",
        "maxWaitingSeatsIcon": pg + "PageSeats/SeatsMax",
        "btnToggleWaitingChair": pg + "PageChair/ChairToggle",
    })
    for i in range(len(TABS)):
        refs["infoPanels%d" % i] = pg + ["PageUpgrade", "PageDoctors", "PageSalary", "PageSeats",
                                         "PageChair"][i]
        refs["infoButtons%d" % i] = "Panel/Body/Content/Tabs/Tab%d" % i
    return obj("DepartmentPanel", active=False, comps=[FULL, {
        "type": "Ui_Department", "uiType": "Hospital_Department", "tabCount": len(TABS),
        "refs": refs}], children=[panel])


# ---- welcome back ----

def welcome_back():
    card = obj("Card", comps=[rect((0.5, 0.5), (0.5, 0.5), (-300, -250), (300, 250),
                                   portrait=anchors((0, 0.5), (1, 0.5), (20, -250), (-20, 250))),
                              image(PANEL, "rounded"), {"type": "UIAnimator"}], children=[
        obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 64)),
                               image(NAVY, "rounded", raycast=False)],
            children=[label("Title", rect((0, 0), (1, 1), (22, 0), (-22, 0)), "Welcome back!",
                            28, WHITE, bold=True)]),
        label("Away", rect((0, 0), (1, 0), (24, 78), (-24, 104)), "", 18, MUTED, wrap=True),
        label("Caption", rect((0, 0), (1, 0), (24, 112), (-24, 136)),
              "While you were away your hospital earned", 18, INK),
        obj("Amount", comps=[rect((0, 0), (1, 0), (60, 144), (-60, 212)),
                             image(CARD, "rounded", raycast=False)],
            children=[icon("Coin", rect((0, 0), (0, 1), (16, 12), (60, -12)), "coin", COIN),
                      label("Value", rect((0, 0), (1, 1), (64, 0), (-16, 0)), "0", 40, NAVY,
                            bold=True)]),
        slider("HourGauge", rect((0, 0), (1, 0), (60, 224), (-60, 240)), TEAL, 1.0),
        button("BtnAdmin", rect((0, 0), (1, 0), (60, 248), (-60, 284)),
               "Administrator hired: earnings count up to 8 h", "#7C8B99", 15,
               interactable=False),
        button("BtnDouble", rect((0, 1), (0.5, 1), (24, -186), (-8, -124)), "x2", ORANGE, 22,
               sprite="gem"),
        button("BtnTriple", rect((0.5, 1), (1, 1), (8, -186), (-24, -124)), "x3", "#8E7CC3", 17,
               interactable=False),
        button("BtnCollect", rect((0, 1), (1, 1), (24, -108), (-24, -28)), "COLLECT", GREEN, 28,
               pulse=True),
    ])
    refs = {"anim": "Card", "btnDouble": "Card/BtnDouble", "btn3XMultiplyCoins": "Card/BtnTriple",
            "btnClose": "Card/BtnCollect", "btnGetAdmin": "Card/BtnAdmin",
            "sliderHour": "Card/HourGauge", "txtIncome": "Card/Amount/Value",
            "txtAway": "Card/Away", "coinVfxStartPlaceholder": "Card/Amount/Coin"}
    return obj("WelcomeBackScreen", active=False, comps=[FULL, {
        "type": "Ui_WelcomeBackScreen", "uiType": "Welcome_Back_Screen",
        "maxOfflineMinutes": 480, "doubleGemCost": 20, "refs": refs}],
        children=[obj("Dim", comps=[FULL, image("#0B141C8C")]), card])


# ---- the tutorial overlay ----

def ftue_overlay():
    catcher = obj("TapCatcher", comps=[FULL, image("#00000000"), {"type": "UIButton"}])
    # The doctor and his bubble keep to the side the panels leave free: bottom left on a wide
    # screen, under the header on a tall one.
    tint = obj("Tint", active=False, comps=[
        rect((0, 0.55), (1, 1), (10, 0), (-592, -10),
             portrait=anchors((0, 0), (1, 0), (6, 116), (-6, 344))),
        image("#0B141C55", "rounded", raycast=False)])
    doctor = obj("Doctor", active=False, comps=[
        rect((0, 1), (0, 1), (24, -250), (204, -16), portrait=box((0, 0), 12, 126, 170, 210)),
        image("#FFFFFF", "circle", raycast=False)],
        children=[icon("Figure", rect((0, 0), (1, 1), (20, 16), (-20, -16)), "doctor", TEAL)])
    bubble = obj("Bubble", active=False, comps=[
        rect((0, 1), (1, 1), (220, -190), (-600, -24),
             portrait=anchors((0, 0), (1, 0), (190, 136), (-12, 330))),
        image(WHITE, "rounded", raycast=False)],
        children=[label("Text", rect((0, 0), (1, 1), (24, 14), (-24, -30)), "", 22, INK, "left",
                        wrap=True),
                  # Shown once the message is out and a tap anywhere goes on.
                  label("TapHint", rect((1, 1), (1, 1), (-260, -30), (-18, -6)), "Tap to continue",
                        15, "#6E7F8C", "right", active=False)])
    hand = obj("Hand", active=False, comps=[boxrect((0.5, 0.5), -32, -32, 64, 64),
                                            image(ORANGE, sprite="hand", raycast=False)])
    refs = {"imgSpeechBubble": "Bubble", "txtSpeechBubbleText": "Bubble/Text", "imgDoctor": "Doctor",
            "imgHandRect": "Hand", "tint": "Tint", "btnTapToSkip": "TapCatcher",
            "txtTapHint": "Bubble/TapHint"}
    return obj("FTUE", active=False, comps=[FULL, {
        "type": "UI_FTUE", "uiType": "FTUE", "speechBubbleMsgTypeSpeed": 0.03,
        "followOffset": [FOCUS_OFFSET, 0, -FOCUS_OFFSET], "refs": refs}],
        children=[catcher, tint, doctor, bubble, hand])


# ---- utilities: splash, spinner, touch blocker ----

def utilities():
    splash = obj("Splash", active=False, comps=[FULL, image("#216F8C")], children=[
        label("Title", rect((0, 0.3), (1, 0.42)), "WARDLY", 76, WHITE, bold=True),
        label("Tagline", rect((0, 0.43), (1, 0.5)), "Your hospital runs itself. You make it grow.",
              22, "#D2EBF5"),
        label("Version", rect((0, 1), (0, 1), (16, -44), (316, -12)), "", 16, "#C8E1EB", "left"),
        obj("LoadingBar", comps=[rect((0.5, 0.58), (0.5, 0.58), (-210, 0), (210, 16)),
                                 image("#143C50", "rounded", raycast=False)],
            children=[obj("Fill", comps=[FULL, image("#78DCA0", "rounded", raycast=False, fill=0,
                                                     method="horizontal")])]),
    ])
    blocker = obj("TouchBlocker", active=False, comps=[FULL, image("#00000000")])
    spinner = obj("LoadingIcon", active=False,
                  comps=[rect((0.5, 0.68), (0.5, 0.68), (-26, -26), (26, 26)),
                         image(WHITE, sprite="spinner", raycast=False)])
    return obj("UiUtilities", comps=[FULL, {
        "type": "UiUtilities", "uiType": "Utilities",
        "refs": {"splashImage": "Splash", "txtVersionNumber": "Splash/Version",
                 "touchBlocker": "TouchBlocker", "loadingIcon": "LoadingIcon",
                 "loadingFill": "Splash/LoadingBar/Fill"}}],
        children=[splash, blocker, spinner])


# ---- the double-income campaign ----

CAMPAIGN_TAKES = 6


def ad_campaign():
    marks = []
    for i in range(CAMPAIGN_TAKES):
        last = i == CAMPAIGN_TAKES - 1
        x = i / (CAMPAIGN_TAKES - 1)
        children = [label("Label", rect((0, 1), (1, 1), (-10, 4), (10, 26)),
                          "+gems" if last else str(i + 1), 14, MUTED, bold=True)]
        if last:
            children.insert(0, icon("Gem", rect((0, 0), (1, 1), (8, 8), (-8, -8)), "gem", GEM))
        else:
            children.insert(0, obj("Check", active=False, comps=[
                rect((0, 0), (1, 1), (6, 6), (-6, -6)), image(WHITE, sprite="check", raycast=False)]))
        marks.append(obj("Step%d" % (i + 1), comps=[
            rect((x, 0.5), (x, 0.5), (-20, -20), (20, 20)), image("#D9E1E8", "circle", raycast=False)],
            children=children))
    bar = slider("Progress", rect((0, 0), (1, 0), (52, 236), (-52, 250)), fill_color=GOLD)
    bar["children"].append(obj("Marks", comps=[FULL], children=marks))
    title_bar = obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 64)),
                                       image("#5E35B1", "rounded", raycast=False)],
                    children=[label("Title", rect((0, 0), (1, 1), (22, 0), (-80, 0)),
                                    "Double income", 28, WHITE, "left", True),
                              button("BtnClose", rect((1, 0.5), (1, 0.5), (-60, -22), (-16, 22)),
                                     "\u2715", "#FFFFFF26", size=24)])
    panel = obj("Panel", comps=[rect((0.5, 0.5), (0.5, 0.5), (-300, -250), (300, 250),
                                     portrait=anchors((0, 0.5), (1, 0.5), (16, -290), (-16, 290))),
                                image(PANEL, "rounded"), {"type": "UIAnimator"}],
                children=[
        title_bar,
        icon("Badge", rect((0, 0), (0, 0), (28, 84), (108, 164)), "x2", "#7E57C2"),
        label("About", rect((0, 0), (1, 0), (124, 84), (-28, 164)),
              "Run an ad campaign: every patient and every fee pays twice as much for 30 minutes. "
              "Takes add up, and every sixth one brings gems.", 17, INK, "left", wrap=True),
        label("LeftCaption", rect((0, 0), (0.5, 0), (28, 176), (0, 206)), "Double income left", 17,
              MUTED, "left"),
        label("TimerValue", rect((0.5, 0), (1, 0), (0, 172), (-28, 210)), "00:00:00", 28, "#5E35B1",
              "right", True),
        obj("Track", comps=[rect((0, 0), (1, 0), (20, 222), (-20, 290)),
                            image(CARD, "rounded", raycast=False)], children=[]),
        bar,
        buy_row("BtnGet", "TAKE", "Price", rect((0, 1), (1, 1), (28, -150), (-28, -82)),
                color="#7E57C2"),
        label("Countdown", rect((0, 1), (0.4, 1), (28, -74), (0, -14)), "", 17, MUTED, wrap=True),
        # The countdown does not hold the button back: the note says what it is about.
        obj("CountdownNote", active=False, comps=[rect((0.4, 1), (1, 1), (8, -76), (-28, -12))],
            children=[label("Text", FULL, "TAKE still adds 30 minutes of double income. The gem "
                            "steps start over when this runs out.", 14, MUTED, "left", wrap=True)]),
    ])
    # The button shows what a take gives.
    for c in panel["children"]:
        if c["name"] == "BtnGet":
            for ch in c["children"]:
                if ch["name"] == "Price":
                    ch["components"][1]["text"] = "\u00d72 for 30 min"
    refs = {"anim": "Panel", "btnClose": "Panel/TitleBar/BtnClose", "btnGet": "Panel/BtnGet",
            "sliderAdCampaign": "Panel/Progress", "adsWatchHighlightParent": "Panel/Progress/Marks",
            "txtMultiplyerTimerVal": "Panel/TimerValue", "countdown": "Panel/Countdown"}
    return obj("AdCampaign", active=False, comps=[FULL, {
        "type": "UI_AdCampaign", "uiType": "Ad_Campaign", "minDiamondOffer": 3,
        "maxDiamondOffer": 6, "adWatchSprite": "check", "dehighlightedTextColor": MUTED,
        "highlightedTextColor": INK, "refs": refs}],
        children=[obj("Dim", comps=[FULL, image("#0B141C66")]), panel])


def screens():
    import settings_ui  # noqa: E402  (it builds on this module)
    import growth_ui
    import mega_ui
    import travel_ui
    # Drawing order is child order: the utilities layer last, above everything.
    return [
        header(),
        hud(),
        department_panel(),
        settings_ui.settings_screen(),
        ad_campaign(),
    ] + growth_ui.screens() + mega_ui.screens() + travel_ui.screens() + [
        welcome_back(),
        ftue_overlay(),
        utilities(),
    ]


# ---- popups ----

def popup_generic():
    content = obj("Content", comps=[rect((0.5, 0.5), (0.5, 0.5), (-290, -160), (290, 160),
                                         portrait=anchors((0, 0.5), (1, 0.5), (28, -190),
                                                          (-28, 190))),
                                    image(WHITE, "rounded")],
                  children=[
        obj("HeaderBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 60)), image(NAVY, "rounded",
                                                                             raycast=False)],
            children=[label("Header", rect((0, 0), (1, 1), (20, 0), (-20, 0)), "", 24, WHITE,
                            bold=True)]),
        label("Body", rect((0, 0), (1, 1), (32, 72), (-32, -96)), "", 20, INK, wrap=True),
        button("Btn1", rect((0.5, 1), (0.5, 1), (-250, -82), (-20, -22)), "Ok", GREEN, 22),
        button("Btn2", rect((0.5, 1), (0.5, 1), (20, -82), (250, -22)), "", NAVY, 22),
    ])
    return obj("PopupGeneric", comps=[
        FULL, {"type": "UICanvas", "sortOrder": 500},
        {"type": "PopupGeneric", "popupType": "GENERIC_POPUP", "animTime": 0.3,
         "refs": {"contentParent": "Content", "txtHeader": "Content/HeaderBar/Header",
                  "txtBody": "Content/Body", "btn1": "Content/Btn1", "btn2": "Content/Btn2"}}],
        children=[obj("Dim", comps=[FULL, image("#0B141C8C")]), content])


# ---- boosters ----

def booster_icon():
    b = button("UiBooster", boxrect((0, 0), 0, 0, 72, 72), "", "#FF8F00")
    b["components"][1]["shape"] = "circle"
    b["components"].insert(3, {"type": "UIAnimator", "autoPlay": "Pulse",
                               "clips": {"Pulse": {"duration": 0.6, "fromScale": 1.0,
                                                   "toScale": 1.08, "loop": True}}})
    b["components"].append({"type": "UiBooster", "refs": {"imgBooster": "Icon", "caption": "Caption",
                                                          "txtCaption": "Caption/Text"}})
    b["children"].append(icon("Icon", rect((0, 0), (1, 1), (12, 12), (-12, -12)), "booster-doctor",
                              WHITE))
    # A bubble to the right of the icon for an offer that is easy to miss (the investor).
    b["children"].append(obj("Caption", active=False, comps=[
        rect((1, 0.5), (1, 0.5), (10, -26), (250, 26)), image("#FFF3D6", "rounded", raycast=False)],
        children=[obj("Tail", comps=[rect((0, 0.5), (0, 0.5), (-8, -8), (8, 8)),
                                     image("#FFF3D6", "rounded", raycast=False)]),
                  label("Text", rect((0, 0), (1, 1), (12, 2), (-10, -2)), "", 15, NAVY, "left",
                        True, wrap=True)]))
    return b


def booster_timer():
    return obj("UiBoosterTimer", comps=[boxrect((0, 0), 0, 0, 124, 46),
                                        image("#1F3B57F0", "rounded", raycast=False),
                                        {"type": "UiBoosterTimer",
                                         "refs": {"txtTimer": "Value", "imgBooster": "Icon"}}],
               children=[obj("IconBack", comps=[rect((0, 0), (0, 1), (5, 5), (41, -5)),
                                                image("#FF8F00", "circle", raycast=False)]),
                         icon("Icon", rect((0, 0), (0, 1), (9, 9), (37, -9)), "booster-doctor",
                              WHITE),
                         label("Value", rect((0, 0), (1, 1), (46, 0), (-8, 0)), "1:0", 22, WHITE,
                               "left", True)])


def popup_time_booster():
    content = obj("Content", comps=[rect((0.5, 0.5), (0.5, 0.5), (-280, -160), (280, 160),
                                         portrait=anchors((0, 0.5), (1, 0.5), (24, -180),
                                                          (-24, 180))),
                                    image(WHITE, "rounded")], children=[
        obj("HeaderBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 60)),
                                image("#FF8F00", "rounded", raycast=False)],
            children=[label("Title", rect((0, 0), (1, 1), (20, 0), (-70, 0)), "", 26, WHITE,
                            "left", True),
                      button("BtnClose", rect((1, 0.5), (1, 0.5), (-56, -21), (-14, 21)),
                             "\u2715", "#FFFFFF33", size=22)]),
        obj("IconBack", comps=[rect((0, 0), (0, 0), (28, 80), (136, 188)),
                               image("#FFF3E0", "circle", raycast=False)],
            children=[icon("Icon", rect((0, 0), (1, 1), (16, 16), (-16, -16)), "booster-doctor",
                           "#FF8F00")]),
        label("Message", rect((0, 0), (1, 0), (152, 82), (-28, 150)), "", 19, INK, "left",
              wrap=True),
        obj("SpeedUp", comps=[rect((0, 0), (1, 0), (152, 154), (-28, 190)),
                              image("#E8F5E9", "rounded", raycast=False)],
            children=[label("Text", rect((0, 0), (1, 1), (12, 0), (-12, 0)), "", 20, GREEN,
                            "left", True)]),
        button("BtnDecline", rect((0.5, 1), (0.5, 1), (-250, -84), (-20, -24)), "No thanks",
               "#90A4AE", 22),
        button("BtnGet", rect((0.5, 1), (0.5, 1), (20, -84), (250, -24)), "TAKE", GREEN, 24,
               pulse=True),
    ])
    return obj("PopupTimeBooster", comps=[
        FULL, {"type": "UICanvas", "sortOrder": 500},
        {"type": "PopupTimeBooster", "popupType": "TIME_BOOSTER", "animTime": 0.3,
         "refs": {"contentParent": "Content", "txtTitle": "Content/HeaderBar/Title",
                  "btnClose": "Content/HeaderBar/BtnClose", "imgIcon": "Content/IconBack/Icon",
                  "txtMessage": "Content/Message", "txtSpeedUp": "Content/SpeedUp/Text",
                  "btnGet": "Content/BtnGet", "btnDecline": "Content/BtnDecline"}}],
        children=[obj("Dim", comps=[FULL, image("#0B141C8C")]), content])


SPONSORS = [
    "Sunny Vale Pharmacy|Prescriptions ready while you park.",
    "Brightsmile Toothpaste|Nine out of ten dentists in this hospital smile more.",
    "Quickstep Sneakers|For nurses who walk ten kilometres a shift.",
    "Mellow Mint Tea|Calm in a cup, even on a busy ward.",
    "Clearview Opticians|See your hospital grow in sharp detail.",
]


def popup_sponsor_card():
    content = obj("Content", comps=[rect((0.5, 0.5), (0.5, 0.5), (-300, -200), (300, 200),
                                         portrait=anchors((0, 0.5), (1, 0.5), (20, -220),
                                                          (-20, 220))),
                                    image("#263238", "rounded")], children=[
        label("Caption", rect((0, 0), (1, 0), (24, 16), (-80, 44)), "SPONSORED", 15, "#B0BEC5",
              "left", True),
        button("BtnClose", rect((1, 0), (1, 0), (-58, 12), (-14, 52)), "\u2715", "#FFFFFF26",
               size=22),
        icon("Logo", rect((0.5, 0), (0.5, 0), (-56, 64), (56, 176)), "star", GOLD),
        label("Sponsor", rect((0, 0), (1, 0), (24, 190), (-24, 240)), "", 32, WHITE, bold=True),
        label("Tagline", rect((0, 0), (1, 0), (40, 244), (-40, 300)), "", 19, "#CFD8DC",
              wrap=True),
        obj("CountBack", comps=[rect((0.5, 1), (0.5, 1), (-120, -80), (120, -26)),
                                image("#FFFFFF1F", "rounded", raycast=False)],
            children=[label("Countdown", FULL, "", 22, WHITE, bold=True)]),
    ])
    return obj("PopupSponsorCard", comps=[
        FULL, {"type": "UICanvas", "sortOrder": 500},
        {"type": "PopupSponsorCard", "popupType": "SPONSOR_CARD", "animTime": 0.25, "seconds": 5,
         "sponsors": SPONSORS,
         "refs": {"contentParent": "Content", "txtSponsor": "Content/Sponsor",
                  "txtTagline": "Content/Tagline", "txtCountdown": "Content/CountBack/Countdown",
                  "btnClose": "Content/BtnClose"}}],
        children=[obj("Dim", comps=[FULL, image("#000000B0")]), content])


# ---- money effects ----

VFX_TEMPLATES = {"MONEY_PARTICLE": "VFX_MoneyParticle", "COIN_REWARD": "VFX_CoinReward",
                 "GEMS_REWARD": "VFX_GemsReward", "ITEM_UPGRADE": "VFX_ItemUpgrade"}


def vfx_prefabs():
    reward = lambda name, sprite, color: obj(name, comps=[  # noqa: E731
        boxrect((0, 0), 0, 0, 44, 44), image(color, sprite=sprite, raycast=False),
        {"type": "UIAnimator", "autoPlay": "Spin",
         "clips": {"Spin": {"duration": 0.25, "fromScale": 1.0, "toScale": 1.25, "loop": True}}}])
    burst = obj("VFX_ItemUpgrade", comps=[
        boxrect((0, 0), 0, 0, 120, 120), image("#FFD54A", sprite="star", raycast=False),
        {"type": "UIAnimator", "autoPlay": "Burst",
         "clips": {"Burst": {"duration": 0.9, "fromScale": 0.3, "toScale": 1.8, "fromAlpha": 1.0,
                             "toAlpha": 0.0}}}])
    return {
        "VFX_MoneyParticle": obj("VFX_MoneyParticle", comps=[
            {"type": "ParticleEffect", "duration": 0.9, "count": 9, "speed": 3.2, "gravity": 8}]),
        "VFXNumberHover": obj("VFXNumberHover", comps=[{"type": "VFXNumberHover"}]),
        "VFX_CoinReward": reward("VFX_CoinReward", "coin", COIN),
        "VFX_GemsReward": reward("VFX_GemsReward", "gem", GEM),
        "VFX_ItemUpgrade": burst,
    }


def presentation():
    return obj("Presentation", children=[
        obj("VFXContainer", comps=[{"type": "VFXContainer", "vfxAssetHolderArr": VFX_TEMPLATES,
                                    "cashParticleYOffset": 2, "vfxFloatTime": 1}]),
        obj("PaymentNumbers", comps=[{"type": "HUDPaymentHoverVFXHandler",
                                      "numberTemplate": "VFXNumberHover", "vfxYOffset": 1.5,
                                      "animteYUpto": 1.5, "animationDuration": 1.0}]),
        obj("FloatingVFX", comps=[FULL, {"type": "UICanvas", "sortOrder": 450},
                                  {"type": "FloatingVFXHandler",
                                   "coinPlaceholder": "UiHolder/PlayerScoreHeader/Cash/Coin",
                                   "gemsPlaceholder": "UiHolder/PlayerScoreHeader/Gems/Gem",
                                   "vfxContainer": "Presentation/VFXContainer"}]),
    ])


def write_prefabs():
    import settings_ui  # noqa: E402  (it builds on this module)
    prefabs = {"PopupGeneric": popup_generic(), "PopupPromocode": settings_ui.promo_popup(),
               "PopupTimeBooster": popup_time_booster(),
               "PopupSponsorCard": popup_sponsor_card(), "UiBooster": booster_icon(),
               "UiBoosterTimer": booster_timer()}
    import growth_ui
    import missions_ui
    prefabs.update(growth_ui.prefabs())
    prefabs.update(missions_ui.prefabs())
    import mega_ui
    prefabs.update(mega_ui.prefabs())
    import travel_ui
    prefabs.update(travel_ui.prefabs())
    prefabs.update(vfx_prefabs())
    for name, doc in prefabs.items():
        with open(common.asset_path("prefabs", name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


# ---- camera and input ----

def look_from(x, z):
    """The camera position that centres the ground point (x, z)."""
    return [round(x + FOCUS_OFFSET, 3), CAMERA_HEIGHT, round(z - FOCUS_OFFSET, 3)]


FOCUS_MARGIN = 5.0  # room for the focus offsets beside the panels


def camera_limit(departments, x_range, z_range):
    """A limit given as the rectangle of ground points the camera may centre, widened so that a
    focused building can still be put beside its panel."""
    a = look_from(x_range[1] + FOCUS_MARGIN, z_range[1] + FOCUS_MARGIN)
    b = look_from(x_range[0] - FOCUS_MARGIN, z_range[0] - FOCUS_MARGIN)
    return {"limitByDepartmentArr": departments, "cameraLimitA": [a[0], 0, a[2]],
            "cameraLimitB": [b[0], 0, b[2]]}


ALL_DEPARTMENTS = ["ENT", "DENTIST", "EYE_SPECILIST", "GYNAECOLOGIST", "PEDIATRICS", "ORTHOPEDICS",
                   "RADIOLOGY", "NURSING", "SURGEON", "VIROLOGY", "BLOOD_BANK", "HOUSE_KEEPING",
                   "DIETARY", "IN_PATIENT", "CASUALTY", "STERILIZATION"]

def room_positions():
    """Ground position of each clinic's room, by department type, from the hospital layout."""
    import hospital  # noqa: E402  (the hospital module of the scene generator)
    found = {}

    def walk(o, base):
        p = o.get("position", [0, 0, 0])
        pos = (base[0] + p[0], base[2] + p[2])
        name = o.get("name", "")
        if name.startswith("Room_"):
            found[name[len("Room_"):]] = pos
        for c in o.get("children", []):
            walk(c, (pos[0], 0, pos[1]))
    for o in hospital.objects():
        walk(o, (0, 0, 0))
    return found


def camera_limits():
    """One rectangle per clinic in catalogue order, each taking in the rooms up to it and the
    whole front (reception, parking, street): the last matching entry wins."""
    rooms = room_positions()
    limits = []
    xs, zs = [], []
    for dept in ALL_DEPARTMENTS:
        if dept in rooms:
            xs.append(rooms[dept][0])
            zs.append(rooms[dept][1])
        if not xs:
            continue
        limits.append(camera_limit([dept], (min(xs) - 4, 16), (-18, max(zs) + 2)))
    return limits or [camera_limit(ALL_DEPARTMENTS, (-24, 24), (-24, 26))]


INPUT_MANAGER = {
    "_stateController": "StateController",
    "camera": "MainCamera",
    "tapTime": 0.25, "holdTime": 0.25, "layerMask": -1, "wheelZoomStep": 0.6,
    "panSpeed": 24, "panSpeedX": 24, "cameraPanningSpeedX": 6, "cameraPanningSpeedZ": 12,
    # In close enough to read a patient's bubble, out (past 13, see siteArea) to the whole site.
    "zoomBound": [3.5, 13], "focusedSize": 8, "focusAnimTime": 1.0,
    # Focused buildings sit beside the panel: left of it on a wide screen, above it on a tall
    # one (at the focused size 8).
    "cameraFocusYOffset": FOCUS_OFFSET, "cameraOffsetWhileFocusOnDepartment": [4.5, 0, 4.5],
    "cameraOffsetWhileFocusOnDepartmentPortrait": [3.5, 0, -3.5],
}


def site_area():
    """The ground rectangle (x0, z0, x1, z1) of every room, built or not, the lot and the street
    with its side street: the farthest zoom takes all of it in."""
    rooms = room_positions()
    xs = [p[0] for p in rooms.values()]
    zs = [p[1] for p in rooms.values()]
    return [min(xs) - 5, -30, 29, max(zs) + 5]


INPUT_MANAGER["siteArea"] = site_area()


def objects():
    # The first view takes in ENT, the hall, the gate and the edge of the lot.
    return [obj("MainCamera", look_from(-3, 15), rot=[45, -45, 0],
                comps=[{"type": "OrthoCamera", "orthographicSize": 13, "nearClipPlane": -60}]),
            presentation(),
            obj("Services", children=[
                obj("AdvertisementManager", comps=[{"type": "AdvertisementManager",
                                                    "cacheSeconds": 1.5, "retrySeconds": 20}]),
                obj("AdCountdownManager", comps=[{"type": "AdCountdownManager",
                                                  "countdown": "UiHolder/AdCampaign/Panel/Countdown",
                                                  "countdownNote":
                                                      "UiHolder/AdCampaign/Panel/CountdownNote",
                                                  "adCampain": "UiHolder/AdCampaign"}])])]


def configure(controller, managers, holder):
    """Adds this module's fields to the objects the scene generator builds."""
    controller["components"][0].update({
        "vfxContainer": "Presentation/VFXContainer",
        "hudPaymentHoverVFXHandler": "Presentation/PaymentNumbers",
        "floatingVFX": "Presentation/FloatingVFX"})
    for m in managers["children"]:
        if m["name"] == "PlayerInputManager":
            m["components"][0].update(INPUT_MANAGER)
            m["components"][0]["cameraLimitArr"] = camera_limits()
    for c in holder["components"]:
        if c["type"] == "UiHolder":
            c["uiCloseSliderValue"] = 2.5
            # Escape on the main view of the desktop window asks before quitting.
            c["quitPopup"] = {
                "title": "Leaving the hospital?",
                "body": "Your hospital is saved and keeps earning while you are away.",
                "keepPlaying": "KEEP PLAYING",
                "quit": "QUIT",
            }
    holder["components"] += [FULL, {"type": "UICanvas", "sortOrder": 0}]
    write_prefabs()
