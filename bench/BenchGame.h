/*
 * Boots a private copy of the game in its own temporary directory and steps it until play has
 * begun, so a benchmark can use sc and gm as soon as the constructor returns. Furnishing is a
 * separate call, which also sets arrival; until then arrival is null. The destructor takes the
 * game down and deletes its directory.
 */
#pragma once
// The real game booted headless for a benchmark, with the whole hospital furnished: every
// catalogue clinic open with all its doctors and lobby groups, four reception cashiers, and an
// arrival point just outside the gate for patients on foot.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameHost.h"
#include "sim/hospital/PeopleSpawner.h"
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
#include "platform/World.h"

class BenchGame {
public:
    // Microseconds in a 60 fps frame: 1,000,000 / 60 = 16,666.67, rounded up.
    static constexpr int64_t kFrame = 16667;

    BenchGame() {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a string
        // literal.
        char tmpl[] = "/tmp/wardly-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        Engine::Log::SetQuiet(true);
        Engine::Http::SetResponder([](const std::string&) { return true; });
        auto o = Management::GameHost::Options::Headless(dir, 7);
        o.assetsDir = WARDLY_SOURCE_ASSETS;
        host = std::make_unique<Management::GameHost>(o);
        host->Boot();
        // The lookup is repeated after every step, and the null test comes first so that
        // CurrSubState is not called before a controller exists.
        while (!(sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true)) ||
               sc->CurrSubState() != Arch::Core::SubStates::IngameInit)
            host->Step(kFrame);
        gm = sc->GameManager();
    }
    ~BenchGame() {
        // Reset by hand because members are destroyed only after this body, when the directory
        // would already be gone.
        host.reset();
        Engine::Http::SetResponder(nullptr);
        std::filesystem::remove_all(dir);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void FurnishHospital() {
        auto* hospital = sc->HospitalManager();
        for (const auto& entry : sc->AdminDepartmentScriptable()->DepartmentDataList())
            if (!hospital->IsDepartmentUnlocked(entry.DepartmentType()))
                hospital->UnlockNewDepartment(entry.DepartmentType(), nullptr);
        // Listed after the unlocking above, so the newly opened departments are staffed too.
        for (auto* d : hospital->GetAllUnlockedDepartmemts()) {
            while (d->CurrStaff() < d->TotalStaffSlots()) d->HireStaff();
            for (int g = 0; g < 2; ++g) d->GetWaitingLobby().UnlockNewSeats();
        }
        for (int i = 0; i < 3; ++i) gm->Session().People().SpawnCashierInConsulationDepartment(sc);
        Engine::GameObject* mark = Engine::World::Get().CreateObject("BenchArrival");
        const Engine::Vector3 gate = hospital->GetHospitalBuilding()->EntryGate()->position();
        // Four units down the z axis: a gate at z = 10 puts the mark at z = 6.
        mark->transform().SetPosition({gate.x, gate.y, gate.z - 4});
        arrival = &mark->transform();
    }

    // Patients on foot not yet gone home.
    int LivePatients() const {
        int n = 0;
        // The pool also holds inactive patients, so its size would overcount; each active one adds
        // 1.
        for (const auto* p : gm->Session().People().PatientPoolList()) n += !p->IsInactive();
        return n;
    }

    std::string dir;
    std::unique_ptr<Management::GameHost> host;
    Arch::Core::StateController* sc = nullptr;
    Management::GameManager* gm = nullptr;
    Engine::Transform* arrival = nullptr;
};
