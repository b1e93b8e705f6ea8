// The lot grows stage by stage from the parking table; the lot rebuilt at load for a saved
// stage must equal the lot built up by purchases, slot for slot.
#include <map>

#include "LotSnapshot.h"
#include "persistence/MasterLoader.h"
#include "VehicleSceneFixture.h"
#include "services/Analytics.h"
#include "sim/vehicles/ParkingCountDisplayBoard.h"
#include "sim/vehicles/ParkingTransformUpdater.h"
#include "persistence/ParkingUnitSaveModel.h"

using namespace VehicleTest;
using Engine::Vector3;
using Management::Parking::ParkingRevealIndex;
using Management::Parking::ParkingSlot;
using Management::Parking::ParkingUnit;

namespace {

// The result is keyed by object path, so a mismatch can be reported for the very object that
// differs.
std::map<std::string, std::string> Snapshot(
    Engine::Scene* scene, Management::Parking::ParkingSlotHandler* handler,
    Management::Pathfind::SpawnPointToParkingPathFinder* roads) {
    return LotSnapshot(scene, handler, roads);
}

// Each test starts with the whole scene built at its first stage: 6 places open and three building
// sites showing.
class ParkingStageTest : public VehicleSceneTest {
  protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        BuildScene();
    }
    // Throws the world away and builds it again from the same random seed. Pointers taken from the
    // old scene are dead afterwards; tests must go through the fixture's members, which BuildScene
    // fills anew.
    void Rebuild() {
        Engine::World::Get().Reset();
        Engine::Random::InitState(1234);
        scene = Engine::World::Get().CreateScene("Test", 0);
        BuildScene();
    }
    int Places() const { return handler->GetCountOfUnlockedParkingSlots(); }
    std::string Board() const {
        return pm->ParkingSlotHandler()->parkingCountDisplayBoard->txtParkingCount;
    }
};

