#pragma once
#include "platform/Math.h"
#include "types/MoneyKinds.h"

class LargeNumber;
namespace Engine { class GameObject; }

namespace Management {

// Where the hospital's earnings go: through the wallet into the ledger and the saved game.
class IncomeSink {
public:
    virtual ~IncomeSink() = default;
    virtual void AddIntoTotalIncome(const LargeNumber& paymentAmount,
                                    Economy::MoneySource source = Economy::MoneySource::TREATMENT) = 0;
    // The payment with its floating figure at the position (towards the header).
    virtual void AddIntoTotalIncomeWithHUDVfx(
        const LargeNumber& paymentAmount, const Engine::Vector3& hudPositionWorldSpace,
        Economy::MoneySource source = Economy::MoneySource::TREATMENT) = 0;
    // As above, and the coin burst of `effectPlace` (its money effect) plays at the same place.
    virtual void AddIntoTotalIncomeWithHUDVfx(
        const LargeNumber& paymentAmount, Engine::GameObject* effectPlace,
        const Engine::Vector3& vfxPositionWorldSpace,
        Economy::MoneySource source = Economy::MoneySource::TREATMENT) = 0;
    // 2 while the ad campaign runs, else 1.
    virtual int IncomeMultiplyer() const = 0;
};

}  // namespace Management
