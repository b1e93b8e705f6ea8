// The per-frame cost of vehicles: cars driving the real roads under the car mover, on their own
// (the roads and lot of the gameplay scene with the managers they need) and inside the full
// game with every department open and 200 live patients. One iteration is one 60 fps frame.
#include <algorithm>
#include <chrono>
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/vehicles/VehicleFleet.h"
#include "TightLoop.h"
#include "game/GameComponents.h"
#include "game/GameHost.h"
#include "game/GameManager.h"
#include "game/StateController.h"
#include "data/AdminDepartmentsScriptable.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/CarMover.h"
#include "sim/vehicles/CarSpawner.h"
#include "types/CarType.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"

namespace {

using Management::Car::CarBase;
constexpr int64_t kFrame = 16667;

// Keeps cars driving: each drives a road from a random spawn point to the lot's gate, then starts
// again from another spawn point.
class Traffic {
  public:
    Traffic(Arch::Core::StateController* sc, int cars) : sc(sc) {
        auto* gm = sc->GameManager();
        for (int i = 0; i < cars; ++i) {
            CarBase* car = gm->Session().Fleet().GetCar(sc, Management::Car::CarType::NORMAL_CAR,
                                                        nullptr, false);
            car->Initilize(sc);  // in use: the spawn loop leaves it alone
            fleet.push_back(car);
            Drive(car);
        }
    }
    int Moving() const {
        int n = 0;
        for (CarBase* c : fleet) n += c->GetCarMover()->IsMoving();
        return n;
    }
    const std::vector<CarBase*>& Fleet() const { return fleet; }

  private:
    void Drive(CarBase* car) {
        auto* spawner = sc->CarSpawner();
        const auto s = static_cast<CarBase::SpawnPoint>(
            Engine::Random::Range(0, static_cast<int>(spawner->SpawnPoints().size())));
        Engine::Transform* from = spawner->GetTransformBySpawnPoint(s);
        car->transform().SetPosition(from->position());
        car->transform().SetRotation(from->rotation());
        car->AddMovablePositions(sc->ParkingManager()->GetDirectionTowoardsParking(s, true));
        auto* mover = car->GetCarMover();
        mover->destination = nullptr;
        mover->moveTowardsIndex = 0;
        mover->StartRoutine(mover->OnUpdate([this, car] { Drive(car); }));
    }

    Arch::Core::StateController* sc;
    std::vector<CarBase*> fleet;
};

// The roads and lot of the gameplay scene with the game manager, parking manager and spawner.
class RoadsOnly {
  public:
    RoadsOnly() {
        Engine::Log::SetQuiet(true);
        Engine::Log::SetSink([](const Engine::LogLine&) {});
        Engine::World::Get().Reset();
        Engine::Random::InitState(7);
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Engine::Http::SetResponder([](const std::string&) { return false; });
        Management::RegisterGameComponents();
        Engine::Scene* scene = Engine::World::Get().CreateScene("Bench", 0);
        nlohmann::json doc;
        std::string err;
        Engine::SceneLoader::ReadJsonFile(
            Engine::Paths::AssetsDir() + "/scenes/gameplay_final_1.json", doc, &err);
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o.value("name", "");
            if (name == "StateController") {
                auto& c = o["components"][0];
                o["components"] = nlohmann::json::array({{{"type", "StateController"},
                                                          {"gameManager", c["gameManager"]},
                                                          {"parkingManager", c["parkingManager"]},
                                                          {"carSpawner", c["carSpawner"]}}});
                objects.push_back(o);
            } else if (name == "Managers") {
                nlohmann::json kids = nlohmann::json::array();
                for (auto& m : o["children"]) {
                    const std::string n = m.value("name", "");
                    if (n == "GameManager" || n == "ParkingManager" || n == "CarSpawner")
                        kids.push_back(m);
                }
                o["children"] = kids;
                objects.push_back(o);
            } else if (name == "Roads") {
                objects.push_back(o);
            }
        }
        Engine::SceneLoader::Build({{"objects", objects}}, scene, &err);
        Engine::World::Get().Step(kFrame);
        sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
        sc->ParkingManager()->LoadGameData();
    }
    ~RoadsOnly() {
        Engine::World::Get().Reset();
        Engine::Http::SetResponder(nullptr);
        Engine::Log::SetSink(nullptr);
    }
    Arch::Core::StateController* sc = nullptr;
};

void BM_VehiclesFrame(benchmark::State& state) {
    RoadsOnly world;
    Traffic traffic(world.sc, static_cast<int>(state.range(0)));
    for (int i = 0; i < 600; ++i) Engine::World::Get().Step(kFrame);
    for (auto _ : state) Engine::World::Get().Step(kFrame);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moving_cars"] = traffic.Moving();
}
BENCHMARK(BM_VehiclesFrame)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

