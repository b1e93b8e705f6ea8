#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "types/TypesFwd.h"
#include "sim/hospital/BaseDepartment.h"
#include "sim/hospital/StaffPosition.h"

namespace Management::Patient {
class PatientBase;
}

namespace Management::Hospital {

class AddQueueResult;
class Cashier;
class HospitalManager;
class PaymentDepartmentQueueHelper;

// A counter where patients pay: a row of cashier places, each cashier with its own line.
// Patients join the shortest line; the front member of a line is served for the cashier's work
// time and then sent on.
class PaymentDepartment : public BaseDepartment {
  public:
    using PatientBase = Management::Patient::PatientBase;
    class CashierPositions : public StaffPosition {
      public:
        using StaffPosition::StaffPosition;
    };
    class PatientQueuePositions : public StaffPosition {
      public:
        using StaffPosition::StaffPosition;
    };
    using CashierLine = std::pair<Cashier*, std::unique_ptr<PaymentDepartmentQueueHelper>>;

    PaymentDepartment();
    ~PaymentDepartment() override;

    HospitalManager* hospitalManager = nullptr;
    Engine::Transform* patientPosTrans = nullptr;
    Engine::Transform* cashierPosTrans = nullptr;
    float queueDistance = 10;
    std::string cashierTemplate;  // prefab name
    int queueLength = 10;
    PaymentProcessStatus paymentProsessStatus;  // NONE until a payment starts
    std::vector<CashierPositions> cashierPositions;
    std::vector<PatientQueuePositions> patientQueuePositions;

    // Cashiers and their lines, in hiring order.
    const std::vector<CashierLine>& CashierQueueHelperDict() const {
        return cashierqueueHelperDict;
    }

    virtual void Initilize(PaymentCallbackKey paymentCallbackKey);
    virtual void AddCashier(Cashier* cashier, PaymentCallbackKey paymentCallbackKey);
    virtual void UnlockAsset(int /*index*/) {}
    virtual void CbOnPatientAddedToQueue(int /*count*/) {}
    // Joins the shortest line; none when there is no cashier.
    virtual std::optional<AddQueueResult> AddToQueue(PatientBase* patient);
    virtual bool CanAddStaff() const;
    virtual bool CanAddToWaitQueue() const;
    virtual void PrcoeedPayment(PatientBase* patient);
    virtual void CbOnPaymentComplated(PatientBase* patient);
    float GetStaffPercentage() const override;

    Engine::Transform* GrabThePosition();
    int GetTotalCashierSlots() const { return static_cast<int>(cashierPositions.size()); }
    int CurrStaff() const { return static_cast<int>(cashierqueueHelperDict.size()); }
    int GetQueueCount() const;
    PaymentDepartmentQueueHelper* GetLowestQueueHelper() const;
    void ProceedFurtherPayment(PaymentDepartmentQueueHelper* line,
                               Engine::Transform* patientTransform);
    void QueueRearrange(PaymentDepartmentQueueHelper* line);
    PaymentDepartmentQueueHelper* LineOf(const Cashier* cashier) const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    std::vector<CashierLine> cashierqueueHelperDict;

  private:
    std::string patientPosPath, cashierPosPath;
};

}  // namespace Management::Hospital
