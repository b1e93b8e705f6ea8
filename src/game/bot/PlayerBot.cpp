/*
 * Plays the game through its own interface, one small step per Tick. A purchase runs through the
 * phases: Think picks an offer in Idle and turns the camera, Looking taps the building, Opening
 * checks the panel and its tab, Buying presses buttons, and Closing returns to the HUD. After sets
 * the next phase and the time before which Tick does nothing more than finish a tap. Popups, the
 * welcome screen and the tutorial are handled before the phases. Bind has to succeed first in each
 * Tick, since the other steps use the controller, holder and strategy it sets.
 */
#include "game/bot/PlayerBot.h"
#include "persistence/MasterLoader.h"
#include "services/GameNotificationHandler.h"

#include <cmath>
#include <cstdio>

#include "game/StateController.h"
#include "game/bot/BotMissions.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UIButton.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "platform/UIScrollArea.h"
#include "platform/World.h"
#include "sim/session/GameSession.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/AdminDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/tutorial/FTUEManager.h"
#include "sim/vehicles/ParkingUnit.h"
#include "view/input/GestureInput.h"
#include "view/ui/PopUpCore.h"
#include "view/ui/PopupSponsorCard.h"
#include "view/ui/PopupTimeBooster.h"
#include "view/ui/Ui_WelcomeBackScreen.h"
#include "view/ui/UI_AdCampaign.h"
#include "view/ui/UiBooster.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UI_AdminDepartment.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_FTUE.h"
#include "view/ui/UI_Recepetion.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UiHolder.h"
#include "view/ui/Ui_Department.h"
#include "view/ui/Ui_Parking.h"
#include "persistence/PlayerScoreModel.h"
#include "types/NotificationType.h"