TEST_F(ParkingStageTest, PurchasesGrowTheLotStageByStageThenByUndergroundPlaces) {
    // The event list is shared by the whole process, so events from earlier tests would spoil the
    // counts at the end.
    Management::Services::Analytics::ClearSent();
    using Stage = ParkingRevealIndex;
    // Ground places grow 6, 12, 20, then underground ones come in tens up to 60. The seventh
    // purchase repeats the sixth row because nothing is left to unlock.
    struct Step {
        int places;
        Stage stage;
        const char* shown;  // U2 U3 underground, then the three building sites
    } steps[] = {
        {12, Stage::PARKING_2, "100011"},           {20, Stage::PARKING_3, "110001"},
        {30, Stage::UNDERGROUND_PARKING, "111000"}, {40, Stage::UNDERGROUND_PARKING, "111000"},
        {50, Stage::UNDERGROUND_PARKING, "111000"}, {60, Stage::UNDERGROUND_PARKING, "111000"},
        {60, Stage::UNDERGROUND_PARKING, "111000"}};
    // One digit per object, 1 when active. "100011" after the first purchase means U2 has appeared
    // and the west site is gone, while the other two sites still stand.
    auto shown = [&] {
        std::string out;
        for (const char* p : {"U2", "U3", "Underground", "SiteWest", "SiteEast", "SiteUnderground"})
            out += scene->Find(std::string("Roads/ParkingLot/") + p)->activeSelf() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(Places(), 6);
    EXPECT_EQ(shown(), "000111");
    for (const auto& s : steps) {
        handler->UnlockNewParkingSlot(false);
        EXPECT_EQ(Places(), s.places);
        EXPECT_EQ(shown(), s.shown) << s.places;
        EXPECT_EQ(handler->CurrParkingRvealIndex(), s.stage);
        EXPECT_EQ(Board(), std::to_string(s.places));
        // Every purchase must reach the save model at once, as the lot is rebuilt from these two
        // numbers at load.
        const auto& saved = gm->Session().MasterLoader().ParkingUnitSaveModel();
        EXPECT_EQ(saved.parkingRevealIndex, static_cast<int>(s.stage));
        EXPECT_EQ(saved.undergroundParkingSlots, handler->UndergroundParking()->SlotCount());
    }
    EXPECT_EQ(Places(), pm->ParkingJson()->MaxParkingSlots());
    const auto& sent = Management::Services::Analytics::SentEvents();
    // Seven purchases send only three events: one for each of the two ground stages and one for
    // opening the underground. Adding places there, or buying at full size, sends none of these.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "PARKING_UNLOCK"), 2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "UNDERGROUND_PARKING_UNLOCK"), 1);
}

TEST_F(ParkingStageTest, TheLotRebuiltAtLoadEqualsTheLotBuiltByPurchases) {
    struct Saved {
        int stage, underground;
        std::map<std::string, std::string> lot;
    };
    // Stage, underground count and snapshot are copied out, so they outlive the Rebuild calls
    // below.
    std::vector<Saved> built;
    built.push_back({0, 0, Snapshot(scene, handler, roads)});
    // Six purchases take the lot from 6 places to its full 60, giving seven states with the
    // untouched one.
    for (int i = 0; i < 6; ++i) {
        handler->UnlockNewParkingSlot(false);
        const auto& saved = gm->Session().MasterLoader().ParkingUnitSaveModel();
        built.push_back({saved.parkingRevealIndex, saved.undergroundParkingSlots,
                         Snapshot(scene, handler, roads)});
    }
    for (const auto& b : built) {
        // Each state is loaded into a fresh scene, so nothing left by the previous load can hide a
        // missing step.
        Rebuild();
        LoadStage(b.stage, b.underground);
        const auto loaded = Snapshot(scene, handler, roads);
        for (const auto& [path, what] : b.lot) {
            auto it = loaded.find(path);
            ASSERT_NE(it, loaded.end()) << path;
            EXPECT_EQ(it->second, what)
                << "stage " << b.stage << " +" << b.underground << ": " << path;
        }
        // The loop finds objects that are missing or different after loading; equal sizes then
        // rule out extra ones.
        EXPECT_EQ(loaded.size(), b.lot.size());
    }
}

TEST_F(ParkingStageTest, APurchaseAtFullSizeChangesNothingButStillPlacesTheGates) {
    for (int i = 0; i < 6; ++i) handler->UnlockNewParkingSlot(false);
    // Taken before the gate is moved, so the comparison below is against the proper full-size lot.
    const auto before = Snapshot(scene, handler, roads);
    roads->entryGate->SetPosition({0, 0, -21});  // knocked out of place
    int entryEvents = 0;
    // The handler holds a reference to a local counter, so it has to be unsubscribed before the
    // test returns.
    auto token = roads->OnEntryGatePositionUpdated.Subscribe([&](Vector3, Vector3) { ++entryEvents; });
    EXPECT_FALSE(handler->UnlockGroundedParking());
    handler->UnlockNewParkingSlot(false);
    EXPECT_EQ(Snapshot(scene, handler, roads), before);
    EXPECT_EQ(entryEvents, 1);
    roads->OnEntryGatePositionUpdated.Unsubscribe(token);
}

TEST_F(ParkingStageTest, UndergroundPlacesGrowByTenUpToTheTablesMaximum) {
    // A changed copy of the table is handed back, since edits to the copy alone would not reach
    // the lot.
    auto json = *pm->ParkingJson();
    json.UnlockParkingPerUpgrade = 20;
    json.MaxUndergroundParkingSlots = 45;
    pm->SetParkingJson(json);
    for (int i = 0; i < 3; ++i) handler->UnlockNewParkingSlot(false);
    auto* ug = handler->UndergroundParking();
    std::vector<int> places{ug->SlotCount()};
    for (int i = 0; i < 4; ++i) {
        handler->UnlockNewParkingSlot(false);
        places.push_back(ug->SlotCount());
    }
    // The first three purchases open two ground stages and then the underground with 20 places.
    // Later ones add 10 each, not the table's 20, and the step from 40 is cut to 45 instead of 50.
    EXPECT_EQ(places, (std::vector<int>{20, 30, 40, 45, 45}));
    EXPECT_TRUE(ug->IsMaxSlotsUnlocked());
}

TEST_F(ParkingStageTest, AHiddenUnitIsNeverChosenButItsFreeSlotsCount) {
    ParkingUnit* hidden = handler->parkingUnitList[1];
    ASSERT_FALSE(hidden->gameObject()->activeInHierarchy());
    // Unlocked while its unit is hidden, so these two slots are free but cannot be handed out.
    hidden->UnlockParkingSlots(2);
    // Asked many times so that one lucky answer from the visible unit is not enough to pass.
    for (int i = 0; i < 50; ++i) {
        ParkingSlot* s = handler->GetParkingSlot();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Unit(), handler->parkingUnitList[0]);
    }
    for (auto* s : handler->parkingUnitList[0]->ParkingSlots())
        s->SetCarBase(reinterpret_cast<Management::Car::CarBase*>(1));
    // The two answers differ on purpose: hidden free slots count as room, yet none can be given. A
    // caller must still handle null from GetParkingSlot after a true here.
    EXPECT_TRUE(handler->IsParkingSlotEmpty());
    EXPECT_EQ(handler->GetParkingSlot(), nullptr);
    for (auto* s : handler->parkingUnitList[0]->ParkingSlots()) s->SetCarBase(nullptr);
}

