// The hospital inside the real game: a fresh start, a full clinic, the pharmacy's coin, the
// restore of a saved hospital.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "e2e/GameBootFixture.h"
#include "services/GameNotificationHandler.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "data/GameLoadProbability.h"
#include "sim/ports/PatientArrivals.h"
#include "sim/vehicles/VehicleFleet.h"
#include "data/DepartmentsDataForUI.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/UndergroundParking.h"
#include "view/presentation/ParticleEffect.h"
#include "view/presentation/VFXController.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "sim/hospital/patients/PatientBase.h"
#include "view/input/TapCollider.h"
#include <cmath>
#include "platform/GameObject.h"
#include "sim/vehicles/InHospitalPathFinder.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "types/NotificationType.h"

using Management::SaveLoad::ScoreSetUp;

using Arch::Core::SubStates;
using Management::Hospital::Department;
using Management::Hospital::DepartmentType;
using Management::Patient::PatientBase;
using Management::Patient::PatientState;
using Notification = Management::GameNotifications::NotificationType;

namespace {

// Shared base for the tests that boot the whole game. A test may set configure to shape the save,
// then calls StartGame, which fills hospital; Dept and Violations read through that pointer and
// must not be used before it.
class HospitalGameTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        // Set after the base SetUp and before any Boot, so the game loads the source assets. A
        // test that wants other data sets the directory again before it starts the game.
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    }
    // Boots the game and waits until play has begun. With returning set, a save is written first,
    // since it has to be on disk when Boot runs; otherwise configure is not called at all. The
    // function returns void because the ASSERT macros need that.
    void StartGame(bool returning = false) {
        if (returning) {
            // Game with two arguments gives a save record to fill in, while Game() without any
            // gives the running game.
            auto ml = Game(3, 0);
            ScoreSetUp::SetTotalIncome(ml.PlayerScoreModel(), LargeNumber(500));
            // Runs after the income is set and before the save is written, so a test can override
            // that income as well as add to the record.
            configure(ml);
            WriteLocal(ml);
        }
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
        hospital = Controller()->HospitalManager();
        ASSERT_NE(hospital, nullptr);
        ASSERT_NE(hospital->GetHospitalBuilding(), nullptr);
    }
    Department* Dept(DepartmentType t) const {
        return hospital->GetHospitalBuilding()->GetDepartment(t);
    }
    // Checks the hospital against the session's wallet and people together. An empty list means
    // that nothing was found broken; otherwise each entry is a text that can be printed with a
    // failure.
    std::vector<std::string> Violations() const {
        return Management::Hospital::HospitalInvariants::Check(*hospital, Game()->Session().Wallet(), Game()->Session().People());
    }
    // SpawnNewPatient takes a transform rather than a position, so each call makes a marker object
    // at the wanted point and leaves it in the world. The patient may be a reused one from the
    // pool.
    PatientBase* SpawnAt(const Engine::Vector3& at) {
        Engine::GameObject* mark = Engine::World::Get().CreateObject("SpawnMark");
        mark->transform().SetPosition(at);
        return Game()->Session().People().SpawnNewPatient(nullptr, &mark->transform(),
                                                          Controller());
    }

    // Does nothing unless a test replaces it, which must happen before StartGame(true) writes the
    // save.
    std::function<void(Management::SaveLoad::MasterLoader&)> configure = [](auto&) {};
    Management::Hospital::HospitalManager* hospital = nullptr;
};

TEST_F(HospitalGameTest, AFreshGameOpensWithEntAndOneCashierAtEachCounter) {
    StartGame();
    // The list holds ENT alone, although reception and pharmacy have a cashier each: the two
    // counters are not counted among the unlocked departments.
    const auto open = hospital->GetAllUnlockedDepartmemts();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->departmentType, DepartmentType::ENT);
    EXPECT_EQ(open[0]->CurrStaff(), 1);
    EXPECT_EQ(open[0]->Income(), LargeNumber(10));  // base income x the first step's x1
    auto* building = hospital->GetHospitalBuilding();
    EXPECT_EQ(building->ConsultationDepartments()->CurrStaff(), 1);
    EXPECT_EQ(building->PharmacyDepartments()->CurrStaff(), 1);
    // The running game's own record, which must already hold ENT and both counters although no
    // save was written before this start.
    auto& saved = Game()->Session().MasterLoader().HospitalDepartmentSaveModel();
    for (auto t :
         {DepartmentType::ENT, DepartmentType::PHARMASY, DepartmentType::CONSULTATION_FEES})
        EXPECT_TRUE(saved.ContainsKey(t)) << Engine::EnumName(t);
    EXPECT_EQ(hospital->CalculateConsultationFees(), LargeNumber(5));  // 10 x 1 x 50 %
    EXPECT_TRUE(Violations().empty());
}

