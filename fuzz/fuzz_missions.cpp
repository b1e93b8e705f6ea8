// The two mission readers: the designer's mission list and the local file of mission counters.
// The first byte picks which one reads the rest. Neither may crash or hang; an accepted
// counters file writes back and reads again to the same document, and every lookup of an
// accepted list stays inside it.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/MissionsScriptable.h"
#include "persistence/MissionLocalSave.h"
#include "persistence/SaveSerializer.h"

using Management::SaveLoad::MissionLocalSave;
using Management::Scriptable::MissionsScriptable;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        std::vector<std::string> problems;
        auto list = MissionsScriptable::FromJson(text, Management::Scriptable::DataProblems(problems));
        if (!list) return 0;
        const int n = static_cast<int>(list->MissionDataArr().size());
        for (int i = -1; i <= n; ++i) {
            const auto* m = list->GetMissionData(i);
            if ((m != nullptr) != (i >= 0 && i < n)) Fuzz::Violated("an index lookup left the list");
            if (!m) continue;
            (void)m->TargetNumber();
            if (list->GetMissionData(m->missionId) == nullptr)
                Fuzz::Violated("a mission is not found by its own id");
            if (list->GetIndexOf(m->missionEnum) < 0)
                Fuzz::Violated("a mission is not found by its own enum");
        }
        return 0;
    }
    auto decoded = Arch::Save::Decode<MissionLocalSave>(text);
    if (decoded.status != Arch::Save::DecodeStatus::Ok) return 0;
    if (!decoded.value) Fuzz::Violated("accepted counters gave nothing");
    const std::string written = Arch::Save::SerializeToText(*decoded.value);
    auto again = Arch::Save::Decode<MissionLocalSave>(written);
    if (again.status != Arch::Save::DecodeStatus::Ok) Fuzz::Violated("counters did not read back");
    if (Arch::Save::SerializeToText(*again.value) != written)
        Fuzz::Violated("counters changed on their way through the store");
    return 0;
}