TEST_F(ParkingStageTest, BadSavedParkingIsReportedAndTheLotKeepsItsSceneShape) {
    Engine::LogCapture log;
    const auto before = Snapshot(scene, handler, roads);
    LoadStage(7);
    EXPECT_TRUE(Engine::Log::Contains("Game Error!! Saved parking stage 7 is not a parking stage"));
    EXPECT_EQ(Snapshot(scene, handler, roads), before);
    // A valid stage with a negative underground count is not rejected whole: the stage is applied
    // with its 20 ground places, and the underground count stays 0.
    LoadStage(3, -5);
    EXPECT_TRUE(Engine::Log::Contains("Game Error!! Saved underground places -5 are negative"));
    EXPECT_EQ(handler->UndergroundParking()->SlotCount(), 0);
    EXPECT_EQ(Places(), 20);
}

TEST_F(ParkingStageTest, ABoardShowsUnlockedPlacesLessParkedCars) {
    // Keeps the driver from coming back, so the car stays parked while the board is read.
    patients.autoReturn = false;
    gm->Session().Fleet().SpawnCar(sc, false);
    handler->UpdateParkingSlotDisplayCount();
    EXPECT_EQ(Board(), "6");  // the car is still driving
    ASSERT_TRUE(RunUntil(
        [&] { return CountInState(Management::Car::CarBase::CarState::SPAWN_PATIENT) == 1; }, 30));
    // No explicit update is called this time: parking itself must refresh the board, from 6 to 5.
    EXPECT_EQ(Board(), "5");
}

// A unit built by hand: the first half of its slots use the left lane point.
TEST(ParkingUnitLanes, SevenSlotsSplitThreeLeftFourRight) {
    // There is no fixture here, so the test clears the shared world itself, before and after.
    Engine::World::Get().Reset();
    Engine::World::Get().CreateScene("Lanes", 0);
    auto* unitGo = Engine::World::Get().CreateObject("Unit");
    auto* left = Engine::World::Get().CreateObject("Left", unitGo);
    left->transform().localPosition = {-2, 0, 0};
    auto* right = Engine::World::Get().CreateObject("Right", unitGo);
    right->transform().localPosition = {2, 0, 0};
    for (int i = 0; i < 7; ++i) {
        auto* s = Engine::World::Get().CreateObject("Slot", unitGo);
        // Each slot's z equals its index, so the checks below can tell the slots apart by
        // position. Seven halved and rounded down puts three on the left.
        s->transform().localPosition = {i < 3 ? -3.5f : 3.5f, 0, float(i)};
        s->AddComponent<ParkingSlot>();
    }
    auto* unit = unitGo->AddComponent<ParkingUnit>();
    unit->lhsSlotEntryPoint = &left->transform();
    unit->rhsSlotEntryPoint = &right->transform();
    // The slots and both lane points must be in place before this call.
    unit->Initilize();
    ASSERT_EQ(unit->ParkingSlots().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const Vector3 e = unit->GetSlotEntryOffsetPosition(unit->ParkingSlots()[i]);
        // The entry point takes its x from the lane and its z from the slot.
        EXPECT_EQ(e.x, i < 3 ? -2.f : 2.f) << i;
        EXPECT_EQ(e.z, float(i));
    }
    unit->UnlockParkingSlots(2);
    // 2 and 10 ask for more than the unit has, so the count stops at 7.
    unit->UnlockParkingSlots(10);
    EXPECT_EQ(unit->GetCountOfUnlocledSlots(), 7);
    // Approach: the lane point level with the gate, then level with the slot, then the slot.
    auto path =
        unit->ParkingSlots()[5]->GetDirectionPointTowardsThisSlot({9, 0, -10}, {0, 0.5f, 0}, false);
    ASSERT_EQ(path.size(), 3u);
    // x comes from the right lane, z from the gate and height from the car; the gate's own x of 9
    // is not used. The last point is the slot's exact position, with its own height of 0.
    EXPECT_EQ(path[0], Vector3(2, 0.5f, -10));
    EXPECT_EQ(path[1], Vector3(2, 0.5f, 5));
    EXPECT_EQ(path[2], Vector3(3.5f, 0, 5));
    auto back = unit->ParkingSlots()[1]->ReverseingPositionToGetOut(3);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], Vector3(-2, 0, 1));
    // The second point lies the given 3 units further along the lane: z 1 becomes 4.
    EXPECT_EQ(back[1], Vector3(-2, 0, 4));
    Engine::World::Get().Reset();
}

}  // namespace
