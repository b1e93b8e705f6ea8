"""The growth screens: the hospital admin and its row, the administrator, the reception and
parking panels, the notification list and its row, and the HUD's administrator button. Built
with the same widgets and frame as the department panel (ui.py)."""
from common import obj
import ui
from ui import (FULL, GREEN, INK, MUTED, NAVY, TEAL, WHITE, CARD, PANEL, ORANGE, anchors, box,
                boxrect, button, buy_row, icon, image, label, page, rect, slider)

SIDE_PANEL = dict(landscape=((1, 0), (1, 1), (-576, 76), (-16, -16)),
                  portrait=((0, 1), (1, 1), (12, -680), (-12, -12)))


def frame(title, body_children, scroll_content=True):
    """The panel card with its title bar and close cross; the body scrolls (pull down to close)."""
    title_bar = obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 64)),
                                       image(NAVY, "rounded", raycast=False)],
                    children=[label("Title", rect((0, 0), (1, 1), (22, 0), (-80, 0)), title, 28,
                                    WHITE, "left", True),
                              button("BtnClose", rect((1, 0.5), (1, 0.5), (-60, -22), (-16, 22)),
                                     "\u2715", "#FFFFFF26", size=24)])
    body = obj("Body", comps=[rect((0, 0), (1, 1), (0, 64), (0, 0)),
                              {"type": "UIScrollArea", "content": "Content", "minSpan": 100}],
               children=[obj("Content", comps=[FULL], children=body_children)])
    land, port = SIDE_PANEL["landscape"], SIDE_PANEL["portrait"]
    return obj("Panel", comps=[rect(*land, portrait=anchors(*port)), image(PANEL, "rounded"),
                               {"type": "UIAnimator"}], children=[title_bar, body])


def tabs(names):
    out = []
    n = len(names)
    for i, (name, glyph) in enumerate(names):
        b = button("Tab%d" % i, rect((i / n, 0), ((i + 1) / n, 1), (3, 0), (-3, 0)), name, NAVY, 15,
                   selected_color=TEAL)
        b["children"].append(icon("Glyph", rect((0.5, 0), (0.5, 0), (-12, 6), (12, 30)), glyph, WHITE))
        for c in b["children"]:
            if c["name"] == "Label":
                c["components"][0] = rect((0, 0.5), (1, 1), (0, -4), (0, -2))
        out.append(b)
    return obj("Tabs", comps=[rect((0, 0), (1, 0), (20, 120), (-20, 182))], children=out)


def summary(caption, value_name, value="-", glyph="doctor"):
    """The card at the top of a counter's panel: its own icon, a big figure and what it counts."""
    return obj("Summary", comps=[rect((0, 0), (1, 0), (20, 8), (-20, 104)),
                                 image(CARD, "rounded", raycast=False)],
               children=[obj("Badge", comps=[rect((0, 0), (0, 1), (12, 12), (84, -12)),
                                             image(TEAL, "rounded", raycast=False)],
                             children=[icon("Glyph", rect((0, 0), (1, 1), (14, 14), (-14, -14)),
                                            glyph, WHITE)]),
                         label("Caption", rect((0, 0), (1, 0.45), (98, 8), (-12, 0)), caption, 15,
                               MUTED, "left"),
                         label(value_name, rect((0, 0.4), (1, 1), (98, 0), (-12, -8)), value, 30,
                               NAVY, "left", True)])


def tab_panel(name, comp_type, ui_type, title, summary_card, tab_names, pages, refs):
    pages_obj = obj("Pages", comps=[rect((0, 0), (1, 1), (0, 198), (0, 0)),
                                    image(CARD, "rounded", raycast=False)], children=pages)
    panel = frame(title, [summary_card, tabs(tab_names), pages_obj])
    full = {"anim": "Panel", "closeScroll": "Panel/Body", "btnClose": "Panel/TitleBar/BtnClose"}
    full.update(refs)
    for i, p in enumerate(pages):
        full["infoPanels%d" % i] = "Panel/Body/Content/Pages/" + p["name"]
        full["infoButtons%d" % i] = "Panel/Body/Content/Tabs/Tab%d" % i
    return obj(name, active=False, comps=[FULL, {"type": comp_type, "uiType": ui_type,
                                                 "tabCount": len(pages), "refs": full}],
               children=[panel])


