#pragma once
#include <string>

#include "core/LargeNumber.h"
#include "ui/UiCoreHolder.h"

namespace Management::UI {

// The cash, gems and income-per-minute header.
class UiPlayerIncomeTab : public UiCoreHolder {
public:
    std::string txtCash, txtGems, txtIncomePerMin;
    void UpdateScore(const LargeNumber& cash, int gems);
    void UpdateIncomePerMin(const LargeNumber& incomePerMin);
};

}  // namespace Management::UI
