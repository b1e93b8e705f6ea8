#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "data/HumanExpressionData.h"
#include "data/PatientDataHolder.h"

namespace Management::Patient {

// The patients' designer data: templates by kind, mood emoticons and colours, the walking pace
// and the chance of a pharmacy visit.
class PatientTypeScriptable {
  public:
    using MoodState = Hospital::Core::Mood::MoodState;

    std::vector<PatientDataHolder> patientDataHolders;
    std::vector<HumanExpressionData> humanExpressionDataList;
    float patientWalkTime = 0.35f;  // seconds per world unit
    float patientGoingPharmacyProbability = 50;
    std::string tempPatient;

    float PatientWalkTime() const { return patientWalkTime; }
    const std::string& TempPatient() const { return tempPatient; }
    const PatientDataHolder* GetPatientData(PatientType type) const;
    std::optional<std::string> GetRandomPatient(PatientType type) const;
    // The emoticon of the first entry for that mood; none when there is no entry or no sprite.
    std::optional<std::string> GetExpressionSprite(MoodState mood) const;
    std::optional<uint32_t> GetMoodColor(MoodState mood) const;
    bool IsGoingTowardsPharmacy() const;

    static constexpr const char* AssetFileName = "patient_types.json";
    // Reads data/patient_types.json; none (with an error line) when missing or malformed.
    static std::optional<PatientTypeScriptable> LoadAsset(const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems = {});
    static std::optional<PatientTypeScriptable> FromJson(const std::string& text, const ::Management::Scriptable::DataProblems& problems = {});
};

}  // namespace Management::Patient
