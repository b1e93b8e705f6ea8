/*
 * Ties the saved game, the wallet and the services built on it, the people and the vehicles into
 * one game in play. The services reach back through callbacks for the score, the income figure and
 * saving, while saves and travel are passed on to the host. Income goes to the wallet first, then
 * to the listeners, and last to the screen effects if there are any. BindContext has to run before
 * the parts that need the context, such as the staff tables and the income per minute, can give
 * results.
 */
#include "sim/session/GameSession.h"
#include "data/HospitalJsonDataScriptable.h"

#include "data/DepartmenStaffAndSalarytData.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "data/PrestigeDataCollection.h"
#include "sim/ledger/OfflineEarnings.h"
#include "sim/ledger/Purchase.h"
#include "sim/ledger/Reward.h"
#include "sim/ledger/Wallet.h"
#include "persistence/MasterLoader.h"
#include "services/GameNotificationHandler.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/progression/BoosterHandler.h"
#include "data/BoostersTypeContainer.h"
#include "sim/vehicles/VehicleFleet.h"
#include "sim/ports/DepartmentDoctors.h"
#include "sim/session/SessionHost.h"

#include <algorithm>
#include <cmath>

#include "data/JsonReader.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/WorldEffects.h"
#include "sim/hospital/HospitalManager.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

