#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LargeNumber.h"
#include "data/DepartmentDataUIBase.h"
#include "types/DepartmentType.h"

namespace Management::UI::Admin {

// One buyable department of the admin catalogue.
struct DepartmentsDataForUI : DepartmentDataUIBase {
    std::string description;
    std::string buyValue;              // LargeNumber text: "600", "1.5e12"
    std::string dependentDepartments;  // "ENT;DENTIST", or empty for no prerequisite

    const std::string& Description() const { return description; }
    const std::string& DependentDepartments() const { return dependentDepartments; }

    // The price. A text that is not a number (an authoring error, reported when the catalogue
    // is loaded) gives a price no player can reach, so the department is never sold for free.
    LargeNumber BuyValue() const;
    std::optional<LargeNumber> TryBuyValue() const;
    static LargeNumber UnaffordablePrice();

    // The prerequisites as types; an empty text gives none required. None when a piece is not
    // a DepartmentType name (its text goes to `badName`): callers treat the entry as not
    // buyable.
    std::optional<std::vector<Management::Hospital::DepartmentType>> DependentDepartmentTypes(
        std::string* badName = nullptr) const;
    // The one reading of a prerequisite text, for the loader, the data check and the buy
    // check alike: DepartmentType names separated by ";". Every piece must be a name, so an
    // empty piece ("ENT;", "ENT;;DENTIST") makes the text unreadable.
    static std::optional<std::vector<Management::Hospital::DepartmentType>> ParseDepartmentList(
        std::string_view text, std::string* badName = nullptr);
};

}  // namespace Management::UI::Admin