namespace Management::Bot {

using UI::UiType;

namespace {

constexpr double kOpenSeconds = 0.7;  // the panels' open animation, and a little more
constexpr double kPressSeconds = 0.25;
// After this many tries at the close button, Close turns to the back key.
constexpr int kCloseTries = 4;
constexpr int kMaxScrolls = 60;
// A player a couple of minutes away from what it saves for just waits for it.
constexpr double kSpareWaitMinutes = 2;

// Opening and Buy compare this with the active screen to find out whether the tap opened what was
// meant.
UiType ScreenType(Screen s) {
    switch (s) {
        case Screen::Department: return UiType::Hospital_Department;
        case Screen::Reception: return UiType::Reception;
        case Screen::Parking: return UiType::Parking;
        case Screen::Admin: return UiType::Admin_Department;
    }
    return UiType::NONE;
}

}  // namespace

bool PlayerBot::Bind() {
    auto* sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>();
    // Outside a running game there is nothing to bind to, and Tick then deals with the sign-in
    // popup alone.
    if (!sc || sc->CurrState() != Arch::Core::State::INGAME || !sc->Session()) return false;
    if (sc != controller) {
        controller = sc;
        // Clearing the pointer when the object is destroyed keeps the bot from using a dead
        // controller. It also makes a later controller count as new even if it gets the same
        // address.
        controllerGone = Engine::EventSubscription<Engine::GameObject*>(
            Engine::World::Get().OnObjectDestroyed, [this](Engine::GameObject* go) {
                if (controller && controller->gameObject() == go) controller = nullptr;
            });
        // How long cars stay is learned once; a new game (a move, a reload) keeps it.
        const double stay = strategy ? strategy->MeasuredStay() : 0;
        // The strategy is built on this controller and has to be replaced with it. The measured
        // stay is read from the old one before that, and the extra sources are added again because
        // the new one starts without them.
        strategy = std::make_unique<BotStrategy>(*sc);
        strategy->SetMeasuredStay(stay);
        for (const auto& s : extraSources) strategy->AddSource(s);
        if (options.playMissions) strategy->AddSource(SteerTowardMission);
        // A visit half done in the previous game is dropped; its offer and panel belonged to that
        // game.
        phase = Phase::Idle;
    }
    holder = Engine::World::Get().FindObjectOfType<UI::UiHolder>();
    return holder != nullptr;
}

void PlayerBot::After(double seconds, Phase next) {
    // Tick compares this with the game's clock and returns early until then, so a phase never
    // blocks while an animation runs.
    waitUntil = Engine::Time::TimeSeconds() + seconds;
    phase = next;
}

// A new player does what the tutorial says: taps the screen when it may be tapped, or what the
// hand points at (a button, or a building it first brings into view), and waits otherwise.
bool PlayerBot::FollowTutorial() {
    auto* ftue = controller->FTUEManager();
    // False lets Tick go on to the phases. While the tutorial runs every path below returns true,
    // so the bot buys nothing of its own accord and looks again after a quarter of a second.
    if (!ftue || !ftue->IsFTUERunning()) return false;
    phase = Phase::Idle;
    After(0.25, Phase::Idle);
    if (ftue->IsCurrentStepCompleted() || !ftue->AcceptsTap()) return true;
    auto* overlay = holder->GetUI<UI::UI_FTUE>(UiType::FTUE);
    if (!overlay) return true;
    if (overlay->IsTapToSkipEnabled()) {
        if (auto* catcher = overlay->TapCatcher()) input.TapWidget(catcher->gameObject());
        return true;
    }
    // Otherwise a finger goes where the hand points, once the hand has come to rest there (the
    // camera may still be easing towards what it shows).
    Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
    const std::optional<Engine::Vector2> at = overlay->HandPoint();
    if (overlay->HandTarget().empty() || !at) {
        // Forgetting the point means the next hand has to be seen at rest in two readings before
        // it is tapped.
        lastHandPoint.reset();
        return true;
    }
    // Two readings in a row must differ by less than 1 on both axes. The first sight of a hand
    // therefore never leads to a tap.
    const bool resting = lastHandPoint && std::abs(lastHandPoint->x - at->x) < 1.f &&
                         std::abs(lastHandPoint->y - at->y) < 1.f;
    lastHandPoint = at;
    if (resting) input.TapScreen(*at);
    return true;
}

void PlayerBot::Tick() {
    if (input.Step()) return;  // the release of last frame's tap
    if (Engine::Time::TimeSeconds() < waitUntil) return;
    if (!Bind()) {
        AnswerSignIn();
        return;
    }
    // A popup is answered before anything else. The answer keeps the current phase, so a visit it
    // interrupted carries on afterwards.
    if (holder->IsPopupActive()) {
        AnswerPopup();
        return;
    }
    if (holder->CurrActiveUI() == UiType::Welcome_Back_Screen) {
        CollectOfflineEarnings();
        return;
    }
    if (FollowTutorial()) return;
    // Runs from Idle alone, so it does not cut into a visit under way. A rise in the number bought
    // during the step is what reports a purchase, and a busy step takes the whole turn.
    if (options.buyMegaUpgrades && phase == Phase::Idle) {
        const double income = measuredIncome > 0 ? measuredIncome : strategy->Model().Income();
        const int levels = mega.Bought();
        const bool busy = mega.Step(input, *controller, *holder, *strategy, income);
        if (mega.Bought() > levels && onPurchase) onPurchase(mega.Target().gainPerMin, income);
        if (busy) return;
    }
    switch (phase) {
        case Phase::Idle:
            // The bot does not plan while another screen is up; it waits and looks again.
            if (holder->CurrActiveUI() != UiType::HUD) {
                After(options.thinkEverySeconds, Phase::Idle);
                break;
            }
            // The order is the priority: offers, then missions and the pharmacy, then travel, and
            // buying last. The first one that acts ends the turn.
            if (options.takeShortTermOffers && (TakeBooster() || StartCampaign())) break;
            if (options.playMissions && (ClaimMission() || CollectPharmacy())) break;
            if (options.travel && StartTravel()) break;
            Think();
            break;
        case Phase::Campaign:
            Campaign();
            break;
        case Phase::Travel:
            Travel();
            break;
        case Phase::Looking: {
            // The target is looked up again instead of being kept from Think, as the wait in
            // between could have changed the scene. If it is gone or the tap is refused, the bot
            // goes back to Idle and chooses anew.
            Engine::Component* target = nullptr;
            auto* building = controller->HospitalManager()->GetHospitalBuilding();
            switch (current.screen) {
                case Screen::Department: target = building->GetDepartment(current.department); break;
                case Screen::Reception: target = building->ConsultationDepartments(); break;
                case Screen::Admin: target = building->GetAdminDepartment(); break;
                case Screen::Parking:
                    target = Engine::World::Get().FindObjectOfType<Parking::ParkingUnit>();
                    break;
            }
            if (holder->CurrActiveUI() == UiType::HUD && target && input.TapWorld(target))
                After(kOpenSeconds, Phase::Opening);
            else
                After(options.thinkEverySeconds, Phase::Idle);
            break;
        }
        case Phase::Opening: {
            if (holder->CurrActiveUI() != ScreenType(current.screen)) {
                After(options.thinkEverySeconds, Phase::Idle);  // the tap opened something else
                // Close replaces the Idle phase set on the line above with Closing. With the HUD
                // showing there is nothing to close and Idle stands.
                if (holder->CurrActiveUI() != UiType::HUD) Close();
                break;
            }
            // All departments share one panel type, so the screen check above cannot tell whether
            // a neighbouring department was tapped.
            if (current.screen == Screen::Department) {
                auto* panel = holder->GetUI<UI::Ui_Department>(UiType::Hospital_Department);
                if (!panel->GetDepartment() || panel->GetDepartment()->departmentType != current.department) {
                    Close();
                    break;
                }
            }
            UI::UI_Button* tab = TabFor(current);
            if (tab && tab->interactable()) {  // the open tab is the one that cannot be pressed
                // Opening runs again after the press. By then the chosen tab should no longer be
                // pressable, and the step goes on to buying.
                input.TapButton(tab);
                After(kPressSeconds, Phase::Opening);
                break;
            }
            buysThisVisit = 0;
            scrolls = 0;
            phase = Phase::Buying;
            Buy();
            break;
        }
        case Phase::Buying:
            Buy();
            break;
        case Phase::Closing:
            if (holder->CurrActiveUI() == UiType::HUD) {
                After(options.thinkEverySeconds, Phase::Idle);
                break;
            }
            Close();
            break;
    }
}

void PlayerBot::Measure() {
    GameSession* gm = controller->Session();
    const double now = Engine::Time::TimeSeconds();
    const double earned = gm->Wallet().GetLedger().TotalEarned().ToDouble();
    const int treated = gm->MasterLoader().PlayerScoreModel().TotalPatientTreated();
    // A negative sampleAt means no sample has been taken yet, and a falling total means a new
    // ledger. Either way a new window starts, and the last measured income stays in use until that
    // window is complete.
    if (sampleAt < 0 || earned < sampleEarned) {
        sampleAt = now;
        sampleEarned = earned;
        sampleTreated = treated;
        return;
    }
    // A window lasts at least a minute. If earnings rise from 1000 to 1500 in 75 seconds, that is
    // 500 over 1.25 minutes, or 400 a minute.
    if (now - sampleAt < 60) return;
    const double minutes = (now - sampleAt) / 60.0;
    measuredIncome = (earned - sampleEarned) / minutes;
    const double patients = (treated - sampleTreated) / minutes;
    // While the lot turns cars away, it holds as many cars as it has places: their stay is
    // the places over the cars leaving per minute.
    const FlowModel model = strategy->Model();
    auto* notes = gm->GetGameNotificationHandler();
    const bool full = notes && notes->Has(Hospital::DepartmentType::NONE,
                                          GameNotifications::NotificationType::PARKING_FULL);
    // Patients per minute over patients per car gives the cars leaving per minute. With 20 places,
    // 2 patients per car and 8 patients a minute, 4 cars leave a minute and the stay is 5 minutes.
    // The floor of 0.5 avoids dividing by almost nothing.
    if (full && patients > 0.5)
        strategy->SetMeasuredStay(model.parkingPlaces * model.patientsPerCar / patients);
    sampleAt = now;
    sampleEarned = earned;
    sampleTreated = treated;
}

// A popup waits for an answer: the bot gives the first one offered (the popup's first button,
// "Ok" or a take), as a player who reads little would.
bool PlayerBot::TakeBooster() {
    auto* hud = holder->GetUI<UI::UiHUD>(UiType::HUD);
    if (!hud) return false;
    for (UI::UiBooster* offer : hud->UiBoostersList()) {
        // An offer whose button does not take the tap is passed over. One booster at most is
        // opened per call, since its popup has to be answered next.
        if (!input.TapButton(offer->GetComponent<UI::UI_Button>())) continue;
        ++bought["booster:" + Engine::EnumName(offer->GetBoosterType())];
        After(kPressSeconds, Phase::Idle);  // the popup opens; AnswerPopup takes it
        return true;
    }
    return false;
}

bool PlayerBot::StartCampaign() {
    auto* hud = holder->GetUI<UI::UiHUD>(UiType::HUD);
    GameSession* gm = controller->Session();
    // A campaign is started when two minutes or less of double income remain, not while plenty is
    // left.
    if (!hud || !gm || gm->DoubleIncomeSecondsLeft() > 120) return false;
    if (!input.TapButton(hud->AdCampaignButton())) return false;
    // Reset for each visit, so that Campaign presses the get button before it closes the screen.
    campaignTaken = false;
    After(kOpenSeconds, Phase::Campaign);
    return true;
}

void PlayerBot::Campaign() {
    auto* screen = holder->GetUI<UI::UI_AdCampaign>(UiType::Ad_Campaign);
    if (!screen || holder->CurrActiveUI() != UiType::Ad_Campaign) {
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    // The first rounds try the get button, and a refused tap is tried again after the wait. Once
    // it has been taken, the next round closes the screen.
    if (!campaignTaken) {
        if (input.TapButton(screen->BtnGet())) {
            campaignTaken = true;
            ++bought["campaign"];
        }
        After(1.5, Phase::Campaign);  // the bar's animation
        return;
    }
    if (!input.TapButton(screen->BtnClose())) {
        BotInput::PressBack();
    }
    After(kOpenSeconds, Phase::Idle);
}

void PlayerBot::AnswerPopup() {
    // The last popup in the list is the one answered. Tick calls this after IsPopupActive, because
    // back() needs a list that is not empty.
    UI::PopUpCore* popup = holder->ActivePopups().back();
    if (AnswerMissionPopup(popup)) return;
    // A booster offer is taken; a sponsor card is watched to its end.
    if (auto* offer = dynamic_cast<UI::PopupTimeBooster*>(popup)) {
        input.TapButton(offer->BtnGet());
        After(0.5, phase);
        return;
    }
    // Nothing is tapped here. The general loop below would press the card's first button, so this
    // return has to come before it.
    if (dynamic_cast<UI::PopupSponsorCard*>(popup)) {
        After(0.5, phase);
        return;
    }
    std::vector<UI::UI_Button*> buttons;
    popup->gameObject()->GetComponentsInChildren<UI::UI_Button>(buttons);
    for (UI::UI_Button* b : buttons)
        if (input.TapButton(b)) break;
    After(0.5, phase);
}

// Before the game: a failed sign-in asks to try again or play offline; a player who is not signed
// in plays offline (a headless run's host answers the same way).
void PlayerBot::AnswerSignIn() {
    // Bind has failed at this point, so holder may be unset or left over from an earlier game; the
    // screen holder is looked up afresh.
    auto* ui = Engine::World::Get().FindObjectOfType<UI::UiHolder>();
    if (!ui || ui->ActivePopups().empty()) {
        After(0.5, phase);
        return;
    }
    auto* popup = dynamic_cast<UI::PopupGeneric*>(ui->ActivePopups().back());
    // The button is recognised by its text, so a change of the label has to be made here too. The
    // closing check avoids a second tap while the popup is on its way out.
    if (popup && !popup->IsClosing() && popup->txtBtn2 == "Play Offline") input.TapButton(popup->Btn2());
    After(0.5, phase);
}

// The welcome back: the best the screen allows (a sponsor card's triple, then the double for
// gems), else a plain collect. The screen pays and closes itself once a multiplier has run.
void PlayerBot::CollectOfflineEarnings() {
    auto* screen = holder->GetUI<UI::Ui_WelcomeBackScreen>(UiType::Welcome_Back_Screen);
    // Each tap is tried when the one before it was refused, so the order of the conditions is the
    // order of preference. While a multiplier runs, nothing is tapped.
    if (screen && !screen->IsMultiplying() && !input.TapButton(screen->TripleButton()) &&
        !input.TapButton(screen->DoubleButton()))
        input.TapButton(screen->CloseButton());
    After(1.0, phase);
}

void PlayerBot::Think() {
    GameSession* gm = controller->Session();
    // Measuring comes first, so a new income or stay already counts in this choice.
    Measure();
    const FlowModel model = strategy->Model();
    const auto offers = strategy->Offers();
    // Until the first full window has been measured, the model's estimate stands in. An offer with
    // an empty kind means there is nothing to buy now.
    const double income = measuredIncome > 0 ? measuredIncome : model.Income();
    const double cash = gm->Wallet().Cash().ToDouble();
    Offer choice = strategy->Choose(offers, cash, income, MinutesToNextMove(income));
    spare = Spare::None;
    if (options.spareShare > 0) {
        // Saving: a share of what comes in goes to the purse for small upgrades, each judged
        // against the larger of the measured and the expected income (a quiet minute does not
        // make an upgrade look bigger than it is).
        const double now = Engine::Time::TimeSeconds();
        // The purse grows while the bot is saving. At a share of 0.1 and an income of 600 a
        // minute, 30 seconds add 30. purseAt moves on in every round, so time in which something
        // was bought is not credited later.
        if (choice.kind.empty() && purseAt >= 0)
            purse += options.spareShare * income * (now - purseAt) / 60.0;
        purseAt = now;
        // A short wait is simply sat out. Otherwise a small upgrade within the purse may be
        // picked, and spare tells Buy to treat it differently.
        if (choice.kind.empty() && BotStrategy::SavingMinutes(offers, cash, income) >= kSpareWaitMinutes) {
            choice = BotStrategy::ChooseWhileSaving(offers, cash, purse, std::max(income, model.Income()));
            if (!choice.kind.empty()) spare = Spare::ToBuy;
        }
    }
    if (choice.kind.empty()) {
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    current = choice;
    ++visits;
    char line[256];
    std::snprintf(line, sizeof line, "Bot: goes for %s at %.4g (+%.4g/min, model %.4g/min)%s",
                  current.label.c_str(), current.price, current.gainPerMin, model.Income(),
                  current.need ? ", a need" : "");
    Engine::Log::Info(line);
    auto* building = controller->HospitalManager()->GetHospitalBuilding();
    Engine::Component* target = nullptr;
    switch (current.screen) {
        case Screen::Department: target = building->GetDepartment(current.department); break;
        case Screen::Reception: target = building->ConsultationDepartments(); break;
        case Screen::Admin: target = building->GetAdminDepartment(); break;
        case Screen::Parking: target = Engine::World::Get().FindObjectOfType<Parking::ParkingUnit>(); break;
    }
    // No building to tap, so the choice is dropped and made again later.
    if (!target) {
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    // The player drags the view over the building first, then taps it.
    BotInput::LookAt(controller->PlayerInputManager(), target);
    After(0.05, Phase::Looking);
}

bool PlayerBot::SameScreen(const Offer& a, const Offer& b) const {
    if (a.screen != b.screen) return false;
    // Departments have a panel each, so they must match; the other screens exist once and the
    // department does not matter.
    return a.screen != Screen::Department || a.department == b.department;
}

void PlayerBot::Buy() {
    // Buy presses one button per call and checks everything again next time, since each purchase
    // changes prices, cash and what is best.
    if (holder->CurrActiveUI() != ScreenType(current.screen)) {
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    if (buysThisVisit >= options.maxBuysPerVisit) {
        Close();
        return;
    }
    GameSession* gm = controller->Session();
    const double income = measuredIncome > 0 ? measuredIncome : strategy->Model().Income();
    if (spare != Spare::None) {
        // One upgrade from the purse, if it is still on sale at what the bot meant to pay.
        const bool done = spare == Spare::Bought;
        // Cleared first, so each early exit below ends the spare purchase. It is set to Bought
        // after a successful tap, and the next round then closes the panel: one purse purchase per
        // visit.
        spare = Spare::None;
        if (done) {
            Close();
            return;
        }
        const double cash = gm->Wallet().Cash().ToDouble();
        const double worth = BotStrategy::kWorthShare * std::max(income, strategy->Model().Income());
        const Offer* same = nullptr;
        const auto offers = strategy->Offers();
        // The price must fit both cash and purse, and the gain must still be worth it. Without a
        // break the last match wins. The pointer refers to the local offers list and is valid
        // until this block returns.
        for (const Offer& o : offers)
            if (o.kind == current.kind && SameScreen(o, current) && o.price <= std::min(cash, purse) &&
                o.gainPerMin >= worth)
                same = &o;
        if (!same || !input.TapButton(ButtonFor(*same))) {
            Close();
            return;
        }
        // The purse pays at the tap, which keeps later spare purchases within what has been set
        // aside.
        purse -= same->price;
        ++bought[same->kind];
        if (onPurchase) onPurchase(same->gainPerMin, income);
        spare = Spare::Bought;
        After(kPressSeconds, Phase::Buying);
        return;
    }
    // Still the best thing to buy, and sold on this screen?
    Offer choice = strategy->Choose(strategy->Offers(), gm->Wallet().Cash().ToDouble(), income,
                                    MinutesToNextMove(income));
    // When the best offer is now on another screen, this one is closed and Think goes there on its
    // next turn.
    if (choice.kind.empty() || !SameScreen(choice, current)) {
        Close();
        return;
    }
    const bool otherTab = choice.tab != current.tab;
    current = choice;
    // Opening presses the tab of the offer just stored in current. No wait is added, as nothing
    // has been tapped yet.
    if (otherTab) {
        phase = Phase::Opening;
        return;
    }
    UI::UI_Button* button = ButtonFor(current);
    if (current.screen == Screen::Admin && button && button->gameObject()->activeInHierarchy() &&
        button->interactable() && !BotInput::CanTap(button)) {
        // The row is out of the list's view: scroll towards it.
        auto* admin = holder->GetUI<UI::UI_AdminDepartment>(UiType::Admin_Department);
        auto* list = admin ? admin->ListScroll() : nullptr;
        auto* listRect = list ? list->GetComponent<Engine::UIRect>() : nullptr;
        auto* rowRect = button->GetComponent<Engine::UIRect>();
        // Scrolling gives up after kMaxScrolls steps and falls through to the tap below, which
        // closes the screen if it is refused.
        if (listRect && rowRect && ++scrolls <= kMaxScrolls) {
            const float y = rowRect->computed.Center().y;
            const auto& r = listRect->computed;
            // The wheel turns by the side of the middle the row is on. For a list at 100 with a
            // height of 400 the middle is 300, so a row centred at 520 scrolls by -2 and one at
            // 150 by 2.
            input.Wheel(r.Center(), y > r.y + r.h * 0.5f ? -2.f : 2.f);
            After(0.05, Phase::Buying);
            return;
        }
    }
    // A refused tap closes the screen instead of repeating, so the bot cannot get stuck on a
    // button that does not respond.
    if (!input.TapButton(button)) {
        Close();
        return;
    }
    ++buysThisVisit;
    ++bought[current.kind];
    if (onPurchase) onPurchase(current.gainPerMin, income);
    After(kPressSeconds, Phase::Buying);
}

void PlayerBot::Close() {
    if (holder->CurrActiveUI() == UiType::HUD) {
        After(options.thinkEverySeconds, Phase::Idle);
        return;
    }
    // Has to be checked before After sets Closing below: coming from another phase starts a new
    // count, while repeated calls in Closing go on counting.
    if (phase != Phase::Closing) closeTries = 0;
    // The first four tries go for the close button and use the back key if that tap is refused.
    // The fifth goes straight to the back key and starts the count again. This repeats until the
    // HUD is showing.
    if (++closeTries > kCloseTries) {
        // The back key closes whatever is open.
        BotInput::PressBack();
        closeTries = 0;
    } else if (!input.TapButton(CloseButton())) {
        BotInput::PressBack();
    }
    After(kOpenSeconds, Phase::Closing);
}

UI::UI_Button* PlayerBot::TabFor(const Offer& o) {
    UI::UI_DepartmentBase* panel = nullptr;
    switch (o.screen) {
        case Screen::Department: panel = holder->GetUI<UI::Ui_Department>(UiType::Hospital_Department); break;
        case Screen::Reception: panel = holder->GetUI<UI::UI_Recepetion>(UiType::Reception); break;
        case Screen::Parking: panel = holder->GetUI<UI::Ui_Parking>(UiType::Parking); break;
        case Screen::Admin: return nullptr;
    }
    // A null result means there is no tab to press, and Opening goes straight on to buying. The
    // range check covers offers whose tab number has no button on the panel.
    if (!panel || o.tab < 0 || o.tab >= static_cast<int>(panel->InfoButtons().size())) return nullptr;
    return panel->InfoButtons()[o.tab];
}

UI::UI_Button* PlayerBot::ButtonFor(const Offer& o) {
    switch (o.screen) {
        case Screen::Department: {
            auto* p = holder->GetUI<UI::Ui_Department>(UiType::Hospital_Department);
            if (!p) return nullptr;
            // The kinds are matched by text and have to agree with the offers of the strategy. An
            // unknown kind gives null here, while reception falls back to the salary button and
            // parking to the advertisement button.
            if (o.kind == "level") return p->BtnDeaprtmentUpgrade();
            if (o.kind == "doctor") return p->BtnStaffHire();
            if (o.kind == "salary") return p->BtnStaffSalary();
            if (o.kind == "seat") return p->BtnWaitingSeat();
            return nullptr;
        }
        case Screen::Reception: {
            auto* p = holder->GetUI<UI::UI_Recepetion>(UiType::Reception);
            if (!p) return nullptr;
            return o.kind == "cashier" ? p->BtnHireEmployee() : p->BtnStaffSalary();
        }
        case Screen::Parking: {
            auto* p = holder->GetUI<UI::Ui_Parking>(UiType::Parking);
            if (!p) return nullptr;
            return o.kind == "parking" ? p->BtnParkingUnlock() : p->BtnAdvertisement();
        }
        case Screen::Admin: {
            auto* p = holder->GetUI<UI::UI_AdminDepartment>(UiType::Admin_Department);
            // The admin screen has a row for each department, so the offer's department picks the
            // button and its kind plays no part.
            auto* row = p ? p->RowOf(o.department) : nullptr;
            return row ? row->BtnBuy() : nullptr;
        }
    }
    return nullptr;
}

UI::UI_Button* PlayerBot::CloseButton() const {
    switch (holder->CurrActiveUI()) {
        case UiType::Hospital_Department:
            return holder->GetUI<UI::Ui_Department>(UiType::Hospital_Department)->BtnClose();
        case UiType::Reception: return holder->GetUI<UI::UI_Recepetion>(UiType::Reception)->BtnClose();
        case UiType::Parking: return holder->GetUI<UI::Ui_Parking>(UiType::Parking)->BtnClose();
        case UiType::Admin_Department:
            return holder->GetUI<UI::UI_AdminDepartment>(UiType::Admin_Department)->BtnClose();
        // Screens not listed here have no known close button, and null is returned for them.
        default: return nullptr;
    }
}

}  // namespace Management::Bot
