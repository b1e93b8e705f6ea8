#pragma once
#include <functional>

#include "sim/hospital/BaseEntity.h"
#include "sim/hospital/CashierEntity.h"
#include "sim/hospital/IHospitalStaffEntity.h"
#include "types/PaymentProcessStatus.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace Management {
}
namespace Management::Patient {
class PatientBase;
}

namespace Management::Hospital {

class PaymentDepartment;
namespace Core {
class EntityAnimator;
class IWorkProgressView;
}  // namespace Core

// A cashier at reception or the pharmacy: serves the front patient of its line for its work
// time; at reception the patient's consultation fee is then paid into the player's cash.
class Cashier : public Core::BaseEntity, public Core::IHospitalStaffEntity {
  public:
    using PatientBase = Management::Patient::PatientBase;
    using PaymentCallback = std::function<void(PatientBase*)>;

    CashierEntity cashierEntity;
    PaymentDepartment* paymentDepartment = nullptr;
    bool initPayement = true;

    Core::IWorkProgressView* UiUpdator() const { return _uiUpdator; }
    Core::EntityAnimator* Animator() const { return anim; }
    PaymentProcessStatus GetPaymentProcessStatus() const { return paymentProsessStatus; }
    bool IsSpeedParticlePlaying() const { return speedBoosterParticle; }
    bool IsServing() const { return IsRoutineRunning(paymentRoutine); }

    void Initilize(PaymentDepartment* department) { paymentDepartment = department; }
    void InitStateController(Arch::Core::GameContext* stateController) override;
    void UpdateImageAmount(float amount) override;
    void ResetUI() override;
    float GetWorkTime(bool considerBooster) override;
    // A reception payment of `workTime` seconds with the robotic attendants at `level` and data
    // value `value`: shortened by value × level percent.
    static float ReceptionWorkTime(float workTime, int level, float value);
    void InitilizePayment(PatientBase* patient, PaymentCallback callback);
    virtual void OnPaymentCompleted(PatientBase* patient, const PaymentCallback& callback);
    void OnCashierBoosterActivated(bool isActivated);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::Routine PaymentRoutine(PatientBase* patient, PaymentCallback callback);
    Engine::Routine FTUEBypassCode(PatientBase* patient, PaymentCallback callback);
    // The context while a game is in play; none otherwise.
    Arch::Core::GameContext* Game() const;

    Core::IWorkProgressView* _uiUpdator = nullptr;
    Core::EntityAnimator* anim = nullptr;
    PaymentProcessStatus paymentProsessStatus = PaymentProcessStatus::NONE;
    bool speedBoosterParticle = false;
    Engine::RoutineHandle paymentRoutine = 0;
    // Hears the booster of the game it is handed, once it is both enabled and handed one.
    void FollowGame();
    Engine::EventFollower<bool> boosterActivated;
};

}  // namespace Management::Hospital
