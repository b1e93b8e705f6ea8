"""The settings screen, the promo-code popup, the HUD's settings button and the audio manager's
music player."""
from common import obj
import ui
from ui import (FULL, INK, MUTED, WHITE, PANEL, CARD, NAVY, TEAL, GREEN, ORANGE, anchors, rect,
                boxrect, image, label, icon, button)

SWITCH_W, SWITCH_H = 92, 46


def switch(name):
    """A switch: a button whose image is the on or off sprite."""
    return obj(name, comps=[rect((1, 0.5), (1, 0.5), (-SWITCH_W - 16, -SWITCH_H / 2),
                                 (-16, SWITCH_H / 2)),
                            image(WHITE, "rounded", sprite="toggle-on"), {"type": "UIButton"},
                            {"type": "UI_Button", "refs": {}}])


def row(name, y, h, glyph, title, subtitle, switch_name, glyph_color=TEAL):
    return obj(name, comps=[rect((0, 0), (1, 0), (20, y), (-20, y + h)),
                            image(CARD, "rounded", raycast=False)],
               children=[
        obj("Icon", comps=[rect((0, 0.5), (0, 0.5), (14, -22), (58, 22)),
                           image(glyph_color, "circle", raycast=False)],
            children=[icon("Glyph", rect((0, 0), (1, 1), (9, 9), (-9, -9)), glyph, WHITE)]),
        label("Title", rect((0, 0), (1, 0.55), (72, 6), (-SWITCH_W - 24, 0)), title, 20, INK,
              "left", True),
        label("Subtitle", rect((0, 0.5), (1, 1), (72, 0), (-SWITCH_W - 24, -6)), subtitle, 14,
              MUTED, "left", wrap=True),
        switch(switch_name)])


def settings_screen():
    rows = [
        row("Music", 80, 70, "music", "Music", "The tune that plays while you run the hospital",
            "Switch"),
        row("Sound", 160, 70, "speaker", "Sound effects", "Coins, buttons and fanfares",
            "Switch"),
        row("FastRepeat", 240, 70, "fast", "Fast repeat",
            "Hold a buy button and it speeds up after a few steps", "Switch"),
    ]
    google = row("Google", 320, 86, "cloud", "Google Play Games", "", "Switch", GREEN)
    for c in google["children"]:
        if c["name"] == "Subtitle":
            c["name"] = "Status"
            c["components"][1]["color"] = NAVY
            c["components"][1]["bold"] = True
    warning = label("CloudWarning", rect((0, 0), (1, 0), (26, 410), (-26, 446)),
                    "Until you sign in, your hospital is saved on this computer only.", 15,
                    ORANGE, "left", wrap=True)
    third = 1 / 3.0
    buttons = obj("Buttons", comps=[rect((0, 0), (1, 0), (20, 456), (-20, 514))], children=[
        button("BtnSupport", rect((0, 0), (third, 1), (0, 0), (-6, 0)), "Support", NAVY, 19),
        button("BtnPromocode", rect((third, 0), (2 * third, 1), (3, 0), (-3, 0)), "Promo code",
               TEAL, 19),
        button("BtnRateus", rect((2 * third, 0), (1, 1), (6, 0), (0, 0)), "Rate us", ORANGE, 19),
    ])
    report = obj("Report", comps=[rect((0, 0), (1, 0), (20, 526), (-20, 600)),
                                  image(CARD, "rounded", raycast=False)],
                 children=[
        obj("Icon", comps=[rect((0, 0.5), (0, 0.5), (14, -22), (58, 22)),
                           image(NAVY, "circle", raycast=False)],
            children=[icon("Glyph", rect((0, 0), (1, 1), (9, 9), (-9, -9)), "cloud", WHITE)]),
        label("Title", rect((0, 0), (1, 0.5), (72, 6), (-150, 0)), "Send a report", 20, INK,
              "left", True),
        label("Path", rect((0, 0.5), (1, 1), (72, 0), (-150, -6)),
              "Packs this session, your saves and the log into one file", 13, MUTED, "left",
              wrap=True),
        button("BtnReport", rect((1, 0.5), (1, 0.5), (-136, -22), (-16, 22)), "Pack it", NAVY,
               18)])
    version = label("Version", rect((0, 1), (1, 1), (26, -36), (-26, -10)), "", 15, MUTED, "left")
    title_bar = obj("TitleBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 64)),
                                       image(NAVY, "rounded", raycast=False)],
                    children=[label("Title", rect((0, 0), (1, 1), (22, 0), (-80, 0)), "Settings",
                                    28, WHITE, "left", True),
                              button("BtnClose", rect((1, 0.5), (1, 0.5), (-60, -22), (-16, 22)),
                                     "\u2715", "#FFFFFF26", size=24)])
    panel = obj("Panel", comps=[rect((0.5, 0.5), (0.5, 0.5), (-300, -322), (300, 322),
                                     portrait=anchors((0, 0.5), (1, 0.5), (16, -322), (-16, 322))),
                                image(PANEL, "rounded"), {"type": "UIAnimator"}],
                children=[title_bar] + rows + [google, warning, buttons, report, version])
    p = "Panel/"
    refs = {
        "anim": "Panel",
        "btnClose": p + "TitleBar/BtnClose",
        "btnMusic": p + "Music/Switch",
        "btnSound": p + "Sound/Switch",
        "btnRangeUpgrade": p + "FastRepeat/Switch",
        "btnGoogleSave": p + "Google/Switch",
        "txtStatus": p + "Google/Status",
        "txtCloudSavingWarnings0": p + "CloudWarning",
        "txtVersion": p + "Version",
        "btnSupport": p + "Buttons/BtnSupport",
        "btnPromocode": p + "Buttons/BtnPromocode",
        "btnRateus": p + "Buttons/BtnRateus",
        "btnReport": p + "Report/BtnReport",
        "txtReport": p + "Report/Path",
    }
    return obj("SettingsPanel", active=False, comps=[FULL, {
        "type": "Ui_Setting", "uiType": "Setting", "toggleOff": "toggle-off",
        "tooggleOn": "toggle-on", "refs": refs}],
        children=[obj("Dim", comps=[FULL, image("#0B141C66")]), panel])


