/*
 * Gives the hospital tests their common ground: asset text as a string, patients made by hand, a
 * context that only carries events, and a clinic ready for use. ClinicTest's SetUp instantiates
 * the room, then types its department, gives it upgrade data, loads it and activates it, in that
 * order. Tests then seat doctors through Hire and pass patients from MakePatient to the
 * department.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "data/DepartmentUpgrades.h"
#include "data/JsonReader.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/patients/HumanPatient.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/SessionEvents.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace HospitalTest {

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// in whatever parses the text.
inline std::string ReadAsset(const std::string& relative) {
    std::ifstream in(Engine::Paths::AssetsDir() + "/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline Management::Patient::HumanPatient* MakePatient(const std::string& name,
                                                      const Engine::Vector3& at = {}) {
    Engine::GameObject* go = Engine::World::Get().CreateObject(name);
    go->transform().SetPosition(at);
    return go->AddComponent<Management::Patient::HumanPatient>();
}

// A context that is no game in play but carries a game's events (and, when given, its parking
// lot): a department or line handed it asks its booster offers there.
class GameEventsOnly : public Arch::Core::GameContext {
  public:
    // The pointer refers to a member of this same object, so the context has to outlive the
    // departments it is handed to.
    GameEventsOnly() { events = &gameEvents; }
    void RequestSave(bool) override {}
    void UseLot(Management::Parking::ParkingManager* lot) { parkingManager = lot; }
    Management::SessionEvents gameEvents;
};

}  // namespace HospitalTest

// One clinic built from the scene's ClinicRoom prefab, with no game around it: tests hire
// doctors and place patients by hand.
class ClinicTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Tween::KillAll();
        // The assets directory has to be set before the prefab is instantiated and before
        // ReadAsset builds its path.
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Management::RegisterGameComponents();
        Engine::SceneLoader::ClearPrefabCache();
        room = Engine::SceneLoader::InstantiatePrefab("ClinicRoom", nullptr, scene);
        ASSERT_NE(room, nullptr);
        dept = room->Find("Department")->GetComponent<Management::Hospital::Department>();
        ASSERT_NE(dept, nullptr);
        dept->departmentType = Management::Hospital::DepartmentType::ENT;
        dept->SetDepartmentUpgradeJson(
            Arch::Json::JsonReader::LoadJson<Management::Hospital::Json::DepartmentUpgrades>(
                HospitalTest::ReadAsset("data/departments/ENT.json")));
        dept->LoadDepartment(nullptr);
        dept->gameObject()->SetActive(true);  // first activation builds the seat data
    }
    // Tweens are killed before the base teardown so that none runs on into the next test.
    void TearDown() override {
        Engine::Tween::KillAll();
        EngineTest::TearDown();
    }

    // Gives null when the department has no doctor position to hand out. Otherwise the doctor
    // becomes a child of that position and is initialised before the department takes it in.
    Management::Doctor::Doctor* Hire() {
        Engine::Transform* at = dept->GrabTheDoctorPosition();
        if (!at) return nullptr;
        Engine::GameObject* go = Engine::World::Get().CreateObject("Doctor", at->gameObject());
        auto* doctor = go->AddComponent<Management::Doctor::Doctor>();
        doctor->Initilize(dept, Management::Doctor::DoctorType::ENT);
        dept->AddDoctor(doctor);
        return doctor;
    }

    Engine::GameObject* room = nullptr;
    Management::Hospital::Department* dept = nullptr;
};
