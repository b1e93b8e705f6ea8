/*
 * Fills the two upgrade records from parsed JSON, one key at a time. ReadField throws a ReadError
 * on a value of the wrong kind or range, while a missing key leaves the field's initial value in
 * place.
 */
#include "data/DepartmentUpgrades.h"

#include "data/JsonValue.h"

namespace Management::Hospital::Json {

using Arch::Json::ReadField;
using Arch::Json::ReadUnusedField;

void from_json(const nlohmann::json& j, UpgradableContent& content) {
    ReadField(j, "upgrade_name", content.upgrade_name);
    ReadField(j, "upgrade_type", content.upgrade_type);
    ReadField(j, "level", content.level);
    ReadField(j, "income_multiplyer", content.income_multiplyer);
    ReadField(j, "time", content.time);
    ReadField(j, "cost_multiplier", content.cost_multiplier);
    ReadUnusedField(j, "description", content.description);
}

void from_json(const nlohmann::json& j, DepartmentUpgrades& upgrades) {
    ReadField(j, "department", upgrades.department);
    ReadField(j, "department_type", upgrades.department_type);
    ReadField(j, "base_income", upgrades.base_income);
    ReadField(j, "constant_income", upgrades.constant_income);
    ReadField(j, "initital_cost", upgrades.initital_cost);
    // A value of the wrong kind leaves this field as it was; with ReadField it would refuse the
    // whole department.
    ReadUnusedField(j, "upgrade_increment", upgrades.upgrade_increment);
    ReadField(j, "salary_hike_initial_cost", upgrades.salary_hike_initial_cost);
    ReadField(j, "salary_hike_cost_multiply_by", upgrades.salary_hike_cost_multiply_by);
    ReadField(j, "waiting_lobby_unlock_initial_cost", upgrades.waiting_lobby_unlock_initial_cost);
    ReadField(j, "waiting_lobby_multiply_by", upgrades.waiting_lobby_multiply_by);
    ReadField(j, "extra_waiting_chair_cost", upgrades.extra_waiting_chair_cost);
    ReadUnusedField(j, "description", upgrades.description);
    // Each element is read by the UpgradableContent overload above. An error gathers its path on
    // the way out, for example "upgradable_contents[2].level".
    ReadField(j, "upgradable_contents", upgrades.upgradable_contents);
}

}  // namespace Management::Hospital::Json
