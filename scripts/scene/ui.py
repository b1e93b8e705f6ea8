"""The screen holder's screens (one per direct child) and the popup table."""
from common import obj

POPUPS = {"GENERIC_POPUP": "PopupGeneric"}


def screens():
    return [
        obj("UiUtilities", comps=[{"type": "UiUtilities", "uiType": "Utilities"}]),
        obj("PlayerScoreHeader", comps=[{"type": "UiPlayerIncomeTab", "uiType": "Player_Score_Header"}]),
        obj("HUD", active=False, comps=[{"type": "UiCoreHolder", "uiType": "HUD"}]),
        obj("FTUE", active=False, comps=[{"type": "UiCoreHolder", "uiType": "FTUE"}]),
    ]
