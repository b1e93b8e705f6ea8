#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveCodec.h"

namespace Management::SaveLoad {

// The counters of the counting missions (patients attended, takings collected), by mission id.
// Kept in a small local file of their own, apart from the saved game: travelling leaves them.
class MissionLocalSave {
  public:
    // None when nothing is stored under that id.
    std::optional<int32_t> GetValue(const std::string& missionId) const;
    void SetKeyValue(const std::string& missionId, int32_t value);
    bool Empty() const { return !missionDictonary || missionDictonary->empty(); }
    const std::map<std::string, int32_t>* Values() const { return missionDictonary.get(); }

  private:
    friend struct Arch::Save::SaveFieldAccess;
    std::unique_ptr<std::map<std::string, int32_t>> missionDictonary;

  public:
    MissionLocalSave() = default;
    MissionLocalSave(const MissionLocalSave& other);
    MissionLocalSave& operator=(const MissionLocalSave& other);
    MissionLocalSave(MissionLocalSave&&) noexcept = default;
    MissionLocalSave& operator=(MissionLocalSave&&) noexcept = default;
};

}  // namespace Management::SaveLoad

template <>
struct Arch::Save::SaveCodec<Management::SaveLoad::MissionLocalSave> {
    static constexpr std::string_view TypeName = "MissionLocalSave";
    static constexpr int Version = 1;
    static nlohmann::json Write(const Management::SaveLoad::MissionLocalSave& value);
    static std::optional<Management::SaveLoad::MissionLocalSave> Read(const nlohmann::json& data,
                                                                      int version,
                                                                      std::string* error);
};