def promo_popup():
    content = obj("Content", comps=[rect((0.5, 0.5), (0.5, 0.5), (-280, -170), (280, 170),
                                         portrait=anchors((0, 0.5), (1, 0.5), (24, -180),
                                                          (-24, 180))),
                                    image(WHITE, "rounded")],
                  children=[
        obj("HeaderBar", comps=[rect((0, 0), (1, 0), (0, 0), (0, 60)),
                                image(NAVY, "rounded", raycast=False)],
            children=[label("Header", rect((0, 0), (1, 1), (20, 0), (-70, 0)), "Promo code", 24,
                            WHITE, "left", True),
                      button("BtnClose", rect((1, 0.5), (1, 0.5), (-56, -20), (-14, 20)),
                             "\u2715", "#FFFFFF26", size=22)]),
        label("Prompt", rect((0, 0), (1, 0), (28, 76), (-28, 104)),
              "Got a code from us? Type it here.", 18, MUTED, "left"),
        obj("Input", comps=[rect((0, 0), (1, 0), (28, 114), (-28, 170)),
                            image("#EEF2F6", "rounded"),
                            {"type": "UIInputField", "placeholder": "ENTER CODE",
                             "characterLimit": 24}]),
        button("BtnApply", rect((0.5, 0), (0.5, 0), (-130, 186), (130, 242)), "APPLY", GREEN, 22),
        label("Status", rect((0, 1), (1, 1), (28, -84), (-28, -24)), "", 18, INK, wrap=True),
    ])
    return obj("PopupPromocode", comps=[
        FULL, {"type": "UICanvas", "sortOrder": 500},
        {"type": "PopupPromocode", "popupType": "PROMO_CODE", "animTime": 0.3,
         "refs": {"inputField": "Content/Input", "txtConsoleOutput": "Content/Status",
                  "btnPromoApply": "Content/BtnApply", "btnClose": "Content/HeaderBar/BtnClose"}}],
        children=[obj("Dim", comps=[FULL, image("#0B141C8C")]), content])


def hud_button():
    """The HUD's settings button, under the notification bell's place."""
    return obj("BtnSetting", comps=[boxrect((1, 1), -76, -76, 60, 60,
                                            portrait=box_portrait()),
                                    image(NAVY, "circle"), {"type": "UIButton"},
                                    {"type": "UI_Button", "refs": {}}],
               children=[icon("Gear", rect((0, 0), (1, 1), (13, 13), (-13, -13)), "gear", WHITE)])


def box_portrait():
    return ui.box((1, 1), -76, -176, 60, 60)


def music_player():
    return obj("BackgroundMusic", comps=[{"type": "AudioSource", "clip": "audio/music_loop.wav",
                                          "volume": 0.45, "loop": True}])


def manager_fields():
    return {"GameAudioManager": {"backgroundMusic": "BackgroundMusic",
                                 "gameAudioScriptable": "game_audio.json",
                                 "menuOpenVolumn": 0.7}}


def manager_children():
    return {"GameAudioManager": [music_player()]}
