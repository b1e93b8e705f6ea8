#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Management::Hospital::Json {

// One upgrade stage of a department document; fields are the document's keys.
struct UpgradableContent {
    std::string upgrade_name;
    std::string upgrade_type;  // present in the documents; not read by the game
    int32_t level = 0;         // the department level from which this stage applies
    int32_t income_multiplyer = 0;
    double time = 0.0;             // present in the documents; not read by the game
    float cost_multiplier = 0.0f;  // level-price growth while this is the next stage
    std::string description;
};

void from_json(const nlohmann::json& j, UpgradableContent& content);

}  // namespace Management::Hospital::Json
