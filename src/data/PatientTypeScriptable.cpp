/*
 * Loads the patients' designer data and answers the questions asked of it: a random template of a
 * kind, the sprite or colour of a mood, and a chance roll for the pharmacy. LoadAsset reads the
 * file within a size limit and passes the text to FromJson, which fails as a whole when the top
 * level is not an object. An entry with an unknown kind or mood is reported and skipped, and the
 * remaining ones still load. Lookups take the first matching entry, so the order in the document
 * decides between duplicates.
 */
#include "data/PatientTypeScriptable.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/JsonLimits.h"
#include "platform/SceneLoader.h"
#include "platform/Random.h"
#include "platform/Visual.h"

namespace Management::Patient {

std::optional<std::string> PatientDataHolder::GetRandomPatient() const {
    // Must come before the draw, since an empty list has no valid index.
    if (patients.empty()) return std::nullopt;
    return patients[Engine::Random::Range(0, static_cast<int>(patients.size()))];
}

// The pointer refers to an element of patientDataHolders and is valid until that vector changes or
// is destroyed.
const PatientDataHolder* PatientTypeScriptable::GetPatientData(PatientType type) const {
    for (const auto& h : patientDataHolders)
        if (h.patientType == type) return &h;
    return nullptr;
}

std::optional<std::string> PatientTypeScriptable::GetRandomPatient(PatientType type) const {
    const PatientDataHolder* h = GetPatientData(type);
    // None has two causes: no holder for the kind, or a holder whose list is empty.
    return h ? h->GetRandomPatient() : std::nullopt;
}

std::optional<std::string> PatientTypeScriptable::GetExpressionSprite(MoodState mood) const {
    // The first entry for the mood settles the answer. If its sprite is empty the result is none,
    // even when a later entry for the same mood has one.
    for (const auto& e : humanExpressionDataList)
        if (e.moodState == mood) return e.sprite.empty() ? std::nullopt : std::optional(e.sprite);
    return std::nullopt;
}

std::optional<uint32_t> PatientTypeScriptable::GetMoodColor(MoodState mood) const {
    for (const auto& e : humanExpressionDataList)
        if (e.moodState == mood) return e.color;
    return std::nullopt;
}

bool PatientTypeScriptable::IsGoingTowardsPharmacy() const {
    // The probability is on a scale of 0 to 100 and is compared with a fresh roll on each call, so
    // two calls may disagree. A setting of 100 or more passes every roll and a negative one passes
    // none.
    return patientGoingPharmacyProbability >= static_cast<float>(Engine::Random::Range(0, 100));
}

std::optional<PatientTypeScriptable> PatientTypeScriptable::FromJson(const std::string& text,
                                                const ::Management::Scriptable::DataProblems& problems) {
    std::string parseError;
    nlohmann::json j = Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError)
                           .value_or(nlohmann::json());
    if (!j.is_object()) {
        problems.Report("Game Error!! The patient data is not a JSON object");
        return std::nullopt;
    }
    PatientTypeScriptable out;
    for (const auto& h : Engine::SceneFields::List(j, "patientDataHolders")) {
        PatientDataHolder holder;
        // A holder without a patientType counts as HUMAN; a type that is given but unknown drops
        // the holder with its templates.
        auto type = Engine::EnumParse<PatientType>(Engine::SceneFields::String(h, "patientType", "HUMAN"));
        if (!type) {
            problems.Report("Game Error!! Unknown patient type in the patient data");
            continue;
        }
        holder.patientType = *type;
        // Items that are not text are skipped without a report. The holder is kept even if nothing
        // remains, which is why GetRandomPatient tests for an empty list.
        for (const auto& p : Engine::SceneFields::List(h, "patients"))
            if (p.is_string()) holder.patients.push_back(p.get<std::string>());
        out.patientDataHolders.push_back(std::move(holder));
    }
    for (const auto& e : Engine::SceneFields::List(j, "humanExpressionDataList")) {
        auto mood = Engine::EnumParse<MoodState>(Engine::SceneFields::String(e, "moodState", ""));
        if (!mood) {
            problems.Report("Game Error!! Unknown mood in the patient data: " + e.dump());
            continue;
        }
        HumanExpressionData d;
        d.moodState = *mood;
        d.sprite = Engine::SceneFields::String(e, "sprite", "");
        d.color = Engine::Visual::ParseColor(Engine::SceneFields::String(e, "color", ""), d.color);
        out.humanExpressionDataList.push_back(std::move(d));
    }
    // A missing or non-numeric value keeps the default of 0.35. A negative time is raised to 0, so
    // -2 becomes 0.
    if (auto it = j.find("patientWalkTime"); it != j.end() && it->is_number())
        out.patientWalkTime = std::max(0.f, it->get<float>());
    // Stored without clamping; the comparison in IsGoingTowardsPharmacy copes with values outside
    // 0 to 100.
    if (auto it = j.find("patientGoingPharmacyProbability"); it != j.end() && it->is_number())
        out.patientGoingPharmacyProbability = it->get<float>();
    out.tempPatient = Engine::SceneFields::String(j, "tempPatient", "");
    return out;
}

std::optional<PatientTypeScriptable> PatientTypeScriptable::LoadAsset(
    const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems) {
    const std::string path = assetsDir + "/data/" + AssetFileName;
    Engine::BoundedRead read = Engine::BoundedRead::File(path, Engine::JsonLimits::Assets().maxBytes);
    if (!read.ok()) {
        problems.Report(read.status == Engine::BoundedRead::Status::Missing ? "Game Error!! Patient data not found: " + path : read.error);
        return std::nullopt;
    }
    return FromJson(read.bytes, problems);
}

}  // namespace Management::Patient
