#pragma once
#include <string>
#include <vector>

#include "sim/hospital/PaymentDepartment.h"
#include "types/PaymentCallbackKey.h"

namespace Management::Hospital {

// The reception desk: every arriving patient pays the consultation fee here and is then sent
// to a department. One monitor per cashier place lights up as cashiers are hired.
class ConsulationDepartment : public PaymentDepartment {
  public:
    static constexpr PaymentCallbackKey paymentCallbackKey =
        PaymentCallbackKey::CONSULTATION_CALLKBACK;
    static PaymentCallbackKey PaymentCBKey() { return paymentCallbackKey; }

    std::vector<Engine::GameObject*> screens;

    void Initilize(PaymentCallbackKey key) override;
    void UnlockAsset(int index) override;
    void LoadDepartment(Arch::Core::GameContext* stateController) override {
        refStateController = stateController;
    }
    void CbOnPaymentComplated(PatientBase* patient) override;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    std::vector<std::string> screenPaths;
};

}  // namespace Management::Hospital