TEST_F(HospitalGameTest, WithEntFullTheNextPatientStandsInItsRectangleThenLeavesAngry) {
    StartGame();
    Department* ent = Dept(DepartmentType::ENT);
    const Engine::Vector3 point =
        hospital->GetHospitalBuilding()->InHospitalPathFinder()->GetDepartmentPointPosition(
            DepartmentType::ENT);
    // One place (one doctor), the chair and four lobby seats: the seventh finds no room.
    std::vector<PatientBase*> patients;
    // Six fit, so the patients at index 6 and 7 are both refused. The second refusal matters for
    // the notice count below: with only one there would be no duplicate to rule out.
    for (int i = 0; i < 8; ++i) {
        PatientBase* p = SpawnAt(point);
        ASSERT_NE(p, nullptr);
        p->ChangeState(PatientState::GOING_TOWARDS_DOCTOR);
        patients.push_back(p);
    }
    PatientBase* seventh = patients[6];
    Engine::Vector3 stoodAt;
    // The position is taken anew at each check, so stoodAt ends up as the place where the patient
    // was standing still and confused, not a point on the way there.
    ASSERT_TRUE(RunUntil(
        [&] {
            stoodAt = seventh->transform().position();
            return !seventh->IsWalking() &&
                   seventh->GetMoodState() == PatientBase::MoodState::CONFUSED;
        },
        10));
    // The rectangle's corners are offsets from the department's position, so the anchor is added
    // before comparing. Only x and z are checked; height plays no part.
    const Engine::Vector3 anchor = ent->transform().position();
    const auto& area = ent->Inspection();
    EXPECT_GE(stoodAt.x, anchor.x + area.startPoint.x);
    EXPECT_LE(stoodAt.x, anchor.x + area.endPoint.x);
    EXPECT_GE(stoodAt.z, anchor.z + area.startPoint.z);
    EXPECT_LE(stoodAt.z, anchor.z + area.endPoint.z);
    EXPECT_EQ(seventh->GetPatientState(), PatientState::GOING_TOWARDS_DOCTOR);
    // Just before this the patient was still heading for the doctor, and after 2.1 more seconds it
    // must have given up, so the confused wait has to end within that span.
    RunSeconds(2.1);
    EXPECT_EQ(seventh->GetPatientState(), PatientState::GO_BACK_HOME);
    EXPECT_EQ(seventh->GetMoodState(), PatientBase::MoodState::ANGRY);
    auto* notes = Game()->Session().GetGameNotificationHandler();
    ASSERT_TRUE(notes->Has(DepartmentType::ENT, Notification::DEPARTMENT_UPGRADE_NEEDED));
    const auto& list = notes->NotificationDictonary()->at(DepartmentType::ENT);
    // Two patients were refused, yet the notice stands in the list once: a repeat of a notice
    // already there is not added.
    EXPECT_EQ(std::count(list.begin(), list.end(), Notification::DEPARTMENT_UPGRADE_NEEDED), 1);
    EXPECT_EQ(ent->PatientsInTreatmentPlaces(), 1);
    // The chair and the four lobby seats make 5; with the one in treatment that is 6 of the 8
    // sent. The two refused patients must not be counted as waiting.
    EXPECT_EQ(ent->WaitingCount(), 5);
    EXPECT_TRUE(Violations().empty());
}

