// What the missions cost while playing: the HUD's mission button refreshed (once per mission
// event, and per payment while an earning mission is current), the progress of each kind of
// mission, and a counted event, which writes the counters' file at once.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "data/MissionsScriptable.h"
#include "sim/progression/MissionsManager.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"

namespace {

using Management::MissionEnum;
using Management::Scriptable::MissionsScriptable;

// One mission of the given kind as the whole list, current.
struct MissionGame {
    explicit MissionGame(const char* target, const char* department, const char* enumName) {
        list = MissionsScriptable::FromJson(std::string(R"({"mission_list": [{"mission_id": "m",
            "mission_target": ")") + target + R"(", "target_department": ")" + department +
            R"(", "mission_target_value": "1000000", "earn_amount": "1e30", "reward": 1,
            "reward_type": "Gems", "mission_enum": ")" + enumName + R"("}]})");
        missions = game.sc->MissionManager();
        missions->UseMissions(&*list);
        missions->LoadMissionData();
    }
    BenchGame game;
    std::optional<MissionsScriptable> list;
    Management::MissionsManager* missions = nullptr;
};

void BM_MissionProgress(benchmark::State& state) {
    static const char* kinds[][3] = {{"UPGRADE", "ENT", "ENT_Checklist"},
                                     {"BUILD", "DENTIST", "Dentist_duet"},
                                     {"ATTEND_PATIENTS", "ENT", "Very_healthy_patients"},
                                     {"PARKING_UPGRADE", "", "Get_set_go"},
                                     {"EARN", "", "Cash_please"}};
    const auto& k = kinds[state.range(0)];
    MissionGame g(k[0], k[1], k[2]);
    state.SetLabel(k[0]);
    for (auto _ : state) benchmark::DoNotOptimize(g.missions->GetCurrentMissionProgress());
}
BENCHMARK(BM_MissionProgress)->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

void BM_MissionIconRefresh(benchmark::State& state) {
    MissionGame g("UPGRADE", "ENT", "ENT_Checklist");
    auto* hud = g.game.sc->UiHolder()->GetUI<Management::UI::UiHUD>(Management::UI::UiType::HUD);
    for (auto _ : state) hud->UpdateMissionIcon();
}
BENCHMARK(BM_MissionIconRefresh)->Unit(benchmark::kNanosecond);

void BM_MissionCountedEvent(benchmark::State& state) {
    MissionGame g("ATTEND_PATIENTS", "ENT", "Very_healthy_patients");
    for (auto _ : state) g.missions->EvaluateMission(MissionEnum::Very_healthy_patients);
}
BENCHMARK(BM_MissionCountedEvent)->Unit(benchmark::kMicrosecond);

void BM_MissionEventNotCurrent(benchmark::State& state) {
    MissionGame g("ATTEND_PATIENTS", "ENT", "Very_healthy_patients");
    for (auto _ : state) g.missions->EvaluateMission(MissionEnum::Dental_pain);
}
BENCHMARK(BM_MissionEventNotCurrent)->Unit(benchmark::kNanosecond);

}  // namespace