// The real game: all sixteen clinics with three doctors and their lobbies, four cashiers, the
// whole lot bought, 200 live patients (topped up on foot at the gate) and 60 cars on the roads.
class FullHospitalWithCars {
  public:
    FullHospitalWithCars(int livePatients, int cars) : target(livePatients) {
        game.FurnishHospital();
        for (int i = 0; i < 6; ++i)
            game.sc->ParkingManager()->ParkingSlotHandler()->UnlockNewParkingSlot(false);
        traffic = std::make_unique<Traffic>(game.sc, cars);
        for (int i = 0; i < 60 * 60; ++i) Frame();  // a minute to settle
    }
    ~FullHospitalWithCars() { traffic.reset(); }
    void Frame() {
        game.host->Step(BenchGame::kFrame);
        for (int live = Live(); live < target; ++live)
            game.gm->Session().People().SpawnPatientAtPoint(game.arrival, game.sc);
    }
    int Live() const { return game.LivePatients(); }
    // Folds the exact position and rotation of every vehicle (the traffic's, then the pools')
    // and of every pooled patient into `hash`.
    void HashPoses(uint64_t& hash) const {
        auto mix = [&hash](float v) {
            hash = (hash ^ std::bit_cast<uint32_t>(v)) * 0x100000001b3ull;
        };
        auto pose = [&mix](const Engine::Component* c) {
            const Engine::Vector3 p = c->transform().position();
            const Engine::Quaternion r = c->transform().rotation();
            for (float v : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) mix(v);
        };
        for (const CarBase* c : traffic->Fleet()) pose(c);
        for (const CarBase* c : game.gm->Session().Fleet().CarPoolList()) pose(c);
        for (const CarBase* c : game.gm->Session().Fleet().BusPoolList()) pose(c);
        for (const auto* p : game.gm->Session().People().PatientPoolList()) pose(p);
    }
    int ActiveCars() const {
        int n = 0;
        for (const CarBase* c : game.gm->Session().Fleet().CarPoolList()) n += !c->IsInactive();
        return n;
    }

  private:
    BenchGame game;
    int target;
    std::unique_ptr<Traffic> traffic;
};

void BM_FullHospitalWithCarsFrame(benchmark::State& state) {
    FullHospitalWithCars game(200, static_cast<int>(state.range(0)));
    for (auto _ : state) game.Frame();
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["live_patients"] = game.Live();
    state.counters["active_cars"] = game.ActiveCars();
}
BENCHMARK(BM_FullHospitalWithCarsFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

// Not a timing: 100 frames of the game above in one function of their own, for an instruction
// count of the frame alone (no setting up):
//   valgrind --tool=callgrind --toggle-collect='*HundredFramesWithCars*' build/wardly_bench \
//       --benchmark_filter='BM_FullHospitalWithCarsFrameCounted'
[[gnu::noinline]] void HundredFramesWithCars(FullHospitalWithCars& game) {
    for (int i = 0; i < 100; ++i) game.Frame();
}

void BM_FullHospitalWithCarsFrameCounted(benchmark::State& state) {
    FullHospitalWithCars game(200, static_cast<int>(state.range(0)));
    for (auto _ : state) HundredFramesWithCars(game);
}
BENCHMARK(BM_FullHospitalWithCarsFrameCounted)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

// Not a measure: the exact poses of every vehicle and patient of the full hospital over 20,000
// frames, folded into one number shown as the label. Work on the frame must leave it as it is.
void BM_FullHospitalPoseHash(benchmark::State& state) {
    for (auto _ : state) {
        FullHospitalWithCars game(200, static_cast<int>(state.range(0)));
        uint64_t hash = 0xcbf29ce484222325ull;
        for (int i = 0; i < 20000; ++i) {
            game.Frame();
            game.HashPoses(hash);
        }
        char text[32];
        std::snprintf(text, sizeof text, "poses=%016llx", static_cast<unsigned long long>(hash));
        state.SetLabel(text);
    }
}
BENCHMARK(BM_FullHospitalPoseHash)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

// The yardstick for BM_FullHospitalWithCarsFrame: 200 walking patients, the doctors and
// cashiers working, and the cars driving, as one loop over plain arrays.
void BM_TightLoopWithCarsFrame(benchmark::State& state) {
    TightLoop loop(200, 16 * 3 + 4, static_cast<int>(state.range(0)),
                   Management::Car::CarMoverDataContainer::LoadAsset(WARDLY_SOURCE_ASSETS, "car_mover.json")
                       .value_or(Management::Car::CarMoverDataContainer{}));
    for (auto _ : state) loop.Frame(kFrame);
    benchmark::DoNotOptimize(loop.Checksum());
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TightLoopWithCarsFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

// The two above, timed in turns within one run: blocks of frames of the game and of the
// yardstick alternate, so a machine that gets busier or quieter meanwhile slows both alike and
// the ratio between them holds. Reported as counters: each one's microseconds a frame, and
// game_over_loop, the figure the frame is judged by (at most 2.5).
void BM_FullHospitalOverTightLoop(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    FullHospitalWithCars game(200, cars);
    TightLoop loop(200, 16 * 3 + 4, cars,
                   Management::Car::CarMoverDataContainer::LoadAsset(WARDLY_SOURCE_ASSETS, "car_mover.json")
                       .value_or(Management::Car::CarMoverDataContainer{}));
    constexpr int kBlock = 200;  // frames in a turn: long enough to warm each one's caches
    for (int i = 0; i < kBlock; ++i) loop.Frame(kFrame);
    using Clock = std::chrono::steady_clock;
    Clock::duration inGame{}, inLoop{};
    int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) loop.Frame(kFrame);
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) game.Frame();
        const auto t2 = Clock::now();
        inLoop += t1 - t0;
        inGame += t2 - t1;
        frames += kBlock;
    }
    benchmark::DoNotOptimize(loop.Checksum());
    const auto us = [frames](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(frames);
    };
    state.counters["game_us"] = us(inGame);
    state.counters["loop_us"] = us(inLoop);
    state.counters["game_over_loop"] = us(inGame) / std::max(1e-9, us(inLoop));
}
BENCHMARK(BM_FullHospitalOverTightLoop)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