TEST_F(HospitalGameTest, WithTheReceptionLineFullPatientsAreTurnedAwayAtTheGate) {
    StartGame();
    auto* reception = hospital->GetHospitalBuilding()->ConsultationDepartments();
    const Engine::Vector3 gate = hospital->GetHospitalBuilding()->EntryGate()->position();
    std::vector<PatientBase*> turnedAway;
    // Ten places and thirteen patients leave at least three without one. Car patients already in
    // line take places too and raise that number, which is why the check below asks for three or
    // more.
    for (int i = 0; i < 13; ++i) {
        PatientBase* p = SpawnAt(gate);
        p->ChangeState(PatientState::PAY_CONSULATION_FEES);
        // No frame runs in this loop, so the refusal is decided inside ChangeState: a patient
        // asked to pay comes out of the same call in INSPECTION_AREA when the line is full.
        if (p->GetPatientState() == PatientState::INSPECTION_AREA) turnedAway.push_back(p);
    }
    // One cashier, ten places (less any car patients already in line).
    EXPECT_EQ(reception->GetQueueCount(), 10);
    ASSERT_GE(turnedAway.size(), 3u);
    auto* notes = Game()->Session().GetGameNotificationHandler();
    const auto& list = notes->NotificationDictonary()->at(DepartmentType::CONSULTATION_FEES);
    // At least three patients were refused, but the queue notice is listed a single time.
    EXPECT_EQ(std::count(list.begin(), list.end(), Notification::CONSULTATION_QUEUE_FULL), 1);
    RunSeconds(6);
    for (PatientBase* p : turnedAway) {
        EXPECT_EQ(p->GetPatientState(), PatientState::GO_BACK_HOME);
        EXPECT_EQ(p->GetMoodState(), PatientBase::MoodState::ANGRY);
    }
    EXPECT_TRUE(Violations().empty());
}

TEST_F(HospitalGameTest, APatientFreeInThePoolIsReusedBeforeANewOneIsMade) {
    StartGame();
    PatientBase* p = SpawnAt({0, 0, -5});
    ASSERT_NE(p, nullptr);
    // Read while the patient is in use, so the count includes it. Going inactive switches its
    // object off but leaves it in the pool, and the size must be the same after the reuse.
    const size_t pool = Game()->Session().People().PatientPoolList().size();
    p->ChangeState(PatientState::INACTIVE);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // The same pointer has to come back. The first spawn would have taken any patient already
    // free, and no frame has run since, so this one is the only candidate.
    EXPECT_EQ(SpawnAt({0, 0, -5}), p);
    EXPECT_EQ(Game()->Session().People().PatientPoolList().size(), pool);
    EXPECT_TRUE(p->gameObject()->activeSelf());
}

// Free patients are handed out in pool order, whatever order they were freed in, across a pool
// bigger than a few dozen; with none free a new one joins the pool.
TEST_F(HospitalGameTest, FreePatientsAreReusedInPoolOrder) {
    StartGame();
    std::vector<PatientBase*> mine;
    for (int i = 0; i < 70; ++i) mine.push_back(SpawnAt({0, 0, -5}));
    // The last patient made is also the last in the pool, so it was appended rather than reused.
    // That shows no older free patient is left to upset the order checked below.
    ASSERT_EQ(mine.back(), Game()->Session().People().PatientPoolList().back());
    // Turns a patient into its index in the pool, so a failed comparison prints two positions
    // instead of two addresses.
    const auto place = [&](PatientBase* p) {
        const auto& pool = Game()->Session().People().PatientPoolList();
        return std::find(pool.begin(), pool.end(), p) - pool.begin();
    };
    const size_t pool = Game()->Session().People().PatientPoolList().size();
    // Freed in the order 66, 3, 65 but expected back as 3, 65, 66, which tells pool order apart
    // from both first freed and last freed.
    for (int i : {66, 3, 65}) mine[i]->ChangeState(PatientState::INACTIVE);
    for (int i : {3, 65, 66}) {
        // Only a look at the next free patient: the SpawnAt below must return the same one, which
        // it could not if this call had already taken it out of the free ones.
        PatientBase* next = Game()->Session().People().GetPatientFromPool();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(place(next), place(mine[i]));
        EXPECT_EQ(SpawnAt({0, 0, -5}), mine[i]);
    }
    EXPECT_EQ(Game()->Session().People().PatientPoolList().size(), pool);
    ASSERT_EQ(Game()->Session().People().GetPatientFromPool(),
              nullptr);  // no frame ran: nobody else went home
    // With the three freed patients in use again none is free, so this spawn has to make one and
    // the pool grows by exactly one.
    SpawnAt({0, 0, -5});
    EXPECT_EQ(Game()->Session().People().PatientPoolList().size(), pool + 1);
}

