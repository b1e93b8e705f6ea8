#include "game/bot/BotMegaUpgrades.h"
#include "persistence/MasterLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/HospitalJsonDataScriptable.h"
#include "data/PatientTypeScriptable.h"
#include "game/StateController.h"
#include "sim/ports/RunTallies.h"
#include "persistence/HospitalDepartentSave.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UIRect.h"
#include "platform/UIScrollArea.h"
#include "sim/session/GameSession.h"
#include "sim/actions/DepartmentPurchases.h"
#include "sim/actions/MegaUpgradePurchases.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "sim/progression/BoosterHandler.h"
#include "view/input/GestureInput.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_MegaUpgrade.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/Ui_WelcomeBackScreen.h"
#include "persistence/HospitalDepartmentSaveModel.h"

namespace Management::Bot {

using Economy::PurchaseKind;
using Scriptable::MegaUpgradeTypes;
using UI::UiType;

namespace {

constexpr double kLookEverySeconds = 30;  // gems come slowly: a look now and then is enough
constexpr double kOpenSeconds = 0.7;
constexpr double kPressSeconds = 0.25;
constexpr int kMaxScrolls = 60;
constexpr int kMaxTries = 4;
// An hour away is what the double of a welcome back is judged on. An upgrade keeps paying for
// good (travelling keeps it too); a day of play is what it is judged on.
constexpr double kAwayMinutes = 60;
constexpr double kUpgradeMinutes = 24 * 60;

}  // namespace

// Expected patients in one car: the first one plus the chance of extras times their number. With a
// probability of 100, value 10 and level 5, the threshold is 50, the chance 0.5 and the count 10 *
// 5 * 8 / 100 = 4, which gives 3. The count is cut to a whole number, so value 5 at level 2 (0.8)
// adds nobody.
double BotMegaUpgrades::PatientsPerCar(const Arch::Core::GameContext& context, float value,
                                       int level) {
    if (level < 1) return 1.0;
    const auto* data = context.HospitalJsonDataScriptable();
    const double p = data ? data->MultiplePatientSpawnProbability() : 100;
    const double threshold = p * (1 - 0.1 * level);
    const double chance = std::clamp((100.0 - std::ceil(threshold)) / 100.0, 0.0, 1.0);
    const int count = static_cast<int>(value * static_cast<float>(level) * 8.f / 100.f);
    return 1.0 + chance * count;
}

namespace {

// What a discount of `fraction` more saves per minute on a spending rate already paid at a
// discount of `now`.
double Saving(double spentPerMin, double now, double more) {
    // At a full discount nothing is left to save, and the division below would be by zero.
    if (now >= 1) return 0;
    // Dividing by what is still paid recovers the undiscounted rate: 80 a minute at a discount of
    // 0.2 means 100 in full, so 0.1 more saves 10. The min stops the total discount from passing
    // 1.
    return spentPerMin / (1 - now) * std::min(more, 1 - now);
}

}  // namespace

std::vector<BotMegaUpgrades::Pick> BotMegaUpgrades::Rank(Arch::Core::GameContext& context,
                                                         const BotStrategy& strategy,
                                                         double minutesPlayed) {
    std::vector<Pick> out;
    GameSession* gm = context.Session();
    const auto* data = gm ? gm->MegaUpgradeData() : nullptr;
    if (!gm || !data) return out;
    const FlowModel model = strategy.Model();
    const double base = model.Income();
    auto gain = [&](const std::function<void(FlowModel&)>& change) {
        FlowModel m = model;
        change(m);
        return std::max(0.0, m.Income() - base);
    };
    const auto& ledger = gm->Wallet().GetLedger();
    const double minutes = std::max(1.0, minutesPlayed);
    auto spentPerMin = [&](std::initializer_list<PurchaseKind> kinds) {
        double total = 0;
        for (PurchaseKind k : kinds)
            if (auto it = ledger.spent.find(k); it != ledger.spent.end()) total += it->second.ToDouble();
        return total / minutes;
    };
    auto& departments = gm->MasterLoader().HospitalDepartmentSaveModel();

    for (const auto& d : data->MegaUpgradeDataArr()) {
        const MegaUpgradeTypes type = d.UpgradeType();
        const auto price = Economy::BuyMegaUpgrade::NextPrice(*gm, type);
        if (!price) continue;
        const int level = gm->GetMegaUpgradeLevelByType(type);
        const double now = gm->GetMegaUpgradeValueOnPercentage(type);
        const double step = d.Value() / 100.0;
        double value = 0;
        switch (type) {
            case MegaUpgradeTypes::COMPULSIVE_PATIENTS: {
                // The walks are most of a car's stay: a faster pace frees the places sooner.
                const auto* patients = context.HospitalManager()
                                           ? context.HospitalManager()->PatientScriptable()
                                           : nullptr;
                const double walk = patients ? patients->PatientWalkTime() : 0.35;
                const double paceNow = std::max(0.1, walk - now);
                const double paceNext = std::max(0.1, walk - now - step);
                const double walkMinutes = 1.5 * paceNow / walk;
                value = gain([&](FlowModel& m) {
                    m.stayMinutes = std::max(0.25, m.stayMinutes - walkMinutes * (1 - paceNext / paceNow));
                });
                break;
            }
            case MegaUpgradeTypes::ROBOTIC_ATTENDANTS: {
                const double f = std::max(1e-3, 1 - now), g = std::max(0.0, 1 - now - step);
                value = gain([&](FlowModel& m) { m.paySeconds *= g / f; });
                break;
            }
            case MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE: {
                const double perCarNow = PatientsPerCar(context, d.Value(), level);
                const double perCarNext = PatientsPerCar(context, d.Value(), level + 1);
                value = gain([&](FlowModel& m) {
                    m.arrivalsPerMin *= perCarNext / std::max(1e-6, perCarNow);
                    m.patientsPerCar = perCarNext;
                });
                break;
            }
            case MegaUpgradeTypes::PATIENTS_ON_BUS: {
                // Five more passengers a bus, at the rate buses have come, each paying what an
                // average patient does.
                const double buses =
                    context.Tallies().boosters[BoosterType::Bus_of_Patients].taken / minutes;
                const double perPatient = base / std::max(1.0, model.arrivalsPerMin);
                value = buses * 5 * perPatient;
                break;
            }
            case MegaUpgradeTypes::STAFF_BENIFITS:
                value = Saving(spentPerMin({PurchaseKind::STAFF_SALARY, PurchaseKind::CASHIER_SALARY}),
                               now, step);
                break;
            case MegaUpgradeTypes::RECEPTION_BONUS:
                value = Saving(spentPerMin({PurchaseKind::STAFF_HIRE, PurchaseKind::CASHIER_HIRE}),
                               now, step);
                break;
            case MegaUpgradeTypes::PHARMACY_RnD: {
                // The pharmacy's coin, collected when it is full: twice the clinics' income a
                // minute each time, and each level adds its share to it. Counted as collected
                // every other fill, since the bot is busy elsewhere in between.
                auto* hm = context.HospitalManager();
                auto* building = hm ? hm->GetHospitalBuilding() : nullptr;
                auto* pharmacy = building ? dynamic_cast<Hospital::PharmacyDepartment*>(
                                                building->PharmacyDepartments())
                                          : nullptr;
                if (pharmacy && pharmacy->gameObject()->activeInHierarchy()) {
                    const double coin = 2 * hm->GetIncomeOfAllActiveDepartments().ToDouble();
                    const double fillsPerMin =
                        60.0 / std::max(1.f, pharmacy->autoMoneyGenerateTimeInSec) / 2;
                    value = coin * step * fillsPerMin;
                }
                break;
            }
            default: {
                // A clinic's research: what the bot has been putting into that clinic, most of
                // which goes into its levels.
                for (const auto& record : departments.HospitalDepartmentData()) {
                    if (Economy::DepartmentPricing::MegaUpgradeOf(record.DepartmentType()) != type)
                        continue;
                    value += Saving(record.TotalInvestment().ToDouble() / minutes * 0.8, now, step);
                }
                break;
            }
        }
        if (value > 0) out.push_back({type, *price, value});
    }
    const int gems = gm->Wallet().Gems();
    std::sort(out.begin(), out.end(), [gems](const Pick& a, const Pick& b) {
        const bool fa = a.gems <= gems, fb = b.gems <= gems;
        if (fa != fb) return fa;
        return a.gainPerMin / a.gems > b.gainPerMin / b.gems;
    });
    return out;
}

// Compares the one-off double with a day of the upgrade. At 100 a minute the double is worth 6000,
// so an upgrade gaining less than 6000 / 1440, about 4.17 a minute, must leave the double's gems
// in the wallet; a tie reserves nothing.
int BotMegaUpgrades::GemsToKeep(int doubleGems, const Pick& best, double incomePerMin) {
    const double doubled = incomePerMin * kAwayMinutes;  // the double adds one more payout
    return doubled > best.gainPerMin * kUpgradeMinutes ? doubleGems : 0;
}

bool BotMegaUpgrades::Step(BotInput& input, Arch::Core::StateController& controller,
                           UI::UiHolder& holder, const BotStrategy& strategy,
                           double incomePerMin) {
    const double t = Engine::Time::TimeSeconds();
    if (startedAt < 0) startedAt = t;
    if (t < waitUntil) return phase != Phase::Idle;
    auto* screen = holder.GetUI<UI::UI_MegaUpgrade>(UiType::Mega_Upgrade);
    GameSession* gm = controller.Session();
    if (!screen || !gm) return false;
    auto close = [&] {
        if (holder.CurrActiveUI() != UiType::Mega_Upgrade || ++tries > kMaxTries) {
            phase = Phase::Idle;
            tries = 0;
            return;
        }
        if (!input.TapButton(screen->BtnClose())) {
            BotInput::PressBack();
        }
        phase = Phase::Closing;
        waitUntil = t + kOpenSeconds;
    };
    switch (phase) {
        case Phase::Idle: {
            if (t < nextLook || holder.CurrActiveUI() != UiType::HUD) return false;
            nextLook = t + kLookEverySeconds;
            const auto ranked = Rank(controller, strategy, (t - startedAt) / 60.0);
            if (ranked.empty()) return false;
            const Pick& best = ranked.front();
            auto* welcome = holder.GetUI<UI::Ui_WelcomeBackScreen>(UiType::Welcome_Back_Screen);
            const int doubleGems = welcome ? welcome->DoubleGemCost() : 0;
            if (best.gems + GemsToKeep(doubleGems, best, incomePerMin) > gm->Wallet().Gems())
                return false;
            auto* hud = holder.GetUI<UI::UiHUD>(UiType::HUD);
            Engine::GameObject* go = hud ? hud->gameObject()->Find("BtnMegaUpgrade") : nullptr;
            if (!go || !input.TapButton(go->GetComponent<UI::UI_Button>())) return false;
            target = best;
            char line[200];
            std::snprintf(line, sizeof line, "Bot: goes for mega upgrade %s at %d gems (+%.4g/min)",
                          Engine::EnumName(best.type).c_str(), best.gems, best.gainPerMin);
            Engine::Log::Info(line);
            phase = Phase::Opening;
            scrolls = 0;
            tries = 0;
            waitUntil = t + kOpenSeconds;
            return true;
        }
        case Phase::Opening:
            if (holder.CurrActiveUI() != UiType::Mega_Upgrade) {
                phase = Phase::Idle;
                return false;
            }
            phase = Phase::Buying;
            [[fallthrough]];
        case Phase::Buying: {
            UI::UIMegaUpgradePanel* row = screen->RowOf(target.type);
            UI::UI_Button* button = row ? row->BtnBuy() : nullptr;
            if (!button || !button->interactable()) {
                close();
                return true;
            }
            if (!BotInput::CanTap(button)) {
                // The row is out of the list's view: scroll towards it.
                auto* list = screen->ListScroll();
                auto* listRect = list ? list->GetComponent<Engine::UIRect>() : nullptr;
                auto* rowRect = row->GetComponent<Engine::UIRect>();
                if (listRect && rowRect && ++scrolls <= kMaxScrolls) {
                    const float y = rowRect->computed.Center().y;
                    const auto& r = listRect->computed;
                    input.Wheel(r.Center(), y > r.y + r.h * 0.5f ? -2.f : 2.f);
                    waitUntil = t + 0.05;
                    return true;
                }
                close();
                return true;
            }
            if (input.TapButton(button)) ++levels;
            close();
            waitUntil = t + kPressSeconds;
            return true;
        }
        case Phase::Closing:
            if (holder.CurrActiveUI() == UiType::HUD) {
                phase = Phase::Idle;
                return false;
            }
            close();
            return true;
    }
    return false;
}

}  // namespace Management::Bot
