#pragma once
// The roads and parking of the real gameplay scene, with the three managers they need, built
// into a fresh engine world. Patients are stood in for by a scripted stand-in that lets a car's
// driver walk back after a fixed time, the way the hospital's patients do.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "persistence/MasterLoader.h"
#include "game/GameManager.h"
#include "game/StateController.h"
#include "platform/EngineFixture.h"
#include "platform/Http.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "sim/vehicles/Bus.h"
#include "types/SessionFlags.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/CarMover.h"
#include "data/CarMoverDataContainer.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/OutsideParkingCarQueue.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/ParkingUnit.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/UndergroundParking.h"
#include "sim/vehicles/VehicleFleet.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/ports/PatientArrivals.h"
#include "data/MegaUpgradeDataContainer.h"
#include "persistence/ParkingUnitSaveModel.h"

namespace VehicleTest {

// Stands in for the patients: records every patient let out and sends drivers back to their car
// after `visitSeconds` (a driver of an underground car brings a pooled car out of the entrance,
// as the patient does).
struct PatientStandIn {
    struct Visit {
        Management::Car::CarBase* car = nullptr;  // none: on foot, or came underground
        bool underground = false;
        // Position of the transform handed to the hook, or the origin when that was null.
        Engine::Vector3 at;
        // Absolute game time in seconds, not a duration: a driver let out at 12 with a 30 second
        // visit is due at 42.
        double returnAt = 0;
        // Finished visits stay in the list with this set, so `drivers` remains a full record that
        // tests can count.
        bool done = false;
    };
    std::vector<Visit> drivers;
    std::vector<Engine::Vector3> onFoot;
    // Read when a driver is let out, so a change affects later visits and leaves those already
    // recorded alone.
    double visitSeconds = 30;
    // While false, due drivers simply wait; once it is true again, all overdue ones go back after
    // the next frame.
    bool autoReturn = true;
};

// The fleet's receiver of passengers in these tests: the stand-in's records, and the restore's
// car chance of the real game unless a test fixes it.
struct ArrivalsStandIn : Management::PatientArrivals {
    std::function<void(Management::Car::CarBase*, Engine::Transform*)> letOut;
    std::function<void(Engine::Transform*)> letOutOnFoot;
    std::optional<bool> carSpawnChance;
    Management::PatientArrivals* real = nullptr;
    void LetOut(Management::Car::CarBase* car, Engine::Transform* at) override {
        if (letOut) letOut(car, at);
    }
    void LetOutOnFoot(Engine::Transform* at) override {
        if (letOutOnFoot) letOutOnFoot(at);
    }
    bool CarSpawnChance() override {
        return carSpawnChance ? *carSpawnChance : real && real->CarSpawnChance();
    }
};

class VehicleSceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousAssets = Engine::Paths::AssetsDir();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Management::RegisterGameComponents();
        Engine::SceneLoader::ClearPrefabCache();
        Engine::Http::SetResponder([](const std::string&) { return false; });
        // The cut-down scene leaves the controller's other references unset on purpose.
        Engine::Log::SetSink([](const Engine::LogLine& line) {
            if (line.text.rfind("Game Error!! StateController '", 0) == 0) return;
            fprintf(stderr, "[%s] %s\n", line.level == Engine::LogLevel::Error ? "error" : "info",
                    line.text.c_str());
        });
        Engine::Log::SetQuiet(true);
        InstallHooks();
    }
    void TearDown() override {
        Engine::Http::SetResponder(nullptr);
        EngineTest::TearDown();
        Engine::Log::SetSink(nullptr);
        Engine::Log::SetQuiet(false);
        Engine::Paths::SetAssetsDir(previousAssets);
        Engine::SceneLoader::ClearPrefabCache();
    }

    // Builds the scene and runs its first frame (the managers' start-up).
    void BuildScene() {
        nlohmann::json doc;
        std::string err;
        ASSERT_TRUE(Engine::SceneLoader::ReadJsonFile(
            Engine::Paths::AssetsDir() + "/scenes/gameplay_final_1.json", doc, &err))
            << err;
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o.value("name", "");
            if (name == "StateController") {
                auto& c = o["components"][0];
                nlohmann::json kept = {{"type", "StateController"}};
                for (const char* k : {"gameManager", "parkingManager", "carSpawner"})
                    kept[k] = c[k];
                o["components"] = nlohmann::json::array({kept});
                objects.push_back(o);
            } else if (name == "Managers") {
                nlohmann::json kids = nlohmann::json::array();
                for (auto& m : o["children"]) {
                    const std::string mn = m.value("name", "");
                    if (mn == "GameManager" || mn == "ParkingManager" || mn == "CarSpawner")
                        kids.push_back(m);
                }
                o["children"] = kids;
                objects.push_back(o);
            } else if (name == "Roads") {
                objects.push_back(o);
            }
        }
        ASSERT_TRUE(Engine::SceneLoader::Build({{"objects", objects}}, scene, &err)) << err;
        sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
        ASSERT_NE(sc, nullptr);
        Step();  // start hooks: the managers are initialised
        gm = sc->GameManager();
        pm = sc->ParkingManager();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(pm, nullptr);
        arrivals.real = &gm->Session().People();
        gm->Session().Fleet().SetArrivals(&arrivals);
        pm->LoadGameData();
        handler = pm->ParkingSlotHandler();
        roads = pm->WaypointPathFinder();
        spawner = pm->CarSpawner();
        ASSERT_NE(handler, nullptr);
        ASSERT_NE(roads, nullptr);
        ASSERT_NE(spawner, nullptr);
    }

    // The lot as a saved game holds it, as the level-set step loads it.
    void LoadStage(int stage, int undergroundPlaces = 0) {
        auto& saved = gm->Session().MasterLoader().ParkingUnitSaveModel();
        saved.parkingRevealIndex = stage;
        saved.undergroundParkingSlots = undergroundPlaces;
        handler->LoadGameData();
    }

    void InstallHooks() {
        using namespace Management::Car;
        arrivals.letOut = [this](CarBase* car, Engine::Transform* t) {
            PatientStandIn::Visit v;
            v.underground = car->ParkingSlot() && car->ParkingSlot()->IsUndergroundParkingSlot();
            v.car = v.underground ? nullptr : car;
            v.at = t ? t->position() : Engine::Vector3{};
            v.returnAt = Engine::Time::TimeSeconds() + patients.visitSeconds;
            patients.drivers.push_back(v);
        };
        arrivals.letOutOnFoot = [this](Engine::Transform* t) {
            patients.onFoot.push_back(t ? t->position() : Engine::Vector3{});
        };
    }

    // Sends back every driver whose visit is over.
    void ReturnDrivers() {
        if (!patients.autoReturn) return;
        const double now = Engine::Time::TimeSeconds();
        for (size_t i = 0; i < patients.drivers.size(); ++i) {
            auto& v = patients.drivers[i];
            if (v.done || now < v.returnAt) continue;
            // Marked before the call, so a visit is tried once even if ReturnDriver stops early on
            // its assertion.
            v.done = true;
            ReturnDriver(v);
        }
    }

    void ReturnDriver(const PatientStandIn::Visit& v) {
        using namespace Management::Car;
        if (v.car) {
            v.car->CarReturnToExit();
            return;
        }
        if (!v.underground) return;
        auto* ug = handler->UndergroundParking();
        Management::Parking::ParkingSlot* slot = ug->ParkingSlot();
        CarBase* car =
            gm->Session().Fleet().GetCar(sc, CarType::NORMAL_CAR, &slot->transform(), false);
        ASSERT_NE(car, nullptr);
        car->Initilize(sc);
        car->SetParkingInUnderground(true);
        car->SetParkingSlot(slot);
        car->PlaceCarAtParkingSlotPosition();
        car->CarReturnToExit();
    }

    // Steps frames of `micros`, letting drivers return, for `seconds` of game time.
    void Run(double seconds, int64_t micros = kFrame,
             const std::function<void()>& everyFrame = {}) {
        // The end is fixed up front in whole microseconds and checked before each step, so the
        // last frame may overshoot: 1 second in steps of 300000 takes four frames and ends at 1.2.
        // Zero seconds steps nothing.
        const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(seconds);
        while (Engine::Time::TimeMicros() < end) {
            Engine::World::Get().Step(micros);
            ReturnDrivers();
            // Runs after the returns, so the callback sees cars whose drivers came back in this
            // frame.
            if (everyFrame) everyFrame();
        }
    }
    // Returns whether `done` held within the limit. It is first asked after one frame, so a
    // condition that is already true still costs a step.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds, int64_t micros = kFrame) {
        const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(maxSeconds);
        while (Engine::Time::TimeMicros() < end) {
            Engine::World::Get().Step(micros);
            ReturnDrivers();
            if (done()) return true;
        }
        // Covers a limit of zero, where the loop never runs. After a timeout it asks a second time
        // about the same frame, so `done` should have no side effects.
        return done();
    }

    Management::Car::CarQueueHelper* Queue() const {
        return pm->OutsideParrkingQueue()->CarQueueHelper();
    }
    std::vector<Management::Parking::ParkingSlot*> GroundSlots() const {
        std::vector<Management::Parking::ParkingSlot*> out;
        for (auto* u : handler->parkingUnitList)
            for (auto* s : u->ParkingSlots()) out.push_back(s);
        return out;
    }
    int CountInState(Management::Car::CarBase::CarState s) const {
        int n = 0;
        for (auto* c : gm->Session().Fleet().CarPoolList()) n += c->Car_State() == s;
        return n;
    }

    // Every mega upgrade adds `value` percent per level (the designer data is not read).
    void UseMegaUpgradeValue(float value) {
        using Management::Scriptable::MegaUpgradeTypes;
        megaUpgrades.megaUpgradeDataArr.clear();
        for (int t = 0; t <= static_cast<int>(MegaUpgradeTypes::PATIENTS_ON_BUS); ++t) {
            Management::Scriptable::MegaUpgradeDataContainer::MegaUpgradeData d;
            d.upgradeTypes = static_cast<MegaUpgradeTypes>(t);
            d.value = value;
            d.levelPricingArr.assign(20, 1);
            megaUpgrades.megaUpgradeDataArr.push_back(d);
        }
        gm->Session().UseMegaUpgradeData(&megaUpgrades);
    }

    ArrivalsStandIn arrivals;
    Management::Scriptable::MegaUpgradeDataContainer megaUpgrades;
    // Borrowed pointers into the built scene; nothing here deletes them.
    Arch::Core::StateController* sc = nullptr;
    Management::GameManager* gm = nullptr;
    Management::Parking::ParkingManager* pm = nullptr;
    Management::Parking::ParkingSlotHandler* handler = nullptr;
    Management::Pathfind::SpawnPointToParkingPathFinder* roads = nullptr;
    Management::Car::CarSpawner* spawner = nullptr;
    // GoogleTest creates a new fixture object for each test, so every test starts with no visits
    // and the default timing.
    PatientStandIn patients;
    std::string previousAssets;
};

}  // namespace VehicleTest
