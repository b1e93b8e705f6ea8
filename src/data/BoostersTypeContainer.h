#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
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

    // The tuning used when the document cannot be read.
    static const BoostersTypeContainer& Defaults();

    static constexpr const char* AssetFileName = "boosters.json";
    // Reads the document; problems (a value of the wrong kind, a time not above 0, an unknown
    // booster name, an entry that is not an object) are reported against the file and field,
    // and the default kept or the entry left out. None when it is not a JSON object.
    static std::optional<BoostersTypeContainer> FromJson(const std::string& text,
                                                         const DataProblems& problems = {});
    // Reads data/boosters.json; none (reported) when it is missing or not a document.
    static std::optional<BoostersTypeContainer> LoadAsset(const std::string& assetsDir,
                                                          const DataProblems& problems = {});
};

}  // namespace Management::Scriptable