// Starts a fresh game for each test and keeps its pharmacy, so the coin begins to fill during
// SetUp and a test's waits come on top of the time already run there.
class PharmacyCoinTest : public HospitalGameTest {
  protected:
    void SetUp() override {
        HospitalGameTest::SetUp();
        StartGame();
        // The building hands the pharmacy out as a more general type, and the coin's methods need
        // the real one. The cast gives null if the object is something else, and the ASSERT then
        // stops the test before its body runs.
        pharmacy = dynamic_cast<Management::Hospital::PharmacyDepartment*>(
            hospital->GetHospitalBuilding()->PharmacyDepartments());
        ASSERT_NE(pharmacy, nullptr);
    }
    // The coin's notice is filed under DepartmentType::NONE, not under the pharmacy's own type, so
    // a lookup by PHARMASY would not find it.
    bool Announced() const {
        return Game()->Session().GetGameNotificationHandler()->Has(
            DepartmentType::NONE, Notification::PHARMACY_AUTO_CASH_GENERATED);
    }
    // Returns a copy, so a value kept from before a collection does not move with the player's
    // total.
    LargeNumber Cash() { return Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome(); }
    Management::Hospital::PharmacyDepartment* pharmacy = nullptr;
};

TEST_F(PharmacyCoinTest, FillsOverItsTimeAndPaysTwoMinutesOfIncomeOnce) {
    const LargeNumber before = Cash();
    pharmacy->CollectAutoGeneratedIncome();  // still filling
    EXPECT_EQ(Cash(), before);
    EXPECT_EQ(pharmacy->CoinLabel(), "");
    // The limit of 200 leaves some room over the 180 seconds that the clock must have passed once
    // the coin is announced.
    ASSERT_TRUE(RunUntil([&] { return Announced(); }, 200));
    EXPECT_GE(pharmacy->FillAmount(), 1.f);
    EXPECT_EQ(pharmacy->CoinLabel(), "Tap to collect");
    EXPECT_GT(Engine::Time::TimeSeconds(), 180.0);
    // Income and cash are both read after the coin is full, and no frame runs before the
    // collection. Other earnings therefore cannot slip into the difference: with an income of 10
    // the total must rise by exactly 20.
    const LargeNumber income = hospital->GetIncomeOfAllActiveDepartments();
    const LargeNumber cash = Cash();
    pharmacy->CollectAutoGeneratedIncome();
    EXPECT_EQ(Cash(), cash + income * 2);
    EXPECT_FALSE(Announced());
    EXPECT_EQ(pharmacy->CoinLabel(), "");
    // The first collection emptied the coin, so a second one straight after it must add nothing;
    // the total is compared with the same sum as before.
    pharmacy->CollectAutoGeneratedIncome();  // filling again
    EXPECT_EQ(Cash(), cash + income * 2);
}

// The coin is in the pharmacy's tap box with room around it: a tap near it collects.
TEST_F(PharmacyCoinTest, TheCoinSitsWellInsideThePharmacysTapBox) {
    auto* box = pharmacy->GetComponent<Management::TapCollider>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(pharmacy->autoGeneratedMoneyAnimator, nullptr);
    // Brought into the pharmacy's own space, because the box's center and size are given there and
    // not in world coordinates.
    const Engine::Vector3 coin = pharmacy->transform().InverseTransformPoint(
        pharmacy->autoGeneratedMoneyAnimator->transform().position());
    const float margin = 0.8f;  // world units all round the coin's middle
    for (int axis = 0; axis < 3; ++axis) {
        const float c = axis == 0 ? coin.x : axis == 1 ? coin.y : coin.z;
        const float mid = axis == 0 ? box->center.x : axis == 1 ? box->center.y : box->center.z;
        const float half = (axis == 0 ? box->size.x : axis == 1 ? box->size.y : box->size.z) / 2;
        // The coin's distance from the box's middle plus the margin must fit in half the box. With
        // a size of 4 the half is 2, so the coin may sit at most 1.2 from the middle on that axis.
        EXPECT_LE(std::fabs(c - mid) + margin, half) << "axis " << axis;
    }
}

