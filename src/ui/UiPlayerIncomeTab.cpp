/*
 * Turns cash, gems and income per minute into the header's texts, which change only when one of
 * these methods is called.
 */
#include "ui/UiPlayerIncomeTab.h"

#include "core/LargeNumberUtils.h"

namespace Management::UI {

void UiPlayerIncomeTab::UpdateScore(const LargeNumber& cash, int gems) {
    txtCash = LargeNumberUtils::ToMesureString(cash, true);
    txtGems = std::to_string(gems);
}

void UiPlayerIncomeTab::UpdateIncomePerMin(const LargeNumber& incomePerMin) {
    txtIncomePerMin = LargeNumberUtils::ToMesureString(incomePerMin, true) + "/min";
}

}  // namespace Management::UI
