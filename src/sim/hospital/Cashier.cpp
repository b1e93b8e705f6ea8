/*
 * Runs one paid visit at a till as a frame-stepped routine: pick a work time, count it down, hold
 * while certain tutorial steps are on, then book the fee and hand the patient to the callback. The
 * countdown is the base class timer, whose length sits in the shared field treatmentTime, so a
 * booster event can change a payment that is already under way. Booster events arrive through a
 * subscription that needs both an enabled component and a game context, in either order.
 */
#include "sim/hospital/Cashier.h"

#include <algorithm>

#include "types/Config.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/IncomeSink.h"
#include "sim/ports/MegaUpgradeValues.h"
#include "sim/ports/BoosterState.h"
#include "sim/ports/TutorialGate.h"
#include "sim/ports/SessionEvents.h"
#include "persistence/MasterLoader.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/IWorkProgressView.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "types/FTUEType.h"
#include "types/MegaUpgradeTypes.h"

namespace Management::Hospital {

using FTUE::FTUEType;

void Cashier::Awake() {
    anim = GetComponent<Core::EntityAnimator>();
    if (!anim) anim = gameObject()->AddComponent<Core::EntityAnimator>();
    _uiUpdator = GetComponentInChildren<Core::IWorkProgressView>(true);
}

// Subscribes again after each disable, since OnDisable drops the subscription; a context handed
// over while disabled is picked up here.
void Cashier::OnEnable() {
    FollowGame();
    ResetUI();
}

void Cashier::OnDisable() { boosterActivated.Reset(); }

void Cashier::InitStateController(Arch::Core::GameContext* sc) {
    BaseEntity::InitStateController(sc);
    FollowGame();
}

// Called from both OnEnable and InitStateController, so whichever comes second makes the
// subscription. With no context or no events object it follows nothing.
void Cashier::FollowGame() {
    if (!isActiveAndEnabled()) return;
    SessionEvents* events = refStateController ? refStateController->Events() : nullptr;
    boosterActivated.Follow(events ? &events->OnCashierBoosterActivated : nullptr,
                            [this](bool on) { OnCashierBoosterActivated(on); });
}

Arch::Core::GameContext* Cashier::Game() const {
    return Arch::Core::GameInPlay(refStateController);
}

void Cashier::UpdateImageAmount(float amount) {
    if (_uiUpdator) _uiUpdator->UpdateImageAmount(amount);
}

void Cashier::ResetUI() {
    if (_uiUpdator) _uiUpdator->ResetUI();
}

// Each level takes off value percent of the full time, not of the already shortened time: 10 s at
// level 2 with value 15 gives 10 + 10 * (-0.15 * 2) = 7 s.
float Cashier::ReceptionWorkTime(float w, int level, float value) {
    if (level <= 0) return w;
    return w + w * (value / -100.f * static_cast<float>(level));
}

// The first match wins: a running booster, then 2 s without a department, then the unimproved time
// without a saved record. The pharmacy returns before the robotic attendants are applied.
float Cashier::GetWorkTime(bool considerBooster) {
    Arch::Core::GameContext* gm = Game();
    if (considerBooster && gm && gm->Boosters()->IsCashierTimeBoosterRunning())
        return static_cast<float>(Config::BOOSTER_TIMER);
    if (!paymentDepartment) return 2.f;
    const auto* record = gm ? gm->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().GetData(
                                  paymentDepartment->departmentType)
                            : nullptr;
    if (!record) return paymentDepartment->GetWorkTime(0);
    const float w = paymentDepartment->GetWorkTime(record->SalaryIncreaseIndexCount());
    if (paymentDepartment->departmentType == DepartmentType::PHARMASY) return w;
    using ::Management::Scriptable::MegaUpgradeTypes;
    // gm needs no check here, because a non-null record can only have come through it.
    const int level = gm->MegaUpgrades()->GetMegaUpgradeLevelByType(MegaUpgradeTypes::ROBOTIC_ATTENDANTS);
    const auto value = gm->MegaUpgrades()->MegaUpgradeValue(MegaUpgradeTypes::ROBOTIC_ATTENDANTS);
    return value ? ReceptionWorkTime(w, level, *value) : w;
}

// When this returns early the callback is not called, so the caller must not count on hearing
// back.
void Cashier::InitilizePayment(PatientBase* patient, PaymentCallback callback) {
    if (!initPayement || !gameObject()->activeInHierarchy()) return;
    paymentRoutine = StartRoutine(PaymentRoutine(patient, std::move(callback)));
}

Engine::Routine Cashier::PaymentRoutine(PatientBase* patient, PaymentCallback callback) {
    if (anim) anim->SetBool("Working", true);
    // The floor of 0.1 s covers upgrades that would bring the time to zero or below.
    const float t = std::max(0.1f, GetWorkTime(true));
    paymentProsessStatus = PaymentProcessStatus::PAYMENT_IN_PROGESS;
    // The view is passed as null because UpdateImageAmount on this class already forwards to it;
    // passing it would report each fraction twice.
    co_await InitilizeTiming(t, nullptr);
    ResetUI();
    if (anim) anim->SetBool("Working", false);
    auto* ftue = refStateController ? refStateController->Tutorial() : nullptr;
    if (ftue && ftue->IsFTUERunning() &&
        (ftue->CurrentFTUEType() == FTUEType::PATIENT_MEETS_RECEPTION ||
         ftue->CurrentFTUEType() == FTUEType::CONSULTATION_IMPROVE_INFO)) {
        co_await FTUEBypassCode(patient, std::move(callback));
        co_return;
    }
    OnPaymentCompleted(patient, callback);
    paymentProsessStatus = PaymentProcessStatus::PAYMENT_FINISHED;
}

Engine::Routine Cashier::FTUEBypassCode(PatientBase* patient, PaymentCallback callback) {
    auto* ftue = refStateController ? refStateController->Tutorial() : nullptr;
    // The loops follow the order of the tutorial steps, so moving from the first step to the
    // second keeps the patient waiting. The status stays in progress throughout.
    while (ftue && ftue->IsFTUERunning() &&
           ftue->CurrentFTUEType() == FTUEType::PATIENT_MEETS_RECEPTION)
        co_await Engine::Wait::Seconds(1);
    while (ftue && ftue->IsFTUERunning() &&
           ftue->CurrentFTUEType() == FTUEType::CONSULTATION_IMPROVE_INFO)
        co_await Engine::Wait::Seconds(1);
    OnPaymentCompleted(patient, callback);
    paymentProsessStatus = PaymentProcessStatus::PAYMENT_FINISHED;
}

// The callback runs even when no fee is booked, and before the status turns to finished.
void Cashier::OnPaymentCompleted(PatientBase* patient, const PaymentCallback& callback) {
    Arch::Core::GameContext* gm = Game();
    if (paymentDepartment && paymentDepartment->departmentType != DepartmentType::PHARMASY && gm &&
        refStateController->HospitalManager()) {
        const LargeNumber fee = refStateController->HospitalManager()->CalculateConsultationFees();
        gm->Income()->AddIntoTotalIncomeWithHUDVfx(fee, patient->transform().position(),
                                         Economy::MoneySource::CONSULTATION_FEE);
    }
    if (callback) callback(patient);
}

void Cashier::OnCashierBoosterActivated(bool isActivated) {
    // A running timer reads this on its next frame, so the current payment is affected too.
    // Switching off leaves the value alone; the next payment sets its own.
    if (isActivated) treatmentTime = static_cast<float>(Config::BOOSTER_TIMER);
    speedBoosterParticle = isActivated;
}

}  // namespace Management::Hospital
