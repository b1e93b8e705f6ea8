#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "HospitalTestSupport.h"
#include "platform/UIText.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/PaymentDepartment.h"
#include "view/ui/UI2XTimer.h"
#include "view/ui/UiBoosterTimer.h"
#include "view/ui/UiHolder.h"

using HospitalTest::GameEventsOnly;
using Management::BoosterType;
using Management::SessionEvents;

namespace {

class GameEventsTest : public EngineTest {
  protected:
    Engine::GameObject* Object(const std::string& name, Engine::GameObject* parent = nullptr) {
        return Engine::World::Get().CreateObject(name, parent, parent ? nullptr : scene);
    }
    // A timer widget with its text at "Value" (and its chip), under a screens' holder already
    // handed `game`.
    template <class Timer>
    Timer* TimerShownIn(GameEventsOnly& game) {
        auto* holder = Object("Holder")->AddComponent<Management::UI::UiHolder>();
        holder->Initilize(&game);
        Engine::GameObject* go = Object("Timer", holder->gameObject());
        go->SetActive(false);
        Object("Chip", go)->SetActive(false);  // shown while a campaign runs
        Object("Value", go)->AddComponent<Engine::UIText>();
        auto* timer = go->AddComponent<Timer>();
        timer->LoadFields({{"refs", {{"txtTimer", "Value"}, {"chip", "Chip"}}}});
        timer->ResolveReferences();
        go->SetActive(true);
        return timer;
    }
};

// Two games in one program: what one game's session raises reaches only the doctors, cashiers,
// counters and timers of that game, however they were handed it (a doctor and a cashier are
// enabled before they are handed theirs).
TEST_F(GameEventsTest, TwoGamesInOneProgramHearOnlyTheirOwnSessionEvents) {
    struct Row {
        const char* name;
        // Puts a listener of the game in the world; what it gives tells whether it heard.
        std::function<std::function<bool()>(GameEventsOnly&)> listen;
        std::function<void(SessionEvents&)> raise;
    };
    const Row rows[] = {
        {"doctor booster",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* doctor = Object("Doctor")->AddComponent<Management::Doctor::Doctor>();
             doctor->InitStateController(&game);
             return [doctor] { return doctor->IsSpeedParticlePlaying(); };
         },
         [](SessionEvents& e) { e.OnDoctorBoosterActivated.Raise(true); }},
        {"cashier booster",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* cashier = Object("Cashier")->AddComponent<Management::Hospital::Cashier>();
             cashier->InitStateController(&game);
             return [cashier] { return cashier->IsSpeedParticlePlaying(); };
         },
         [](SessionEvents& e) { e.OnCashierBoosterActivated.Raise(true); }},
        {"campaign timer",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* timer = TimerShownIn<Management::UI::UI2XTimer>(game);
             return [timer] { return timer->ChipShown(); };
         },
         [](SessionEvents& e) { e.On2XTimerUpdate.Raise(int64_t{90}); }},
        {"booster timer",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* timer = TimerShownIn<Management::UI::UiBoosterTimer>(game);
             timer->UpdateUI(BoosterType::Doctor_Time_Booster, "");
             return [timer] { return timer->TimerText() == "00:42"; };
         },
         [](SessionEvents& e) {
             e.OnTimeBoosterUpdate.Raise(BoosterType::Doctor_Time_Booster, int64_t{42});
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameEventsOnly first, second;
        const auto firstHeard = r.listen(first);
        const auto secondHeard = r.listen(second);
        r.raise(second.gameEvents);
        EXPECT_FALSE(firstHeard());
        EXPECT_TRUE(secondHeard());
        Engine::World::Get().Reset();
        scene = Engine::World::Get().CreateScene("Test", 0);
    }
}

// A counter's lines ask the booster offer of the game the counter was loaded for.
TEST_F(GameEventsTest, ACountersFullLineOffersTheBoosterInItsOwnGameOnly) {
    GameEventsOnly first, second;
    int heardFirst = 0, heardSecond = 0;
    auto t1 = first.gameEvents.AddBooster.Subscribe([&](BoosterType) { ++heardFirst; });
    auto t2 = second.gameEvents.AddBooster.Subscribe([&](BoosterType) { ++heardSecond; });
    Engine::GameObject* root = Object("Counter");
    Engine::GameObject* places = Object("Places", root);
    Engine::GameObject* fronts = Object("Fronts", root);
    Object("P0", places);
    Object("F0", fronts);
    auto* counter = root->AddComponent<Management::Hospital::PaymentDepartment>();
    counter->cashierPosTrans = &places->transform();
    counter->patientPosTrans = &fronts->transform();
    counter->queueDistance = 1;
    counter->queueLength = 2;
    counter->Initilize(Management::Hospital::PaymentCallbackKey::CONSULTATION_CALLKBACK);
    counter->LoadDepartment(&second);
    Engine::Transform* at = counter->GrabThePosition();
    auto* cashier = at->gameObject()->AddComponent<Management::Hospital::Cashier>();
    cashier->Initilize(counter);
    counter->AddCashier(cashier, Management::Hospital::PaymentCallbackKey::CONSULTATION_CALLKBACK);
    for (int i = 0; i < 3; ++i) counter->AddToQueue(HospitalTest::MakePatient("P" + std::to_string(i)));
    EXPECT_EQ(heardFirst, 0);
    EXPECT_GT(heardSecond, 0);
    first.gameEvents.AddBooster.Unsubscribe(t1);
    second.gameEvents.AddBooster.Unsubscribe(t2);
}

}  // namespace
