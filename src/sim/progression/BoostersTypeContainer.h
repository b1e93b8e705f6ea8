#pragma once
#include <optional>
#include <string>
#include <vector>

#include "types/BoosterType.h"

namespace Management::Scriptable {

// The booster tuning (data/boosters.json): cool-down, offer periods and lifetime, the investor's
// reward settings, one icon per booster and the popup texts. Missing keys keep the defaults.
class BoostersTypeContainer {
public:
    struct BoosterContainer {
        BoosterType boosterType = BoosterType::Doctor_Time_Booster;
        std::string boosterSpr;
    };
    struct BoosterPopupContent {
        std::string name;
        BoosterType boosterType = BoosterType::Doctor_Time_Booster;
        std::string title, message, icon, speedUpMessage;
    };

    std::vector<BoosterContainer> boosterContainerList;
    std::vector<BoosterPopupContent> boosterPopupContentList;
    float boosterWaitInSec = 60;
    float showBusBoosterEveryInSec = 120;
    float boosterLifetimeInSec = 30;
    float showInvestorBoosterEveryInSec = 180;
    int investorGemsRewardProbability = 15;
    int minInvestorGemsReward = 10;
    int maxInvestorGemsReward = 15;
    int minInvestorPaymentForDepartmentInPer = 50;
    int maxInvestorPaymentForDepartmentInPer = 60;

    float BoosterWaitInSec() const { return boosterWaitInSec; }
    float ShowBusBoosterEveryInSec() const { return showBusBoosterEveryInSec; }
    float BoosterLifeTimeInSec() const { return boosterLifetimeInSec; }
    float ShowInvestorBoosterEveryInSec() const { return showInvestorBoosterEveryInSec; }
    // Draws from the shared random generator.
    bool IsInvestorGemsReward() const;
    int InvestorGemsRandomReward() const;
    int InvestorPaymentForNextDepartment() const;

    std::string GetBoosterSpr(BoosterType type) const;
    const BoosterPopupContent* GetPopupContent(BoosterType type) const;

    // Parses the document; problems (unknown booster names, negative times) are added to
    // `problems` and the entry is skipped or the default kept.
    static std::optional<BoostersTypeContainer> Parse(const std::string& text,
                                                      std::vector<std::string>* problems);
    // The tuning of the assets folder, read once; defaults (with an error line) when unreadable.
    static const BoostersTypeContainer& Shared();
    static void ClearShared();
    // Tests may tune the shared copy.
    static BoostersTypeContainer& MutableShared();
};

}  // namespace Management::Scriptable
