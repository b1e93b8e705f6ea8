/*
 * Checks that two game sessions alive in one program keep their events apart. The first test walks
 * a table of listener kinds: for each row it builds one listener per game, raises the event in the
 * second game and asks a probe on each side whether it heard. The second test drives a payment
 * counter loaded for one game until its line is full, and counts the booster offers in both games.
 * Listeners and subscriptions must be in place before the event, since the checks read only what
 * it left behind.
 */
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "HospitalTestSupport.h"
#include "platform/UIText.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/PaymentDepartmentQueueHelper.h"
#include "sim/ports/AddQueueResult.h"
#include "types/PaymentCallbackKey.h"
#include "sim/vehicles/Car.h"
#include "sim/vehicles/CarMover.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "view/ui/UI2XTimer.h"
#include "view/ui/UiBoosterTimer.h"
#include "view/ui/UiHolder.h"

using HospitalTest::GameEventsOnly;
using Management::BoosterType;
using Management::SessionEvents;

namespace {

class GameEventsTest : public EngineTest {
  protected:
    // Passes either the parent or the scene, not both: with a parent the object hangs under it and
    // the scene argument is null, without one it goes into the fixture's current scene.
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
        // Kept inactive while its children are made and its references resolved, then switched on
        // last, so the timer first becomes active with its text, its chip and a holder that
        // already has the game.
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

// Two games in one program: what one game raises reaches only the doctors, cashiers, timers and
// cars of that game, however they were handed it (a doctor, a cashier and a car are enabled
// before they are handed theirs).
TEST_F(GameEventsTest, TwoGamesInOneProgramHearOnlyTheirOwnSessionEvents) {
    // One kind of listener. The probe that listen returns keeps a raw pointer to the object just
    // made, so it is good only while that object is in the world.
    struct Row {
        const char* name;
        // Puts a listener of the game in the world; what it gives tells whether it heard.
        std::function<std::function<bool()>(GameEventsOnly&)> listen;
        std::function<void(GameEventsOnly&)> raise;
    };
    const Row rows[] = {
        {"doctor booster",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* doctor = Object("Doctor")->AddComponent<Management::Doctor::Doctor>();
             doctor->InitStateController(&game);
             return [doctor] { return doctor->IsSpeedParticlePlaying(); };
         },
         [](GameEventsOnly& g) { g.gameEvents.OnDoctorBoosterActivated.Raise(true); }},
        {"cashier booster",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* cashier = Object("Cashier")->AddComponent<Management::Hospital::Cashier>();
             cashier->InitStateController(&game);
             return [cashier] { return cashier->IsSpeedParticlePlaying(); };
         },
         [](GameEventsOnly& g) { g.gameEvents.OnCashierBoosterActivated.Raise(true); }},
        {"campaign timer",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* timer = TimerShownIn<Management::UI::UI2XTimer>(game);
             return [timer] { return timer->ChipShown(); };
         },
         [](GameEventsOnly& g) { g.gameEvents.On2XTimerUpdate.Raise(int64_t{90}); }},
        {"booster timer",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* timer = TimerShownIn<Management::UI::UiBoosterTimer>(game);
             timer->UpdateUI(BoosterType::Doctor_Time_Booster, "");
             // The raise carries 42 seconds, which is 0 minutes and 42 seconds, hence 00:42. It
             // names the same booster type that UpdateUI was given.
             return [timer] { return timer->TimerText() == "00:42"; };
         },
         [](GameEventsOnly& g) {
             g.gameEvents.OnTimeBoosterUpdate.Raise(BoosterType::Doctor_Time_Booster, int64_t{42});
         }},
        {"entry gate move",
         [&](GameEventsOnly& game) -> std::function<bool()> {
             auto* lot = Object("Lot")->AddComponent<Management::Parking::ParkingManager>();
             lot->waypointPathFinder =
                 Object("Roads")->AddComponent<Management::Pathfind::SpawnPointToParkingPathFinder>();
             // The raise below reaches the path finder through the game's ParkingManager, so the
             // game has to hold this lot.
             game.UseLot(lot);
             Engine::GameObject* go = Object("Car");
             go->AddComponent<Management::Car::CarMover>();
             auto* car = go->AddComponent<Management::Car::Car>();
             // The car starts exactly on the first vector of the raise. Hearing the event takes it
             // to the second, so x goes from 3 to 10; a car that heard nothing stays at 3.
             go->transform().localPosition = {3, 0, -21};
             car->PlugInStateController(&game);
             return [go] { return go->transform().position().x == 10; };
         },
         [](GameEventsOnly& g) {
             g.ParkingManager()->WaypointPathFinder()->OnEntryGatePositionUpdated.Raise(
                 Engine::Vector3{3, 0, -21}, Engine::Vector3{10, 0, -21});
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameEventsOnly first, second;
        const auto firstHeard = r.listen(first);
        const auto secondHeard = r.listen(second);
        // Only the second game raises. An event shared between the games would reach the first
        // listener too and fail the next check.
        r.raise(second);
        EXPECT_FALSE(firstHeard());
        EXPECT_TRUE(secondHeard());
        // Done while both games are still alive, as they are locals of this loop body. The scene
        // is made again because Object puts its parentless objects in it.
        Engine::World::Get().Reset();
        scene = Engine::World::Get().CreateScene("Test", 0);
    }
}

// A counter's lines ask the booster offer of the game the counter was loaded for.
TEST_F(GameEventsTest, ACountersFullLineOffersTheBoosterInItsOwnGameOnly) {
    GameEventsOnly first, second;
    int heardFirst = 0, heardSecond = 0;
    // Both handlers capture local counters by reference, so the tokens are kept and the handlers
    // taken off before the test ends.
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
    // Three patients are added further down to a counter with one cashier, one more than this
    // length, so the line runs full.
    counter->queueLength = 2;
    counter->Initilize(Management::Hospital::PaymentCallbackKey::CONSULTATION_CALLKBACK);
    counter->LoadDepartment(&second);
    Engine::Transform* at = counter->GrabThePosition();
    auto* cashier = at->gameObject()->AddComponent<Management::Hospital::Cashier>();
    cashier->Initilize(counter);
    counter->AddCashier(cashier, Management::Hospital::PaymentCallbackKey::CONSULTATION_CALLKBACK);
    for (int i = 0; i < 3; ++i) counter->AddToQueue(HospitalTest::MakePatient("P" + std::to_string(i)));
    EXPECT_EQ(heardFirst, 0);
    // More than zero rather than an exact number, so the test does not fix how many of the three
    // adds make an offer.
    EXPECT_GT(heardSecond, 0);
    first.gameEvents.AddBooster.Unsubscribe(t1);
    second.gameEvents.AddBooster.Unsubscribe(t2);
}

}  // namespace
