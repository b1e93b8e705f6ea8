#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"
#include "sim/ledger/InvestorReward.h"

namespace Management::Hospital {

class HospitalManager;

// The investor's landing place: the money effects around the figure, whether the investor is
// present (a tap on it opens the offer only then), and the reward drawn for the open offer.
class InvestorBoosterHanlder : public Engine::Component {
  public:
    HospitalManager* hospitalManager = nullptr;
    float txtNumberHoverYPos = 10;
    float animDuration = 2;

    bool IsBoosterActive() const { return isBoosterActive; }
    const InvestorReward& InvestorRewardTopay() const { return investorRewardToPay; }
    void SetAmount(const InvestorReward& reward) { investorRewardToPay = reward; }

    // Money bursts every `animDuration` seconds while the investor stands here.
    void PlayVFX();
    void StopVFX();
    int BurstsPlayed() const { return burstsPlayed; }

    void LoadFields(const nlohmann::json& fields) override;

  private:
    Engine::Routine MoneyPop();
    bool isBoosterActive = false;
    InvestorReward investorRewardToPay;
    Engine::RoutineHandle popRoutine = 0;
    int burstsPlayed = 0;
};

}  // namespace Management::Hospital
