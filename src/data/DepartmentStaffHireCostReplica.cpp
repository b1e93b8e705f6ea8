/*
 * Turns the text hire-cost entries into big-number price lists and answers price look-ups from
 * them. The constructor works on an entry in passes: parse each price, fill gaps from the price
 * after, fill what remains from the price before, then copy the result. GetStaffHireCost reads
 * only these finished lists.
 */
#include "data/DepartmentStaffHireCostReplica.h"

#include <optional>
#include <string>

#include "base/EnumNames.h"

namespace Management::Hospital::Json::Replica {

using Management::Hospital::DepartmentType;

DepartmentStaffHireCostReplica::DepartmentStaffHireCostReplica(
    const Management::Hospital::Json::DepartmentStaffHireCost& departmentStaffHireCost,
    const Management::Scriptable::DataProblems& problems, const std::string& source) {
    const auto& entries = departmentStaffHireCost.staff_hire_cost;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const std::string where = source + ": staff_hire_cost[" + std::to_string(i) + "]";
        const auto type = Engine::EnumParse<DepartmentType>(entry.department_type);
        if (!type) {
            problems.Report(where + ": department_type \"" + entry.department_type +
                            "\" is not a DepartmentType name; entry skipped");
            continue;
        }
        DepartmentStaffHireCostListReplica replica;
        replica.departmentType = *type;
        // Every hire keeps its place in the list: a price that cannot be read takes the next
        // readable one (prices rise, so never a cheaper hire), or the one before at the end.
        std::vector<std::optional<LargeNumber>> prices;
        for (std::size_t k = 0; k < entry.hire_cost_list.size(); ++k) {
            const std::string& text = entry.hire_cost_list[k];
            prices.push_back(LargeNumber::Parse(text));
            if (!prices.back())
                problems.Report(where + " (" + entry.department_type + "): hire_cost_list[" +
                                std::to_string(k) + "] \"" + text +
                                "\" is not a number; the next hire's price is used");
        }
        std::optional<LargeNumber> next;
        // Walking backwards keeps the nearest readable later price in next: "10", "x", "30"
        // becomes 10, 30, 30. The test k-- > 0 ends the unsigned countdown after index 0 and skips
        // an empty list.
        for (std::size_t k = prices.size(); k-- > 0;) {
            if (prices[k]) next = prices[k];
            else prices[k] = next;
        }
        std::optional<LargeNumber> before;
        // Only gaps at the end are left by now, so 10, 20, empty becomes 10, 20, 20.
        for (auto& price : prices) {
            if (price) before = price;
            else price = before;
        }
        // A slot is still empty here only if no price in the list was readable; the entry is then
        // stored with an empty list.
        for (const auto& price : prices)
            if (price) replica.hireCostList.push_back(*price);
        staffHireCost.push_back(std::move(replica));
    }
}

LargeNumber DepartmentStaffHireCostReplica::GetStaffHireCost(DepartmentType departmentType,
                                                             int staffIndex) const {
    for (const auto& entry : staffHireCost) {
        if (entry.departmentType != departmentType) continue;
        // With three prices, indexes 0 to 2 are served and 3 gives LargeNumber(). A later entry
        // for the same department is not consulted.
        if (staffIndex < 0 || static_cast<std::size_t>(staffIndex) >= entry.hireCostList.size())
            return LargeNumber();
        return entry.hireCostList[static_cast<std::size_t>(staffIndex)];
    }
    return LargeNumber();
}

}  // namespace Management::Hospital::Json::Replica
