/*
 * Stores mission counters in a map that is created on the first write, and converts it to and from
 * JSON. Having no map is a state of its own: lookups find nothing and the save holds null. Reading
 * fills the map through SetKeyValue, so a save without usable counters leads back to that state.
 */
#include "persistence/MissionLocalSave.h"

#include <limits>

namespace Management::SaveLoad {

// The map is held by a unique_ptr, so copying has to clone it; the copies then count
// independently.
MissionLocalSave::MissionLocalSave(const MissionLocalSave& other)
    : missionDictonary(other.missionDictonary
                           ? std::make_unique<std::map<std::string, int32_t>>(*other.missionDictonary)
                           : nullptr) {}

MissionLocalSave& MissionLocalSave::operator=(const MissionLocalSave& other) {
    // Copies into a temporary first, then move-assigns it, so a failed allocation leaves this
    // object unchanged.
    if (this != &other) *this = MissionLocalSave(other);
    return *this;
}

std::optional<int32_t> MissionLocalSave::GetValue(const std::string& missionId) const {
    if (!missionDictonary) return std::nullopt;
    const auto it = missionDictonary->find(missionId);
    if (it == missionDictonary->end()) return std::nullopt;
    return it->second;
}

// Replaces any value already stored under the id; it does not add to it.
void MissionLocalSave::SetKeyValue(const std::string& missionId, int32_t value) {
    if (!missionDictonary) missionDictonary = std::make_unique<std::map<std::string, int32_t>>();
    (*missionDictonary)[missionId] = value;
}

}  // namespace Management::SaveLoad

namespace Arch::Save {

using Management::SaveLoad::MissionLocalSave;


nlohmann::json SaveCodec<MissionLocalSave>::Write(const MissionLocalSave& value) {
    nlohmann::json out;
    out["missionDictonary"] =
        value.Values() ? nlohmann::json(*value.Values()) : nlohmann::json(nullptr);
    return out;
}

std::optional<MissionLocalSave> SaveCodec<MissionLocalSave>::Read(const nlohmann::json& data,
                                                                  int /*version*/,
                                                                  std::string* error) {
    MissionLocalSave out;
    if (!data.is_object()) {
        if (error) *error = "the mission counters are not an object";
        return std::nullopt;
    }
    const auto it = data.find("missionDictonary");
    // A missing key and a null both mean no counters yet, which is a success and not an error.
    if (it == data.end() || it->is_null()) return out;
    if (!it->is_object()) {
        if (error) *error = "field missionDictonary is not an object";
        return std::nullopt;
    }
    for (const auto& [id, value] : it->items()) {
        // A counter that is no whole number in range is the one thing dropped: the rest count on.
        if (!value.is_number_integer()) continue;
        // Read as 64 bits so that a saved 3000000000 is recognised as too large and dropped, not
        // wrapped into a wrong 32-bit count.
        const int64_t n = value.get<int64_t>();
        if (n < 0 || n > std::numeric_limits<int32_t>::max()) continue;
        out.SetKeyValue(id, static_cast<int32_t>(n));
    }
    return out;
}

}  // namespace Arch::Save
