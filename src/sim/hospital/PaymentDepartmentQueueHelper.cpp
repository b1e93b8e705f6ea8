/*
 * Joining gives a patient a place and an arrival callback, and stores a completion callback on the
 * patient under the line's payment key. Arrivals and requests to pay go out through function
 * members set from outside, and an unset one is skipped. Completion pops the front member, walks
 * the rest up and reports the arrival at place 0, so the next payment can start.
 */
#include "sim/hospital/PaymentDepartmentQueueHelper.h"

#include "sim/hospital/patients/PatientBase.h"
#include "types/BoosterType.h"

namespace Management::Hospital {

PaymentDepartmentQueueHelper::PaymentDepartmentQueueHelper(
    Engine::Transform* queueStartTrans, const Engine::Vector3& direction, PaymentCallbackKey key,
    int maxLength, float distance, std::function<void(int)> callbackPatientAddedToQueue)
    : paymentCallbackKey(key) {
    queueStartTransform = queueStartTrans;
    queueDirection = direction;
    maxQueueLength = maxLength;
    queueDistance = distance;
    CbOnNewPatientAddedToQueue = std::move(callbackPatientAddedToQueue);
}

AddQueueResult PaymentDepartmentQueueHelper::AddToQueue(PatientBase* patient) {
    const int n = GetPatientWaitCount();
    patientTransformList.push_back(patient);
    AnalyzeForPaymentTimerBooster();
    auto& callbacks = patient->CbOnPaymentCompleteDictonary();
    // An entry already stored under this key is kept. The callback captures this line by pointer,
    // so the line must outlive it.
    if (!callbacks.count(paymentCallbackKey))
        callbacks[paymentCallbackKey] = [this] { CbOnRemoveFromQueue(); };
    if (CbOnNewPatientAddedToQueue) CbOnNewPatientAddedToQueue(GetPatientWaitCount());
    return AddQueueResult(PlacePosition(n),
                          [this](Engine::Transform* t) { FuncCallbackFromPatient(t); });
}

void PaymentDepartmentQueueHelper::AnalyzeForPaymentTimerBooster() {
    // The division is in whole numbers and the joining patient is already counted: with a maximum
    // of 10, the offer comes at the sixth patient and again at each further join.
    if (maxQueueLength / 2 < GetPatientWaitCount())
        if (OnOfferBooster) OnOfferBooster(BoosterType::Cashier_Time_Booster);
}

void PaymentDepartmentQueueHelper::FuncCallbackFromPatient(Engine::Transform* patientTransform) {
    if (OnProceedFurtherPayment) OnProceedFurtherPayment(this, patientTransform);
}

void PaymentDepartmentQueueHelper::AnalylizeThePayment(PatientBase* patient,
                                                       PaymentProcessStatus status) {
    // A patient who is not at the front cannot start a payment, so being further back or an empty
    // line ends the call here.
    if (patientTransformList.empty() || patientTransformList.front() != patient) return;
    if (status == PaymentProcessStatus::PAYMENT_IN_PROGESS) return;
    if (OnProceedPayment) OnProceedPayment(patientTransformList.front());
}

void PaymentDepartmentQueueHelper::CbOnRemoveFromQueue() {
    // The front member is taken without checking who finished, so this relies on completions
    // coming from the patient being served.
    GetFirstPatient();
    ArrangeQueueMembers();
}

void PaymentDepartmentQueueHelper::ArrangeQueueMembers() {
    RearrangeQueueMembers([this](int place) {
        if (place == 0 && OnQueueRearrange) OnQueueRearrange(this);
    });
}

void PaymentDepartmentQueueHelper::ProceedForPaymentAfterReaarageTheQueue(
    PaymentProcessStatus status) {
    if (status == PaymentProcessStatus::PAYMENT_IN_PROGESS || patientTransformList.empty()) return;
    if (OnProceedPayment) OnProceedPayment(patientTransformList.front());
}

}  // namespace Management::Hospital
