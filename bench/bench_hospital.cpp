// The per-frame cost of the real game with a full hospital: all sixteen clinics open with three
// doctors each and every lobby group, four reception cashiers, and a fixed number of live
// patients (a patient who goes home is replaced by a new arrival at the gate). One iteration is
// one 60 fps frame of the whole game, headless.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameHost.h"
#include "core/GameManager.h"
#include "core/StateController.h"
#include "data/AdminDepartmentsScriptable.h"
#include "hospital/Department.h"
#include "hospital/HospitalBuilding.h"
#include "hospital/HospitalManager.h"
#include "patients/PatientBase.h"
#include "platform/GameObject.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace {

using Management::Patient::PatientBase;

class FullHospital {
  public:
    explicit FullHospital(int livePatients) : target(livePatients) {
        char tmpl[] = "/tmp/wardly-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        Engine::Log::SetQuiet(true);
        Engine::Http::SetResponder([](const std::string&) { return true; });
        auto o = Management::GameHost::Options::Headless(dir, 7);
        host = std::make_unique<Management::GameHost>(o);
        host->Boot();
        while (!InPlay()) host->Step(kFrame);
        Furnish();
        retired = PatientBase::OnPatientStateChanged.Subscribe([this](PatientBase*, auto s) {
            if (s == Management::Patient::PatientState::INACTIVE) ++toReplace;
        });
        toReplace = target;
        for (int i = 0; i < 60 * 60; ++i) Frame();  // a minute to settle
    }
    ~FullHospital() {
        PatientBase::OnPatientStateChanged.Unsubscribe(retired);
        host.reset();
        Engine::Http::SetResponder(nullptr);
        std::filesystem::remove_all(dir);
    }

    void Frame() {
        host->Step(kFrame);
        for (; toReplace > 0; --toReplace) gm->SpawnPatientAtPoint(arrival, sc);
    }
    int Live() const {
        int n = 0;
        for (const PatientBase* p : gm->PatientPoolList()) n += !p->IsInactive();
        return n;
    }

    static constexpr int64_t kFrame = 16667;

  private:
    bool InPlay() {
        sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
        return sc && sc->CurrSubState() == Arch::Core::SubStates::IngameInit;
    }
    void Furnish() {
        gm = sc->GameManager();
        auto* hospital = sc->HospitalManager();
        gm->MasterLoader().ParkingUnitSaveModel().patientsPerMin = 1;  // arrivals come from here
        for (const auto& entry : sc->AdminDepartmentScriptable()->DepartmentDataList())
            if (!hospital->IsDepartmentUnlocked(entry.DepartmentType()))
                hospital->UnlockNewDepartment(entry.DepartmentType(), nullptr);
        for (auto* d : hospital->GetAllUnlockedDepartmemts()) {
            while (d->CurrStaff() < d->TotalStaffSlots()) d->HireStaff();
            for (int g = 0; g < 2; ++g) d->GetWaitingLobby().UnlockNewSeats();
        }
        for (int i = 0; i < 3; ++i) gm->SpawnCashierInConsulationDepartment(sc);
        Engine::GameObject* mark = Engine::World::Get().CreateObject("BenchArrival");
        const Engine::Vector3 gate = hospital->GetHospitalBuilding()->EntryGate()->position();
        mark->transform().SetPosition({gate.x, gate.y, gate.z - 4});
        arrival = &mark->transform();
    }

    int target;
    int toReplace = 0;
    std::string dir;
    std::unique_ptr<Management::GameHost> host;
    Arch::Core::StateController* sc = nullptr;
    Management::GameManager* gm = nullptr;
    Engine::Transform* arrival = nullptr;
    Engine::EventToken retired = 0;
};

void BM_HospitalFrame(benchmark::State& state) {
    FullHospital hospital(static_cast<int>(state.range(0)));
    for (auto _ : state) hospital.Frame();
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["live_patients"] = hospital.Live();
    state.counters["tweens"] = static_cast<double>(Engine::Tween::ActiveCount());
}

BENCHMARK(BM_HospitalFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