// Collecting the coin plays the pharmacy's coin burst where the coin is.
TEST_F(PharmacyCoinTest, CollectingTheCoinPlaysTheCoinBurstAtTheCoin) {
    // Waits for the fill itself, not for the notice, so the collection comes as soon as the coin
    // is full.
    ASSERT_TRUE(RunUntil([&] { return pharmacy->FillAmount() >= 1.f; }, 200));
    pharmacy->CollectAutoGeneratedIncome();
    auto* coins = pharmacy->GetComponent<Management::vfx::VFXController>();
    ASSERT_NE(coins, nullptr);
    ASSERT_FALSE(coins->Pool().empty());
    // The burst is looked up after the collection, and no frame has run since, so it must still be
    // playing.
    const Management::vfx::ParticleEffect* burst = coins->Pool().front();
    EXPECT_TRUE(burst->IsPlaying());
    const Engine::Vector3 coin = pharmacy->autoGeneratedMoneyAnimator->transform().position();
    const Engine::Vector3 at = burst->transform().position();
    // Only the ground position is compared, to a hundredth of a unit; the burst may play at
    // another height than the coin.
    EXPECT_NEAR(at.x, coin.x, 0.01f);
    EXPECT_NEAR(at.z, coin.z, 0.01f);
}

TEST_F(PharmacyCoinTest, ACoinCollectedInTheFrameItFilledIsNotAnnouncedAgain) {
    // RunUntil returns at the first check that finds the coin full, so the collection gets in
    // before another frame can announce it.
    ASSERT_TRUE(RunUntil([&] { return pharmacy->FillAmount() >= 1.f; }, 200));
    pharmacy->CollectAutoGeneratedIncome();
    // Gives a late announcement time to show up. One second is a small part of a fill that lasts
    // minutes, so the new fill must still be under 0.1, while a coin left uncollected would stand
    // at 1.
    RunSeconds(1);
    EXPECT_FALSE(Announced());
    EXPECT_FALSE(pharmacy->autoGeneratedMoneyAnimator->GetBool("CoinReadyForCollection"));
    EXPECT_LT(pharmacy->FillAmount(), 0.1f);
}

TEST_F(HospitalGameTest, ARestoredClinicGetsItsStaffUpToItsSeatsAndItsLobby) {
    // Each department is unlocked before its data is changed, so that there is a record for
    // GetData to return.
    configure = [](Management::SaveLoad::MasterLoader& ml) {
        auto& model = ml.HospitalDepartmentSaveModel();
        model.UnlockDepartment(DepartmentType::ENT);
        // One more than ENT has seats for, so the restore has to cut the number down to 3 instead
        // of taking the save at its word.
        model.GetData(DepartmentType::ENT)->SetStaffCount(4);
        model.UpdateWaitingSeats(DepartmentType::ENT, 1);  // two groups
        model.GetData(DepartmentType::ENT)->SetCurrLevel(10);
        model.UnlockDepartment(DepartmentType::DENTIST);
        model.UnlockDepartment(DepartmentType::CONSULTATION_FEES);
        model.GetData(DepartmentType::CONSULTATION_FEES)->SetStaffCount(3);
    };
    StartGame(true);
    Department* ent = Dept(DepartmentType::ENT);
    EXPECT_EQ(ent->CurrStaff(), 3);  // four saved, three seats
    // The saved value is an index counted from zero: 1 was stored, and two groups of seats are
    // open.
    EXPECT_EQ(ent->GetWaitingLobby().GetUnlockedSeatCount(), 2);
    EXPECT_EQ(ent->Income(), LargeNumber(56));  // level 10: (2 x 9 + 10) x 2
    EXPECT_TRUE(ent->IsWaitingChairUnlocked());
    EXPECT_TRUE(Dept(DepartmentType::DENTIST)->IsUnlocked());
    // The save unlocks the dentist without giving a staff count, and the department still opens
    // with one doctor.
    EXPECT_EQ(Dept(DepartmentType::DENTIST)->CurrStaff(), 1);
    EXPECT_EQ(hospital->GetHospitalBuilding()->ConsultationDepartments()->CurrStaff(), 3);
    // ENT's level-10 step doubles the fee: 10 x 2 x 1 x 50 %.
    EXPECT_EQ(hospital->CalculateConsultationFees(), LargeNumber(10));
    EXPECT_TRUE(Violations().empty());
}

