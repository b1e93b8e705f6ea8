/*
 * Loads a treatment seat's settings and object paths, resolves the paths to scene objects, and
 * shows the seat when a doctor takes it. LoadFields must run before ResolveReferences, which reads
 * the stored paths.
 */
#include "sim/hospital/DepartmentDoctorSeat.h"

#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"
#include "platform/Log.h"
#include "platform/SceneRefs.h"

namespace Management::Hospital {

void DepartmentDoctorSeat::UnlockedDoctor() {
    gameObject()->SetActive(true);
    // Extra objects are activated one by one because they need not be children of the seat; null
    // entries are skipped.
    for (Engine::GameObject* go : unhideObjects)
        if (go) go->SetActive(true);
}

void DepartmentDoctorSeat::LoadFields(const nlohmann::json& f) {
    using Engine::SceneFields;
    doctorPath = SceneFields::String(f, "doctorPosTransform", doctorPath);
    patientPath = SceneFields::String(f, "patientPosTransform", patientPath);
    isDoctorStanding = SceneFields::Bool(f, "isDoctorStanding", isDoctorStanding);
    overrideYAxis = SceneFields::Bool(f, "overrideYAxis", overrideYAxis);
    if (f.contains("unhideObjects")) unhidePaths = SceneFields::Strings(f, "unhideObjects");
    if (auto it = f.find("patientActionDuringTreatment"); it != f.end() && it->is_string()) {
        // An unknown posture is logged and the current one, initially SITTING, stays.
        if (auto a = Engine::EnumParse<PatientActionDuringTreatment>(it->get<std::string>()))
            patientActionDuringTreatment = *a;
        else
            Engine::Log::Error("Game Error!! Unknown posture: " + it->get<std::string>());
    }
}

void DepartmentDoctorSeat::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    // Department copies both transforms when it builds its seat data, so they must be resolved
    // before that.
    doctorPosTransform = refs.TransformOf("doctorPosTransform", doctorPath);
    patientPosTransform = refs.TransformOf("patientPosTransform", patientPath);
    unhideObjects = refs.Objects("unhideObjects", unhidePaths);
}

}  // namespace Management::Hospital