namespace Management {

using Hospital::DepartmentType;
using Doctor::DoctorType;

// The callbacks capture `this`, so the session must stay at its address while they are in use. The
// wallet asks for the score through one of them instead of holding a reference, which lets it
// follow a replaced saved game. Members are built in the order of their declaration, so the wallet
// has to be declared ahead of the purchases and rewards that take `*wallet`.
GameSession::GameSession(Engine::Component* o, SessionHost& h)
    : owner(o),
      host(h),
      wallet(std::make_unique<Economy::Wallet>(
          [this]() -> SaveLoad::PlayerScoreModel& { return MasterLoader().PlayerScoreModel(); })),
      purchases(std::make_unique<Economy::Purchases>(
          *wallet, [this] { CalculateIncomePerMin(); }, [this] { SaveAfterChange(true); })),
      rewards(std::make_unique<Economy::Rewards>(*wallet, [this] { SaveAfterChange(true); })),
      offlineEarnings(std::make_unique<Economy::OfflineEarnings>()),
      people(std::make_unique<Hospital::PeopleSpawner>(o)),
      fleet(std::make_unique<Car::VehicleFleet>(*this)) {}

// Defined here because destroying the unique_ptr members needs their complete types.
GameSession::~GameSession() = default;

void GameSession::TravelToAnotherDestination(Prestige::PrestigeLocationType newDestination) {
    host.TravelToAnotherDestination(newDestination);
}

void GameSession::SaveAfterChange(bool isIntentionalSave) { host.SaveAfterChange(isIntentionalSave); }

SaveLoad::MasterLoader& GameSession::MasterLoader() {
    // Asking for the game creates one when none is held, so code that only wants to look tests the
    // pointer instead. Going through SetMasterLoader also opens the wallet's book for the new
    // game.
    if (!masterLoader) SetMasterLoader(std::make_unique<SaveLoad::MasterLoader>(10));
    return *masterLoader;
}

void GameSession::SetMasterLoader(std::unique_ptr<SaveLoad::MasterLoader> loader) {
    // Stored before the book is opened, because the wallet finds the score through MasterLoader(),
    // which would create another game if none were held. A null loader just drops the current
    // game.
    masterLoader = std::move(loader);
    if (masterLoader) wallet->OpenBook();
}

double GameSession::PlayerGameReponTime() const {
    // Reads the pointer directly, so that asking for the absence does not create a game.
    if (!masterLoader) return 0;
    const auto& config = masterLoader->PlayerGameConfig();
    const int64_t last = config.LastPlayedTime();
    if (last <= 0) return 0;  // never stamped: no absence to measure
    // Only time after the latest moment already played or paid counts: a clock moved forward
    // and back again pays nothing twice, and one set back pays nothing.
    const int64_t from = std::max(last, config.PlayedUntilTime());
    // If the last play was at minute 100, time is paid up to minute 130 and it is now minute 150,
    // 20 minutes count. At minute 120 the difference is negative and the result is 0.
    const int64_t away = Engine::WallClock::NowTicks() - from;
    if (away <= 0) return 0;
    // Divided as doubles, so parts of a minute are kept.
    return static_cast<double>(away) / static_cast<double>(Engine::WallClock::TicksPerMinute);
}

void GameSession::BindContext(Arch::Core::GameContext* ctx) {
    // Set first, since the loading of the staff tables below reads it. The people are bound before
    // the fleet receives them; the session keeps ownership and the fleet gets a plain pointer.
    context = ctx;
    people->Bind(ctx);
    fleet->Bind(ctx, people.get());
    LoadHospitalDepartmentStaffAndSalaryData();
}

bool GameSession::IsDoctorTimeBoosterRunning() const {
    // Without a handler no booster counts as running.
    return boosterHandler && boosterHandler->IsDoctorTimeBoosterRunning();
}

bool GameSession::IsCashierTimeBoosterRunning() const {
    return boosterHandler && boosterHandler->IsCashierTimeBoosterRunning();
}

void GameSession::SetBusOfPatientsOfferable(bool offerable) {
    // Dropped when there is no handler, and ResetBoosters brings back the unlocked default, so the
    // flag has to be set after a reset.
    if (boosterHandler) boosterHandler->SetBoosterUnlockFlag(BoosterType::Bus_of_Patients, offerable);
}

const Scriptable::BoostersTypeContainer& GameSession::BoosterContainer() const {
    return Arch::Core::BoosterTuningOf(context);
}

// Replaces the handler whole: offers, running boosters and unlock flags all start over, and
// references into the old one become invalid.
void GameSession::ResetBoosters() { boosterHandler = std::make_unique<BoosterHandler>(); }

void GameSession::LoadHospitalDepartmentStaffAndSalaryData() {
    const auto* data = context ? context->HospitalJsonDataScriptable() : nullptr;
    if (!data) {
        Engine::Log::Error("Game Error!! Hospital data asset is not set; staff tables not loaded");
        return;
    }
    auto staff = Arch::Json::JsonReader::LoadJson<Hospital::Json::DepartmenStaffAndSalarytData>(
        data->DepartmentStaffAndSalaryJson().text);
    // A table that cannot be read leaves the pointer null, so users of the staff data have to
    // check it.
    departmentStaffAndSalaryData =
        staff ? std::make_unique<Hospital::Json::DepartmenStaffAndSalarytData>(std::move(*staff))
              : nullptr;
    auto hire = Arch::Json::JsonReader::LoadJson<Hospital::Json::DepartmentStaffHireCost>(
        data->DepartmentStaffhireCostJson().text);
    if (hire)
        departmentStaffHireCost =
            std::make_unique<Hospital::Json::Replica::DepartmentStaffHireCostReplica>(*hire);
}

void GameSession::CreateGameNotifications(std::function<void(int)> onCountChanged) {
    gameNotificationHandler =
        std::make_unique<GameNotifications::GameNotificationHandler>(std::move(onCountChanged));
}

void GameSession::OnDiagnosisOver(DoctorType) {
    // Counts one patient per diagnosis, whichever kind of doctor made it.
    MasterLoader().PlayerScoreModel().UpdatePatientTreatemtnCount(1);
}

// ---- income and currencies ----

void GameSession::AddIntoTotalIncome(const LargeNumber& paymentAmount, Economy::MoneySource source) {
    // Booked before the event, so that listeners read the new total.
    wallet->Earn(paymentAmount, source);
    if (events.OnPlayerIncomeUpdated.HasListeners()) events.OnPlayerIncomeUpdated.Raise();
}

void GameSession::AddIntoTotalIncomeWithHUDVfx(const LargeNumber& paymentAmount,
                                               const Engine::Vector3& hudPositionWorldSpace,
                                               Economy::MoneySource source) {
    // The money is booked before the screen is looked up, so a game without effects earns the
    // same.
    AddIntoTotalIncome(paymentAmount, source);
    if (WorldEffects* fx = context ? context->Effects() : nullptr)
        fx->ShowPaymentFigure(paymentAmount, hudPositionWorldSpace);
}

void GameSession::AddIntoTotalIncomeWithHUDVfx(const LargeNumber& paymentAmount,
                                               Engine::GameObject* effectPlace,
                                               const Engine::Vector3& vfxPositionWorldSpace,
                                               Economy::MoneySource source) {
    // Builds on the overload above, which books the payment and shows the figure; this one adds
    // only the coin burst at the same point. Calling both for one payment would book it twice.
    AddIntoTotalIncomeWithHUDVfx(paymentAmount, vfxPositionWorldSpace, source);
    if (WorldEffects* fx = context ? context->Effects() : nullptr)
        fx->PlayMoneyEffect(effectPlace, vfxPositionWorldSpace);
}

bool GameSession::CollectOfflineEarnings() {
    // When nothing is collected, no event is raised and nothing is saved.
    if (!offlineEarnings->Collect(*wallet)) return false;
    if (events.OnPlayerIncomeUpdated.HasListeners()) events.OnPlayerIncomeUpdated.Raise();
    // A doubling bought with gems is saved with it (and goes to the cloud), else a local save.
    if (!purchases->EndBatch()) SaveAfterChange(false);
    return true;
}

void GameSession::AddDiamonds(int diamonds) {
    // Each call saves, so a reward of several gems is better added as one sum.
    wallet->EarnGems(diamonds, Economy::MoneySource::REWARD);
    SaveAfterChange(true);
}

void GameSession::AddDiamonds(double diamonds) {
    // Whole gems, towards zero; the wallet clamps what does not fit the count.
    const double whole = std::trunc(std::isfinite(diamonds) ? diamonds : 0.0);
    // The bounds lie just inside the int64 range, whose end is near 9.22e18, so the cast below is
    // defined. An amount of 2.9 has become 2 by now, and -2.9 has become -2.
    const double capped = std::clamp(whole, -9.0e18, 9.0e18);
    wallet->EarnGems(static_cast<int64_t>(capped), Economy::MoneySource::REWARD);
    SaveAfterChange(true);
}

// Refreshes a stored figure that does not follow the departments by itself. The purchases get this
// method as a callback; without a hospital the figure is reset to the default.
void GameSession::CalculateIncomePerMin() {
    auto* hm = context ? context->HospitalManager() : nullptr;
    incomePerMin = hm ? hm->GetIncomeOfAllActiveDepartments() : LargeNumber();
}

// ---- staff kinds ----


DoctorType GameSession::WhichDoctor(DepartmentType departmentType) {
    // The namespace is needed: an unqualified call would find this member again and recurse
    // without end.
    return Hospital::WhichDoctor(departmentType);
}

DepartmentType GameSession::WhichDepartment(DoctorType doctorType) {
    return Hospital::WhichDepartment(doctorType);
}

}  // namespace Management