TEST_F(HospitalGameTest, TheLobbyPassFillsTheChairThenTheSeatsAndStopsAtTheFirstRefusal) {
    StartGame();
    using T = Management::SaveLoad::GameProbabilityType;
    Management::SaveLoad::GameLoadProbability table;
    // The new table holds the lobby chance alone, at 100, so chance refuses nobody in the lobby
    // pass and only the lack of room can stop it.
    table.gameLoadProbability = {{T::PATIENT_AT_WAITING_LOBBY, 100}};
    Game()->Session().People().SetGameLoadProbability(table);
    Department* ent = Dept(DepartmentType::ENT);
    // Counts the places still free: the chair, plus the seats, less those already waiting. With
    // four seats and nobody waiting that is 1 + 4 - 0 = 5, and the loop below then spawns 8
    // patients.
    const int chairAndSeats =
        1 + static_cast<int>(ent->GetWaitingLobby().seatTrans.size()) - ent->WaitingCount();
    std::vector<PatientBase*> waiting, used;
    for (int i = 0; i < chairAndSeats + 3; ++i) waiting.push_back(SpawnAt({0, 0, -5}));
    hospital->PreloadsDoctorWithPatients(waiting, used);  // no record: nobody is placed
    EXPECT_TRUE(used.empty());
    // Each patient placed moves from waiting to used, so the two lists together keep their number.
    // The three spawned beyond the free places must remain for the next pass.
    hospital->PreloadsInTheWaitingLobby(waiting, used);
    EXPECT_EQ(static_cast<int>(used.size()), chairAndSeats);
    EXPECT_EQ(waiting.size(), 3u);
    // The first one placed gets the chair outside the cabin and the last one a lobby seat, which
    // shows that the chair is filled before the seats.
    EXPECT_EQ(used.front()->GetPatientState(), PatientState::WAITING_OUTSIDE_CABIN);
    EXPECT_EQ(used.back()->GetPatientState(), PatientState::WAITING_IN_LOBBY);
    // The last pass takes whoever is left without asking for room, so waiting ends up empty. It
    // has to come after the others or they would find nobody to place.
    hospital->PreloadInspectAndReturnHome(waiting, used);
    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(used.back()->GetPatientState(), PatientState::INSPECTION_AREA);
    EXPECT_TRUE(Violations().empty());
    // Lets the placed patients carry on for half a minute, since a wrong placement may show only
    // once they start to move and are called in.
    RunSeconds(30);
    EXPECT_TRUE(Violations().empty());
}

// The restore's chances, written into a copy of the designer data: every table else as shipped.
class RestoreChancesTest : public HospitalGameTest {
  protected:
    // Must be called before StartGame, because the data is read from the assets directory during
    // boot. In these tests 100 makes a placement certain and -1 rules it out.
    void UseChances(int car, int atDoctor, int lobby, int pharmacy, int reception) {
        assets = dir + "/assets";
        std::filesystem::copy(WARDLY_SOURCE_ASSETS, assets,
                              std::filesystem::copy_options::recursive);
        // Opening the stream replaces the copied file. The stream is a temporary, so it is flushed
        // and closed at the end of this statement, before the game can read the file.
        std::ofstream(assets + "/data/game_load_probability.json") << nlohmann::json{
            {"gameLoadProbability",
             {{{"probabilityType", "CAR_SPAWN_PROBABILITY"}, {"percentage", car}},
              {{"probabilityType", "PATIENT_AT_DOCTOR"}, {"percentage", atDoctor}},
              {{"probabilityType", "PATIENT_AT_WAITING_LOBBY"}, {"percentage", lobby}},
              {{"probabilityType", "PATIENT_AT_FARMACY_QUEUE"}, {"percentage", pharmacy}},
              {{"probabilityType", "PATIENT_AT_RECEPTION_QUEUE"}, {"percentage", reception}}}}}
                                                                  .dump();
        Engine::Paths::SetAssetsDir(assets);
    }
    std::string assets;
};

TEST_F(RestoreChancesTest, PatientsRestoredWaitingAreCalledInByTheIdleDoctor) {
    // Nobody is restored at a doctor, everyone who can wait does.
    UseChances(100, -1, 100, -1, -1);
    // configure is left alone here, so the only change made to the save is the income that
    // StartGame writes.
    StartGame(true);
    Department* ent = Dept(DepartmentType::ENT);
    // The restore placed waiting patients; the idle doctor has already called the first in.
    EXPECT_EQ(ent->PatientsInTreatmentPlaces(), ent->CurrStaff());
    EXPECT_TRUE(Violations().empty());
}

