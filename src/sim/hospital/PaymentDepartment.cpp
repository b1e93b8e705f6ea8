/*
 * Runs a payment desk where each cashier is paired with a queue of patients. Initilize gathers the
 * cashier and line places from the scene, so it must follow ResolveReferences and come before
 * AddCashier. New patients join the line with the fewest waiting, and that line calls back here
 * when one is ready to pay. The department then finds the cashier paired with the line and starts
 * the payment, whose completion updates the save and plays the money effect. A cashier may have a
 * null line, which the searches over the pairs have to allow for.
 */
#include "sim/hospital/PaymentDepartment.h"

#include <nlohmann/json.hpp>

#include "sim/ports/SavedGame.h"
#include "persistence/MasterLoader.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/PaymentDepartmentQueueHelper.h"
#include "types/PaymentProcessStatus.h"
#include "sim/ports/AddQueueResult.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "persistence/HospitalDepartmentSaveModel.h"

namespace Management::Hospital {

PaymentDepartment::PaymentDepartment() : paymentProsessStatus(PaymentProcessStatus::NONE) {}
PaymentDepartment::~PaymentDepartment() = default;

void PaymentDepartment::Initilize(PaymentCallbackKey) {
    // Clearing the pairs destroys the lines, which the department owns, so cashiers must be added
    // again after this call.
    cashierqueueHelperDict.clear();
    FetchDepartmentJson();
    cashierPositions.clear();
    patientQueuePositions.clear();
    if (cashierPosTrans)
        for (Engine::GameObject* ch : cashierPosTrans->gameObject()->children())
            cashierPositions.emplace_back(&ch->transform());
    if (patientPosTrans)
        for (Engine::GameObject* ch : patientPosTrans->gameObject()->children())
            patientQueuePositions.emplace_back(&ch->transform());
    PrepareMoneyEffect();
}

// Claims the first free place by marking it taken, so two calls cannot return the same one. Null
// means that all are taken or that the scene gave none.
Engine::Transform* PaymentDepartment::GrabThePosition() {
    for (CashierPositions& p : cashierPositions) {
        if (!p.isPositionAvailable) continue;
        p.isPositionAvailable = false;
        return p.transform;
    }
    return nullptr;
}

void PaymentDepartment::AddCashier(Cashier* cashier, PaymentCallbackKey key) {
    // Takes the first free line place and builds a queue there, facing the way the place faces.
    // With two places, the first two cashiers get places 0 and 1, and a third is stored with a
    // null line.
    for (size_t i = 0; i < patientQueuePositions.size(); ++i) {
        PatientQueuePositions& p = patientQueuePositions[i];
        if (!p.isPositionAvailable) continue;
        p.isPositionAvailable = false;
        auto line = std::make_unique<PaymentDepartmentQueueHelper>(
            p.transform, p.transform->forward(), key, queueLength, queueDistance,
            [this](int n) { CbOnPatientAddedToQueue(n); });
        // These callbacks capture this, which holds because the lines are owned by the
        // department's own list and are not meant to outlive it.
        line->CbOnProceedPayment() = [this](PatientBase* patient) { PrcoeedPayment(patient); };
        line->CbOnProceedFurtherPayment() = [this](PaymentDepartmentQueueHelper* l,
                                                   Engine::Transform* t) {
            ProceedFurtherPayment(l, t);
        };
        line->CbOnQueueRearrange() = [this](PaymentDepartmentQueueHelper* l) { QueueRearrange(l); };
        line->CbOnOfferBooster() = [this](BoosterType type) { OfferBooster(type); };
        cashierqueueHelperDict.emplace_back(cashier, std::move(line));
        // The index of the line place also serves as the asset number, so the order of the
        // children under patientPosTrans matters.
        UnlockAsset(static_cast<int>(i));
        return;
    }
    // No line place left: the cashier works no line (the scene gives one place per cashier).
    cashierqueueHelperDict.emplace_back(cashier, nullptr);
    Engine::Log::Error("Game Error!! No line place left for a new cashier at " +
                       Engine::EnumName(departmentType));
}

bool PaymentDepartment::CanAddStaff() const {
    return CurrStaff() < GetTotalCashierSlots();
}

float PaymentDepartment::GetStaffPercentage() const {
    // Zero slots would mean dividing by zero, so the share is 0 then. One cashier in four slots
    // gives 25.
    if (GetTotalCashierSlots() == 0) return 0;
    return static_cast<float>(CurrStaff()) / static_cast<float>(GetTotalCashierSlots()) * 100.f;
}

int PaymentDepartment::GetQueueCount() const {
    int n = 0;
    for (const auto& [cashier, line] : cashierqueueHelperDict)
        if (line) n += line->GetPatientWaitCount();
    return n;
}

bool PaymentDepartment::CanAddToWaitQueue() const {
    for (const auto& [cashier, line] : cashierqueueHelperDict)
        if (line && line->CanAddToWaitQueue()) return true;
    return false;
}

// The comparison is strict, so on a tie the earlier line wins: with 3, 1 and 1 waiting, the second
// line is chosen. Null comes back only when no cashier has a line.
PaymentDepartmentQueueHelper* PaymentDepartment::GetLowestQueueHelper() const {
    PaymentDepartmentQueueHelper* best = nullptr;
    for (const auto& [cashier, line] : cashierqueueHelperDict)
        if (line && (!best || line->GetPatientWaitCount() < best->GetPatientWaitCount()))
            best = line.get();
    return best;
}

// An empty result means there is no line at all. Whether the chosen line has room is not checked
// here; its own AddToQueue gives that answer.
std::optional<AddQueueResult> PaymentDepartment::AddToQueue(PatientBase* patient) {
    PaymentDepartmentQueueHelper* line = GetLowestQueueHelper();
    if (!line) return std::nullopt;
    return line->AddToQueue(patient);
}

void PaymentDepartment::PrcoeedPayment(PatientBase* patient) {
    // The line knows only its patient, so the cashier is found by searching for the line that
    // contains them. A patient in no line starts no payment.
    for (const auto& [cashier, line] : cashierqueueHelperDict) {
        if (!line || !line->IsContains(patient)) continue;
        cashier->InitilizePayment(patient, [this](PatientBase* p) { CbOnPaymentComplated(p); });
        return;
    }
}

void PaymentDepartment::CbOnPaymentComplated(PatientBase* patient) {
    // The treatment is counted even when patient is null; only the money effect needs the
    // patient's position.
    if (SavedGame* saved = refStateController ? refStateController->SavedGame() : nullptr)
        saved->MasterLoader().HospitalDepartmentSaveModel().UpdatePatientTreatment(departmentType, 1);
    if (patient) PlayMoneyEffect(patient->transform().position());
}

void PaymentDepartment::ProceedFurtherPayment(PaymentDepartmentQueueHelper* line,
                                              Engine::Transform* patientTransform) {
    if (!line || !patientTransform) return;
    auto* patient = patientTransform->gameObject()->GetComponent<PatientBase>();
    line->AnalylizeThePayment(patient, paymentProsessStatus);
}

void PaymentDepartment::QueueRearrange(PaymentDepartmentQueueHelper* line) {
    if (line) line->ProceedForPaymentAfterReaarageTheQueue(paymentProsessStatus);
}

// Null has two meanings here: the cashier is unknown, or is known but was added when no line place
// was left.
PaymentDepartmentQueueHelper* PaymentDepartment::LineOf(const Cashier* cashier) const {
    for (const auto& [c, line] : cashierqueueHelperDict)
        if (c == cashier) return line.get();
    return nullptr;
}

void PaymentDepartment::LoadFields(const nlohmann::json& f) {
    using Engine::SceneFields;
    // Each current value is passed as the fallback for its field. The two places are only stored
    // as paths here and become transforms in ResolveReferences, so this must run first.
    BaseDepartment::LoadFields(f);
    patientPosPath = SceneFields::String(f, "patientPosTrans", patientPosPath);
    cashierPosPath = SceneFields::String(f, "cashierPosTrans", cashierPosPath);
    queueDistance = SceneFields::Float(f, "queueDistance", queueDistance);
    queueLength = SceneFields::Int(f, "queueLength", queueLength);
    cashierTemplate = SceneFields::String(f, "cashierTemplate", cashierTemplate);
}

void PaymentDepartment::ResolveReferences() {
    BaseDepartment::ResolveReferences();
    const Engine::SceneRefs refs(*this);
    patientPosTrans = refs.TransformOf("patientPosTrans", patientPosPath);
    cashierPosTrans = refs.TransformOf("cashierPosTrans", cashierPosPath);
}

}  // namespace Management::Hospital
