#pragma once
#include "types/TypesFwd.h"
#include "types/PaymentCallbackKey.h"
#include "types/PaymentProcessStatus.h"
#include "sim/hospital/QueueBase.h"

namespace Management::Hospital {

// The line in front of one cashier. Only its front member is served; when it leaves, the others
// walk up and the new front member's payment starts as it reaches place 0.
class PaymentDepartmentQueueHelper : public QueueBase {
  public:
    PaymentDepartmentQueueHelper(Engine::Transform* queueStartTrans,
                                 const Engine::Vector3& queueDirection,
                                 PaymentCallbackKey paymentCallbackKey, int maxQueueLength,
                                 float queueDistance,
                                 std::function<void(int)> callbackPatientAddedToQueue);

    PaymentCallbackKey paymentCallbackKey = PaymentCallbackKey::CONSULTATION_CALLKBACK;

    std::function<void(PatientBase*)>& CbOnProceedPayment() { return OnProceedPayment; }
    std::function<void(PaymentDepartmentQueueHelper*, Engine::Transform*)>&
    CbOnProceedFurtherPayment() {
        return OnProceedFurtherPayment;
    }
    std::function<void(PaymentDepartmentQueueHelper*)>& CbOnQueueRearrange() {
        return OnQueueRearrange;
    }
    // Where the line asks for a booster offer (its counter's game).
    std::function<void(BoosterType)>& CbOnOfferBooster() { return OnOfferBooster; }

    AddQueueResult AddToQueue(PatientBase* patient) override;
    void FuncCallbackFromPatient(Engine::Transform* patientTransform) override;

    // Offers the cashier booster once the line is more than half full.
    void AnalyzeForPaymentTimerBooster();
    void AnalylizeThePayment(PatientBase* patient, PaymentProcessStatus status);
    void CbOnRemoveFromQueue();
    void ArrangeQueueMembers();
    void ProceedForPaymentAfterReaarageTheQueue(PaymentProcessStatus status);

  private:
    std::function<void(PatientBase*)> OnProceedPayment;
    std::function<void(PaymentDepartmentQueueHelper*, Engine::Transform*)> OnProceedFurtherPayment;
    std::function<void(PaymentDepartmentQueueHelper*)> OnQueueRearrange;
    std::function<void(BoosterType)> OnOfferBooster;
};

}  // namespace Management::Hospital