TEST_F(RestoreChancesTest, PatientsRestoredAtTheGateRaiseNoQueueNoticeWhileTheLineHasRoom) {
    // Every patient of a parked car is restored passing the gate's inspection area.
    UseChances(100, -1, -1, -1, -1);
    StartGame(true);
    int atGate = 0;
    for (PatientBase* p : Game()->Session().People().PatientPoolList())
        if (p->GetPatientState() == PatientState::INSPECTION_AREA) ++atGate;
    // Without at least one patient at the gate the check for a missing notice would pass for no
    // reason. The state is the same one a refused patient takes when the line is full, so the
    // notice must depend on the line and not on the state.
    ASSERT_GT(atGate, 0);
    // The other half of the setup: the line has room now, so a queue notice could only be a false
    // one.
    ASSERT_TRUE(hospital->GetHospitalBuilding()->ConsultationDepartments()->CanAddToWaitQueue());
    EXPECT_FALSE(Game()->Session().GetGameNotificationHandler()->Has(
        DepartmentType::CONSULTATION_FEES, Notification::CONSULTATION_QUEUE_FULL));
}

TEST_F(HospitalGameTest, ARestoredHospitalIsAlreadyBusyAndConsistent) {
    StartGame(true);
    std::map<PatientState, int> states;
    for (PatientBase* p : Game()->Session().People().PatientPoolList())
        ++states[p->GetPatientState()];
    EXPECT_FALSE(Game()->Session().People().PatientPoolList().empty());
    // Every patient of a parked car was placed somewhere or sent home; none waits to start.
    EXPECT_EQ(states[PatientState::GOING_HOSPIATL], 0);
    const auto v = Violations();
    // The first violation is printed as a sample; the list is tested again here because front()
    // must not be called on an empty vector.
    EXPECT_TRUE(v.empty()) << (v.empty() ? "" : v.front());
    // A minute of play follows, so the restored placements are checked as a starting point and not
    // only as a still picture.
    RunSeconds(60);
    const auto later = Violations();
    EXPECT_TRUE(later.empty()) << (later.empty() ? "" : later.front());
}

}  // namespace

