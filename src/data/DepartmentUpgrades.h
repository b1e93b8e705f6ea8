#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "data/UpgradableContent.h"

namespace Management::Hospital::Json {

// The money numbers of one department, parsed from its JSON document; fields are the keys.
struct DepartmentUpgrades {
    std::string department;       // display name
    std::string department_type;  // informational; the data asset's holder decides the type
    double base_income = 0.0;
    float constant_income = 0.0f;
    double initital_cost = 0.0;
    float upgrade_increment = 0.0f;  // present in the documents; not read by the game
    // 64 bits: the later clinics' first raise and seats cost more than 2^31.
    int64_t salary_hike_initial_cost = 0;
    float salary_hike_cost_multiply_by = 0.0f;
    int64_t waiting_lobby_unlock_initial_cost = 0;
    int32_t waiting_lobby_multiply_by = 0;
    double extra_waiting_chair_cost = 0.0;
    std::string description;  // present in the documents; not read by the game
    std::vector<UpgradableContent> upgradable_contents;  // ascending `level`, never empty
};

void from_json(const nlohmann::json& j, DepartmentUpgrades& upgrades);

}  // namespace Management::Hospital::Json
