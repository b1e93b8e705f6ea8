/*
 * Builds the doctor table from designer JSON and answers lookups on it. LoadAsset reads the file
 * under a size cap and hands its text to FromJson, which fills the list of doctors and the list of
 * departments that skip doctor spawning. An unreadable document yields none, while an entry with
 * an unknown type is reported and dropped so the others still load.
 */
#include "data/DoctorDataContainer.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/JsonLimits.h"
#include "platform/SceneLoader.h"

namespace Management::Doctor {

// The first entry wins when a type is listed twice, since FromJson lets duplicates through. The
// pointer refers into doctorDataList, so changing that list or destroying the container can leave
// it dangling; an unlisted type gives null.
const DoctorDataContainer::DoctorData* DoctorDataContainer::GetDoctorData(DoctorType type) const {
    for (const auto& d : doctorDataList)
        if (d.doctorType == type) return &d;
    return nullptr;
}

bool DoctorDataContainer::CanIgnoreDoctorSpawnning(Hospital::DepartmentType type) const {
    return std::find(departmentsIgnoresDocotorSpawinning.begin(),
                     departmentsIgnoresDocotorSpawinning.end(),
                     type) != departmentsIgnoresDocotorSpawinning.end();
}

std::optional<DoctorDataContainer> DoctorDataContainer::FromJson(const std::string& text,
                                                const ::Management::Scriptable::DataProblems& problems) {
    std::string parseError;
    // A failed parse becomes a JSON null, so the one object test below catches both broken text
    // and a root of another kind, such as an array.
    nlohmann::json j = Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError)
                           .value_or(nlohmann::json());
    if (!j.is_object()) {
        problems.Report("Game Error!! The doctor data is not a JSON object");
        return std::nullopt;
    }
    DoctorDataContainer out;
    for (const auto& e : Engine::SceneFields::List(j, "doctorDataList")) {
        auto type = Engine::EnumParse<DoctorType>(Engine::SceneFields::String(e, "doctorType", ""));
        if (!type) {
            problems.Report("Game Error!! Unknown doctor type in the doctor data: " + e.dump());
            continue;
        }
        out.doctorDataList.push_back({Engine::SceneFields::String(e, "name", ""), *type, Engine::SceneFields::String(e, "template", "")});
    }
    for (const auto& d : Engine::SceneFields::List(j, "departmentsIgnoresDocotorSpawinning")) {
        // The kind is tested first because get<std::string>() throws on a non-string; an element
        // such as 3 is reported like an unknown name instead.
        auto type = d.is_string()
                        ? Engine::EnumParse<Hospital::DepartmentType>(d.get<std::string>())
                        : std::nullopt;
        if (type)
            out.departmentsIgnoresDocotorSpawinning.push_back(*type);
        else
            problems.Report("Game Error!! Unknown department in the doctor data: " + d.dump());
    }
    return out;
}

std::optional<DoctorDataContainer> DoctorDataContainer::LoadAsset(const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems) {
    const std::string path = assetsDir + "/data/" + AssetFileName;
    Engine::BoundedRead read = Engine::BoundedRead::File(path, Engine::JsonLimits::Assets().maxBytes);
    if (!read.ok()) {
        problems.Report(read.status == Engine::BoundedRead::Status::Missing ? "Game Error!! Doctor data not found: " + path : read.error);
        return std::nullopt;
    }
    return FromJson(read.bytes, problems);
}

}  // namespace Management::Doctor