// A returning player's cars are parked in the saved lot: it is built before they are placed, so
// each unlocked place gets a car with the car probability until no place is left.
TEST_F(HospitalGameTest, ARestoredLotIsFilledPlaceByPlaceWithTheCarProbability) {
    struct Case {
        const char* what;
        int underground;                // saved places underground, at the last stage
        std::optional<bool> spawnChance;  // the car probability forced, or the designer's 60 %
        // The ground gives 20 places and the saved underground slots are added: 20 + 0 = 20 and 20
        // + 30 = 50. At 60 % about 30 of the 50 would get a car, and the bounds 15 and 50 are wide
        // so that chance does not fail the test.
        int places, minCars, maxCars;
    } cases[] = {
        {"every ground place, at 100 %", 0, true, 20, 20, 20},
        {"none, at 0 %", 30, false, 50, 0, 0},
        {"fifty places at the designer's chance", 30, std::nullopt, 50, 15, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        configure = [&](Management::SaveLoad::MasterLoader& ml) {
            auto& p = ml.ParkingUnitSaveModel();
            p.parkingRevealIndex = 3;
            p.undergroundParkingSlots = c.underground;
        };
        // The same steps as StartGame(true), written out because the car chance must be put in
        // between Boot and the wait for play to begin.
        auto ml = Game(3, 0);
        ScoreSetUp::SetTotalIncome(ml.PlayerScoreModel(), LargeNumber(500));
        configure(ml);
        WriteLocal(ml);
        Boot();
        // The hospital's people take the passengers; the restore's car chance is the case's.
        struct FixedChance : Management::PatientArrivals {
            Management::PatientArrivals* people = nullptr;
            bool chance = false;
            void LetOut(Management::Car::CarBase* car, Engine::Transform* at) override {
                people->LetOut(car, at);
            }
            void LetOutOnFoot(Engine::Transform* at) override { people->LetOutOnFoot(at); }
            bool CarSpawnChance() override { return chance; }
        } fixed;
        // Asks whether a chance was given, not whether it is true: the 0 % case holds false and
        // must come in here too.
        if (c.spawnChance) {
            // Set before the game is restored (at the level set, after loading).
            ASSERT_TRUE(RunUntil([&] { return Game() != nullptr; }));
            // Makes sure the wait above did not run past the point where the restore would already
            // have asked for the chance.
            ASSERT_FALSE(InSubState(SubStates::PregameLevelSet));
            fixed.people = &Game()->Session().People();
            fixed.chance = *c.spawnChance;
            Game()->Session().Fleet().SetArrivals(&fixed);
        }
        ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
        // The fleet was given a pointer to a local of this loop body, so it is taken back before
        // fixed goes out of scope.
        Game()->Session().Fleet().SetArrivals(nullptr);
        auto* handler = Controller()->ParkingManager()->ParkingSlotHandler();
        EXPECT_EQ(handler->GetCountOfUnlockedParkingSlots(), c.places);
        const int cars = static_cast<int>(Game()->Session().Fleet().CarPoolList().size());
        EXPECT_GE(cars, c.minCars);
        EXPECT_LE(cars, c.maxCars);
        // Compared with a filled optional, so both the 0 % case and the case without a forced
        // chance skip this check. Only at 100 % must no place be empty.
        if (c.spawnChance == std::optional<bool>(true)) {
            EXPECT_FALSE(handler->IsParkingSlotEmpty());
        }
        // Ends the running game so that the next case can write its own save and boot from it.
        // Pointers taken from the game, such as handler, are not used after this.
        host.reset();
    }
}

// The saved lot is read into the lot the scene can show; the record then holds that lot, so a
// value the lot did not take is not written back by the next save (it used to stay until the
// parking panel was next closed): underground places saved for a lot whose underground is not
// open yet are none.
TEST_F(HospitalGameTest, TheRestoredLotsRecordHoldsTheLotAsItStands) {
    struct Case {
        const char* what;
        int stage, underground;  // as saved
        // At stage 3 the 20 saved places are kept. At stage 1 the same 20 must come out as 0, both
        // in the lot and in the record.
        int undergroundAfter;    // in the record once the lot is built
    } cases[] = {
        {"the underground open, as saved", 3, 20, 20},
        {"underground places before the underground opens", 1, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ml = Game(3, 0);
        ScoreSetUp::SetTotalIncome(ml.PlayerScoreModel(), LargeNumber(500));
        ml.ParkingUnitSaveModel().parkingRevealIndex = c.stage;
        ml.ParkingUnitSaveModel().undergroundParkingSlots = c.underground;
        WriteLocal(ml);
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
        auto* handler = Controller()->ParkingManager()->ParkingSlotHandler();
        // A reference into the running game's record, not the ml written above, so it shows what
        // the restore left there and what a save would take.
        const auto& record = Game()->Session().MasterLoader().ParkingUnitSaveModel();
        EXPECT_EQ(record.parkingRevealIndex, c.stage);
        EXPECT_EQ(static_cast<int>(handler->CurrParkingRvealIndex()), c.stage);
        ASSERT_NE(handler->UndergroundParking(), nullptr);
        // Lot and record are each held against the expected number, since the lot could drop the
        // places while the record went on carrying them.
        EXPECT_EQ(handler->UndergroundParking()->SlotCount(), c.undergroundAfter);
        EXPECT_EQ(record.undergroundParkingSlots, c.undergroundAfter);
        host.reset();
    }
}

// The buy check reads a prerequisite text the way the catalogue's loader and the data check do:
// a text they refuse ("ENT;") can never be bought, whatever is open.
TEST_F(HospitalGameTest, TheBuyCheckReadsPrerequisitesAsTheLoaderDoes) {
    StartGame();  // ENT is open
    // The refused rows fail for different reasons. A separator at the end, at the start or doubled
    // leaves an empty entry, and a space after it leaves a blank one, though ENT is open. DENTIST
    // is well formed but not open, and one closed department is enough to refuse ENT;DENTIST.
    struct Case {
        const char* text;
        bool buyable;
    } cases[] = {{"", true},          {"ENT", true},          {"ENT;", false},
                 {";ENT", false},     {"ENT;;ENT", false},    {"ENT; ", false},
                 {"DENTIST", false},  {"ENT;DENTIST", false}, {"XRAY", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Management::UI::Admin::DepartmentsDataForUI entry;
        entry.departmentType = DepartmentType::DENTIST;
        // Priced at zero so that money cannot be the reason for a refusal; the outcome then hangs
        // on the prerequisite text.
        entry.buyValue = "0";
        entry.dependentDepartments = c.text;
        EXPECT_EQ(hospital->CanBuyDepartment(entry), c.buyable);
        // Whatever the loader refuses is never bought.
        if (!entry.DependentDepartmentTypes()) {
            // Ties the two readers together whatever the table says: when DependentDepartmentTypes
            // gives no result for a text, the buy check has to refuse it as well.
            EXPECT_FALSE(hospital->CanBuyDepartment(entry));
        }
    }
}