def line(name, y, caption, value_name):
    return [label(name + "Caption", rect((0, 0), (0.6, 0), (0, y), (0, y + 24)), caption, 15, MUTED,
                  "left"),
            label(value_name, rect((0.5, 0), (1, 0), (0, y), (0, y + 24)), "-", 17, INK, "right", True)]


# ---- reception ----

def reception_panel():
    pg = "Panel/Body/Content/Pages/"
    pages = [
        page("PageCashiers", "Cashiers", "Each cashier opens one more line at the desk: fewer "
             "patients turned away at the gate.",
             line("Staff", 86, "Cashiers at the desk", "StaffHired") +
             [slider("StaffBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
              buy_row("BtnHire", "HIRE", "Price")], active=True),
        page("PageSalary", "Salary", "Better paid cashiers take each payment faster.",
             line("Time", 86, "Time per patient", "TimePerPatient") +
             [slider("SalaryBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
              buy_row("BtnSalary", "RAISE", "Price")]),
    ]
    refs = {
        "txtStaffHired": pg + "PageCashiers/StaffHired",
        "sliderStaffHired": pg + "PageCashiers/StaffBar",
        "btnHireEmployee": pg + "PageCashiers/BtnHire",
        "txtHireEmployeeRequiredValue": pg + "PageCashiers/BtnHire/Price",
        "txtTimePerPatient": pg + "PageSalary/TimePerPatient",
        "sliderStaffSalaryHike": pg + "PageSalary/SalaryBar",
        "btnStaffSalary": pg + "PageSalary/BtnSalary",
        "txtStaffSalaryRequiredValue": pg + "PageSalary/BtnSalary/Price",
    }
    return tab_panel("ReceptionPanel", "UI_Recepetion", "Reception", "Reception",
                     summary("Patients pay their consultation fee here", "Fee", "Reception",
                             "reception"),
                     [("Cashiers", "doctor"), ("Salary", "clock")], pages, refs)


# ---- parking ----

def parking_panel():
    pg = "Panel/Body/Content/Pages/"
    pages = [
        page("PageParking", "Parking places", "A bigger lot lets more cars in: a full lot turns "
             "them away at the street.",
             line("Space", 86, "Places", "ParkingSpace") +
             [slider("ParkingBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
              buy_row("BtnParking", "EXPAND", "Price")], active=True),
        page("PageAdvert", "Advertising", "Each campaign brings one more patient a minute.",
             line("Cars", 86, "Patients arriving", "CarEntryPerMin") +
             [slider("AdvertBar", rect((0, 0), (1, 0), (0, 118), (0, 136))),
              label("Level", rect((0, 0), (1, 0), (0, 140), (0, 162)), "", 14, MUTED, "right"),
              buy_row("BtnAdvert", "ADVERTISE", "Price", color=ORANGE)]),
    ]
    refs = {
        "txtParkingSpace": pg + "PageParking/ParkingSpace",
        "sliderParking": pg + "PageParking/ParkingBar",
        "btnParkingUnlock": pg + "PageParking/BtnParking",
        "txtParkingCost": pg + "PageParking/BtnParking/Price",
        "txtCarEntryPerMin": pg + "PageAdvert/CarEntryPerMin",
        "sliderAdvertisement": pg + "PageAdvert/AdvertBar",
        "txtPatientsPerMin": pg + "PageAdvert/Level",
        "btnAdvertisement": pg + "PageAdvert/BtnAdvert",
        "txtAdvertisementCost": pg + "PageAdvert/BtnAdvert/Price",
    }
    return tab_panel("ParkingPanel", "Ui_Parking", "Parking", "Parking lot",
                     summary("Cars park here; their patients walk to reception", "Lot", "Parking",
                             "parking"),
                     [("Parking", "seat"), ("Advertising", "star")], pages, refs)


# ---- the admin and its rows ----

ADMIN_ROW_HEIGHT = 112


def admin_row():
    buy = button("BtnBuy", rect((1, 0.5), (1, 0.5), (-170, -28), (-14, 28)), "", GREEN, 20, pulse=True)
    for c in buy["children"]:
        if c["name"] == "Label":
            c["name"] = "Price"
    buy["components"][-1]["refs"]["txtButtnon"] = "Price"
    bought = obj("Bought", active=False, comps=[rect((1, 0.5), (1, 0.5), (-170, -24), (-14, 24)),
                                                image("#D8F0E0", "rounded", raycast=False)],
                 children=[icon("Check", rect((0, 0), (0, 1), (12, 10), (40, -10)), "check", GREEN),
                           label("Text", rect((0, 0), (1, 1), (44, 0), (-8, 0)), "OPEN", 20, GREEN,
                                 "left", True)])
    return obj("UIAdminDepartmentRow", comps=[
        rect((0, 0), (1, 0), (20, 0), (-20, ADMIN_ROW_HEIGHT - 10)),
        image(CARD, "rounded"),  # takes the finger, so a drag or the wheel on a row scrolls
        {"type": "UIAdminDepartmentContentPanel",
         "refs": {"txtDepartmentName": "Name", "txtDepartmentDescription": "Description",
                  "imgDepartmentIcon": "Icon", "txtBuyValue": "BtnBuy/Price", "btnBuy": "BtnBuy",
                  "alreadyPurchasedIcon": "Bought"}}],
        children=[obj("Icon", comps=[rect((0, 0), (0, 1), (12, 14), (84, -14)),
                                     image(TEAL, "rounded", raycast=False)],
                      children=[icon("Glyph", rect((0, 0), (1, 1), (16, 16), (-16, -16)), "doctor",
                                     WHITE)]),
                  label("Name", rect((0, 0), (1, 0.5), (98, 10), (-184, 0)), "", 21, INK, "left", True),
                  label("Description", rect((0, 0.45), (1, 1), (98, 0), (-184, -8)), "", 14, MUTED,
                        "left", wrap=True),
                  buy, bought])


def admin_panel():
    intro = label("Intro", rect((0, 0), (1, 0), (24, 8), (-24, 52)),
                  "Buy a department to open it: its doctor arrives and its patients start paying "
                  "at once.", 15, MUTED, "left", wrap=True)
    rows = obj("Rows", comps=[rect((0, 0), (1, 0), (0, 60), (0, 60))])
    panel = frame("Hospital admin", [intro, rows])
    refs = {"anim": "Panel", "closeScroll": "Panel/Body", "btnClose": "Panel/TitleBar/BtnClose",
            "contextParent": "Panel/Body/Content/Rows"}
    return obj("AdminPanel", active=False, comps=[FULL, {
        "type": "UI_AdminDepartment", "uiType": "Admin_Department", "rowTemplate": "UIAdminDepartmentRow",
        "rowHeight": ADMIN_ROW_HEIGHT, "adminUICloseValue": 1.5, "refs": refs}], children=[panel])


def hire_admin():
    card = obj("Card", comps=[rect((0.5, 0.5), (0.5, 0.5), (-280, -170), (280, 170),
                                   portrait=anchors((0, 0.5), (1, 0.5), (24, -190), (-24, 190))),
                              image(WHITE, "rounded"), {"type": "UIAnimator"}], children=[
        obj("HeaderBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 60)), image(NAVY, "rounded",
                                                                             raycast=False)],
            children=[label("Header", rect((0, 0), (1, 1), (20, 0), (-70, 0)), "Administrator", 24,
                            WHITE, "left", True),
                      button("BtnClose", rect((1, 0.5), (1, 0.5), (-56, -20), (-16, 20)), "\u2715",
                             "#FFFFFF26", size=22)]),
        label("Body", rect((0, 0), (1, 0), (28, 74), (-28, 150)),
              "Your administrator runs the hospital while you are away: income keeps coming in "
              "for up to 8 hours.", 18, INK, "left", wrap=True),
        label("HoursCaption", rect((0, 0), (0.5, 0), (28, 160), (0, 186)), "Offline earnings", 15,
              MUTED, "left"),
        label("Hours", rect((0.5, 0), (1, 0), (0, 160), (-28, 186)), "8 hours", 17, INK, "right", True),
        slider("HourBar", rect((0, 0), (1, 0), (28, 194), (-28, 212)), value=1.0),
        button("BtnBuyAdmin", rect((0, 1), (1, 1), (28, -86), (-28, -24)), "Hired", GREEN, 24,
               interactable=False),
    ])
    return obj("HireAdmin", active=False, comps=[FULL, {
        "type": "Ui_HireAdmin", "uiType": "Hire_Admin",
        "refs": {"anim": "Card", "sliderHour": "Card/HourBar", "txtAdminHire": "Card/BtnBuyAdmin/Label",
                 "btnBuyAdmin": "Card/BtnBuyAdmin", "btnClose": "Card/HeaderBar/BtnClose"}}],
        children=[obj("Dim", comps=[FULL, image("#0B141C8C")]), card])


# ---- notifications ----

NOTE_ROW_HEIGHT = 84


def notification_row():
    return obj("UINotificationRow", comps=[
        rect((0, 0), (1, 0), (16, 0), (-16, NOTE_ROW_HEIGHT - 8)),
        image(CARD, "rounded"), {"type": "UIButton"}, {"type": "UI_Button", "refs": {}},
        {"type": "UINotificationContentPanel",
         "refs": {"txtDepartmentTitle": "Title", "txtDescription": "Message",
                  "imgDepartmentIcon": "Icon", "button": "."}}],
        children=[obj("Icon", comps=[rect((0, 0), (0, 1), (10, 12), (62, -12)),
                                     image(ORANGE, "circle", raycast=False)],
                      children=[icon("Glyph", rect((0, 0), (1, 1), (12, 12), (-12, -12)), "bell",
                                     WHITE)]),
                  label("Title", rect((0, 0), (1, 0.5), (74, 8), (-12, 0)), "", 19, INK, "left", True),
                  label("Message", rect((0, 0.45), (1, 1), (74, 0), (-12, -6)), "", 15, MUTED, "left",
                        wrap=True)])


def notifications_panel():
    title_bar = obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 60)),
                                       image(NAVY, "rounded", raycast=False)],
                    children=[label("Title", rect((0, 0), (1, 1), (20, 0), (-80, 0)), "Notifications",
                                    24, WHITE, "left", True),
                              button("BtnClose", rect((1, 0.5), (1, 0.5), (-56, -20), (-16, 20)),
                                     "\u2715", "#FFFFFF26", size=22)])
    body = obj("Body", comps=[rect((0, 0), (1, 1), (0, 68), (0, -76)),
                              {"type": "UIScrollArea", "content": "Content", "minSpan": 100}],
               children=[obj("Content", comps=[rect((0, 0), (1, 0), (0, 0), (0, 0))])])
    clear = button("BtnClearAll", rect((0, 1), (1, 1), (16, -66), (-16, -12)), "CLEAR ALL", NAVY, 20)
    panel = obj("Panel", comps=[rect((1, 0), (1, 1), (-430, 144), (-16, -16),
                                     portrait=anchors((0, 1), (1, 1), (12, -620), (-12, -12))),
                                image(PANEL, "rounded"),
                                {"type": "UIAnimator",
                                 "clips": {"NotificationUI_open": {"duration": 0.2, "fromScale": 0.92,
                                                                   "toScale": 1.0, "fromAlpha": 0.0,
                                                                   "toAlpha": 1.0},
                                           "NotificationUI_Close": {"duration": 0.1, "fromScale": 1.0,
                                                                    "toScale": 0.92, "fromAlpha": 1.0,
                                                                    "toAlpha": 0.0}}}],
                children=[title_bar, body, clear])
    return obj("NotificationsPanel", active=False, comps=[FULL, {
        "type": "UINotificationHUDPanel", "uiType": "Game_Notifications",
        "rowTemplate": "UINotificationRow", "rowHeight": NOTE_ROW_HEIGHT,
        "refs": {"anim": "Panel", "notificationParent": "Panel/Body/Content",
                 "btnClearAll": "Panel/BtnClearAll", "btnClose": "Panel/TitleBar/BtnClose"}}],
        children=[panel])


# ---- the HUD's administrator button ----

def hud_admin_button():
    # Above the hint bar on a tall screen, level with the settings button.
    b = button("BtnHireAdmin", boxrect((0, 1), 16, -76, 196, 60, portrait=box((0, 1), 12, -176, 196, 60)),
               "Administrator", NAVY, 18, sprite="doctor")
    return b


def prefabs():
    return {"UIAdminDepartmentRow": admin_row(), "UINotificationRow": notification_row()}


def screens():
    return [admin_panel(), reception_panel(), parking_panel(), notifications_panel(), hire_admin()]
