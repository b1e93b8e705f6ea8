/*
 * Answers the simulation's questions about designer data from the one shared catalogue. The table
 * getters return a plain pointer that is null when the catalogue or the table is missing, so
 * callers must test it; the booster tuning falls back to defaults instead. The bodies stand here
 * because the header only forward-declares DesignerData, whose members they read.
 */
#include "sim/ports/GameContext.h"

#include "data/BoostersTypeContainer.h"
#include "data/DesignerData.h"
#include "types/State.h"

namespace Arch::Core {

// The manager and port pointers start as null and are left for the derived class to fill. Flags()
// and Tallies() dereference theirs without a test, so those two must be set before anyone calls
// them.
GameContext::GameContext() : currentState(State::PREGAME), currSubState(SubStates::User_Login) {}
GameContext::~GameContext() = default;

// The catalogue is tested first and the table's holder second, since `&*` may only be applied to a
// holder that has something in it. The caller gets a view into the catalogue and does not own it.
const Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable*
GameContext::DepartmentUpgradeScriptable() const {
    return designerData && designerData->departmentUpgradeScriptable
               ? &*designerData->departmentUpgradeScriptable
               : nullptr;
}
const Management::Hospital::Scriptable::HospitalJsonDataScriptable*
GameContext::HospitalJsonDataScriptable() const {
    return designerData && designerData->hospitalJsonDataScriptable
               ? &*designerData->hospitalJsonDataScriptable
               : nullptr;
}
const Management::UI::Admin::AdminDepartmentsScriptable* GameContext::AdminDepartmentScriptable()
    const {
    return designerData && designerData->adminDepartmentsScriptable
               ? &*designerData->adminDepartmentsScriptable
               : nullptr;
}
const Management::Prestige::PrestigeDataCollection* GameContext::PrestigeDataCollection() const {
    return designerData && designerData->prestigeDataCollection
               ? &*designerData->prestigeDataCollection
               : nullptr;
}
const Management::Scriptable::MegaUpgradeDataContainer* GameContext::MegaUpgradeDataContainer()
    const {
    return designerData && designerData->megaUpgradeDataContainer
               ? &*designerData->megaUpgradeDataContainer
               : nullptr;
}

// Null has two causes here, no catalogue or a catalogue without this table, and the caller cannot
// tell them apart.
const Management::Patient::PatientTypeScriptable* GameContext::PatientTypeScriptable() const {
    return designerData && designerData->patientTypeScriptable
               ? &*designerData->patientTypeScriptable
               : nullptr;
}
const Management::Doctor::DoctorDataContainer* GameContext::DoctorDataContainer() const {
    return designerData && designerData->doctorDataContainer ? &*designerData->doctorDataContainer
                                                             : nullptr;
}
const Management::SaveLoad::GameLoadProbability* GameContext::GameLoadProbability() const {
    return designerData && designerData->gameLoadProbability ? &*designerData->gameLoadProbability
                                                             : nullptr;
}
const Management::Scriptable::MissionsScriptable* GameContext::MissionsScriptable() const {
    return designerData && designerData->missionsScriptable ? &*designerData->missionsScriptable
                                                            : nullptr;
}

// The lookup by file name is left to the catalogue; only its absence is handled here.
const Management::Car::CarDataContainer* GameContext::CarData(const std::string& fileName) const {
    return designerData ? designerData->CarData(fileName) : nullptr;
}
const Management::Car::CarMoverDataContainer* GameContext::CarMoverData(
    const std::string& fileName) const {
    return designerData ? designerData->CarMoverData(fileName) : nullptr;
}

// get() on an empty holder already gives null, so only the catalogue itself needs a test.
const Management::FTUE::FTUEDataContainer* GameContext::TutorialSteps() const {
    return designerData ? designerData->ftueDataContainer.get() : nullptr;
}

const Management::Scriptable::PromoCodeList* GameContext::PromoCodes() const {
    return designerData ? designerData->promoCodeList.get() : nullptr;
}

const Management::GameNotifications::GameNotificationScriptable* GameContext::NotificationTexts()
    const {
    return designerData ? designerData->gameNotificationScriptable.get() : nullptr;
}

const Management::Audio::GameAudioScriptable* GameContext::Sounds(const std::string& fileName) const {
    return designerData ? designerData->Sounds(fileName) : nullptr;
}

// Returns a reference, which cannot be null, so the defaults stand in for a missing catalogue and
// callers need no test.
const Management::Scriptable::BoostersTypeContainer& GameContext::BoosterTuning() const {
    return designerData ? designerData->BoosterTuning()
                        : Management::Scriptable::BoostersTypeContainer::Defaults();
}

// For callers that may have no context at all. A null context gives the defaults directly, and a
// context without a catalogue reaches the same defaults through BoosterTuning().
const Management::Scriptable::BoostersTypeContainer& BoosterTuningOf(const GameContext* ctx) {
    return ctx ? ctx->BoosterTuning() : Management::Scriptable::BoostersTypeContainer::Defaults();
}

}  // namespace Arch::Core
