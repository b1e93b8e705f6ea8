// The per-frame cost of the real game with a full hospital: all sixteen clinics open with three
// doctors each and every lobby group, four reception cashiers, and a fixed number of live
// patients (a patient who goes home is replaced by a new arrival at the gate). One iteration is
// one 60 fps frame of the whole game, headless.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "persistence/MasterLoader.h"
#include "sim/hospital/PeopleSpawner.h"
#include "TightLoop.h"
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
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "persistence/ParkingUnitSaveModel.h"

namespace {

using Management::Patient::PatientBase;

class FullHospital {
  public:
    explicit FullHospital(int livePatients) : target(livePatients) {
        game.gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin =
            1;  // arrivals come from here
        game.FurnishHospital();
        retired = game.gm->Session().People().OnPatientStateChanged.Subscribe(
            [this](PatientBase*, auto s) {
                if (s == Management::Patient::PatientState::INACTIVE) ++toReplace;
            });
        toReplace = target;
        for (int i = 0; i < 60 * 60; ++i) Frame();  // a minute to settle
    }
    ~FullHospital() { game.gm->Session().People().OnPatientStateChanged.Unsubscribe(retired); }

    void Frame() {
        game.host->Step(BenchGame::kFrame);
        for (; toReplace > 0; --toReplace)
            game.gm->Session().People().SpawnPatientAtPoint(game.arrival, game.sc);
    }
    int Live() const { return game.LivePatients(); }

  private:
    BenchGame game;
    int target;
    int toReplace = 0;
    Engine::EventToken retired = 0;
};

void BM_HospitalFrame(benchmark::State& state) {
    FullHospital hospital(static_cast<int>(state.range(0)));
    for (auto _ : state) hospital.Frame();
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["live_patients"] = hospital.Live();
    state.counters["tweens"] = static_cast<double>(Engine::Tween::ActiveCount());
    state.counters["routines"] = static_cast<double>(Engine::World::Get().Routines().LiveCount());
}

BENCHMARK(BM_HospitalFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

// Not a timing: 100 frames of the full hospital in one function of their own, so an instruction
// count of the frame alone (no setting up) can be taken with
//   valgrind --tool=callgrind --toggle-collect='*HundredFrames*' build/wardly_bench \
//       --benchmark_filter='BM_HospitalFrameCounted/8000'
[[gnu::noinline]] void HundredFrames(FullHospital& hospital) {
    for (int i = 0; i < 100; ++i) hospital.Frame();
}

void BM_HospitalFrameCounted(benchmark::State& state) {
    FullHospital hospital(static_cast<int>(state.range(0)));
    for (auto _ : state) HundredFrames(hospital);
}
BENCHMARK(BM_HospitalFrameCounted)->Arg(4000)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The yardstick for BM_HospitalFrame: the same patients walking and the same doctors and
// cashiers (sixteen clinics of three, four cashiers) working, as one loop over plain arrays.
void BM_TightLoopFrame(benchmark::State& state) {
    TightLoop loop(static_cast<int>(state.range(0)), 16 * 3 + 4, 0,
                   Management::Car::CarMoverDataContainer::LoadAsset(WARDLY_SOURCE_ASSETS, "car_mover.json")
                       .value_or(Management::Car::CarMoverDataContainer{}));
    for (auto _ : state) loop.Frame(BenchGame::kFrame);
    benchmark::DoNotOptimize(loop.Checksum());
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TightLoopFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
