/*
 * Turns the text fields of a catalogue department into usable values at the time of the call,
 * caching nothing. The price goes through LargeNumber parsing, with a fallback for callers that
 * need a number, and the prerequisites go through one static parser.
 */
#include "data/DepartmentsDataForUI.h"

#include <string_view>

#include "base/EnumNames.h"

namespace Management::UI::Admin {

// Inside the record, DepartmentType names the getter.
using Type = Management::Hospital::DepartmentType;

std::optional<LargeNumber> DepartmentsDataForUI::TryBuyValue() const {
    return LargeNumber::Parse(buyValue);
}

LargeNumber DepartmentsDataForUI::BuyValue() const {
    return TryBuyValue().value_or(UnaffordablePrice());
}

LargeNumber DepartmentsDataForUI::UnaffordablePrice() {
    return LargeNumber::FromParts(1.0, 1'000'000'000);
}

std::optional<std::vector<Type>> DepartmentsDataForUI::DependentDepartmentTypes(
    std::string* badName) const {
    return ParseDepartmentList(dependentDepartments, badName);
}

std::optional<std::vector<Type>> DepartmentsDataForUI::ParseDepartmentList(std::string_view text,
                                                                          std::string* badName) {
    std::vector<Type> types;
    // Must return before the loop, which would otherwise hand an empty piece to EnumParse.
    if (text.empty()) return types;
    std::string_view rest = text;
    while (true) {
        const std::size_t cut = rest.find(';');
        const std::string_view piece = rest.substr(0, cut);
        const auto type = Engine::EnumParse<Type>(piece);
        if (!type) {
            if (badName) *badName = std::string(piece);
            return std::nullopt;
        }
        types.push_back(*type);
        // For "ENT;DENTIST" the first pass cuts at 3 and leaves "DENTIST"; the second finds no ";"
        // and ends here.
        if (cut == std::string_view::npos) return types;
        rest.remove_prefix(cut + 1);
    }
}

}  // namespace Management::UI::Admin
