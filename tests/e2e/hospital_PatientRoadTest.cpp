// Thirty minutes of the real game from a fresh start, watched step by step: every visit must
// follow the patient's road, the hospital's books must stay consistent, and the cash must be
// exactly what the counters and clinics paid.
#include <map>
#include <set>

#include "GameBootFixture.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/patients/PatientBase.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/PlayerScoreModel.h"

using Arch::Core::SubStates;
using Management::Hospital::DepartmentType;
using Management::Patient::PatientBase;
using S = Management::Patient::PatientState;

namespace {

// Which state may follow which on a visit.
const std::map<S, std::set<S>> kNext = {
    {S::INITILIZE, {S::GOING_HOSPIATL}},
    {S::GOING_HOSPIATL, {S::PAY_CONSULATION_FEES}},
    {S::PAY_CONSULATION_FEES, {S::GOING_TOWARDS_DOCTOR, S::INSPECTION_AREA}},
    {S::GOING_TOWARDS_DOCTOR,
     {S::IN_TREATMENT, S::GOING_TOWARDS_CABIN_CHAIR, S::WAITING_IN_LOBBY, S::GO_BACK_HOME}},
    {S::GOING_TOWARDS_CABIN_CHAIR,
     {S::WAITING_OUTSIDE_CABIN, S::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY}},
    {S::WAITING_OUTSIDE_CABIN, {S::GOING_TOWARDS_DOCTOR_FROM_WAITING_CHHAIR}},
    {S::GOING_TOWARDS_DOCTOR_FROM_WAITING_CHHAIR,
     {S::IN_TREATMENT, S::GOING_TOWARDS_CABIN_CHAIR, S::WAITING_IN_LOBBY}},
    {S::WAITING_IN_LOBBY,
     {S::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY, S::GOING_TOWARDS_CABIN_CHAIR}},
    {S::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY,
     {S::IN_TREATMENT, S::WAITING_IN_LOBBY, S::GOING_TOWARDS_CABIN_CHAIR, S::GO_BACK_HOME}},
    {S::IN_TREATMENT, {S::ON_TREATMENT_COMPLETE}},
    {S::ON_TREATMENT_COMPLETE, {S::GO_TOWARDS_PHARMACY, S::GO_BACK_HOME_AFTER_TREATMENT}},
    {S::GO_TOWARDS_PHARMACY, {S::GO_BACK_HOME, S::INSPECTION_AREA_NEAR_PHARMACY}},
    {S::INSPECTION_AREA_NEAR_PHARMACY, {S::GO_BACK_HOME}},
    {S::INSPECTION_AREA, {S::GO_BACK_HOME}},
    {S::GO_BACK_HOME, {S::INACTIVE}},
    {S::GO_BACK_HOME_AFTER_TREATMENT, {S::INACTIVE}},
};

// One trip of one patient, with its states in the order they were reported. startedAt is the
// engine's clock in microseconds at INITILIZE, and the check for stuck patients measures from it.
struct Visit {
    std::vector<S> states;
    int64_t startedAt = 0;
};

// Tests whether the road's states occur in the visit in that order, with any others allowed in
// between. For a visit A, B, C, D the road A, C is found, but C, A is not, because the search for
// A starts after C. An empty road is always found.
bool Contains(const std::vector<S>& visit, std::initializer_list<S> road) {
    auto it = visit.begin();
    for (S s : road) {
        it = std::find(it, visit.end(), s);
        if (it == visit.end()) return false;
        // Steps past the match, so a state named twice in the road must also occur twice in the
        // visit.
        ++it;
    }
    return true;
}

class HospitalRoadTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the base class tears down.
        // watched is still null if the boot never got as far as a game.
        if (watched) watched->OnPatientStateChanged.Unsubscribe(token);
        GameBootTest::TearDown();
    }
    // Boots the game and follows its patients from the first frame of the gameplay scene.
    void BootAndWatch() {
        Boot();
        // Waits only until the game exists, not for IngameInit: a patient whose INITILIZE came
        // before the subscription would be reported as outside a visit.
        ASSERT_TRUE(RunUntil([&] { return Game() != nullptr; }));
        watched = &Game()->Session().People();
        token = watched->OnPatientStateChanged.Subscribe(
            [this](PatientBase* p, S s) { Record(p, s); });
    }
    void Record(PatientBase* p, S s) {
        // Creates an empty Visit for a patient not yet known; the empty state list is what marks
        // "no visit under way" below.
        Visit& v = open[p];
        if (s == S::INITILIZE) {
            // INACTIVE erases the entry, so states left here mean the last visit never ended. It
            // is reported, then replaced, and the new visit is judged on its own.
            if (!v.states.empty()) broken.push_back("a patient in use was taken again");
            v = Visit{{}, Engine::Time::TimeMicros()};
        } else if (v.states.empty()) {
            broken.push_back("state " + Engine::EnumName(s) + " outside a visit");
        } else if (!kNext.at(v.states.back()).count(s)) {
            broken.push_back(Engine::EnumName(v.states.back()) + " -> " + Engine::EnumName(s));
        }
        // A wrong state is stored as well, so the next step is judged from where the patient
        // really is. Each state that can be followed by another needs a row in kNext, since at()
        // throws without one.
        v.states.push_back(s);
        if (s != S::INACTIVE) return;
        // v refers into open, so it must be moved out before the erase destroys it.
        done.push_back(std::move(v));
        open.erase(p);
    }
    // Counts finished visits only; those still in open are left out.
    int Count(std::initializer_list<S> road) const {
        int n = 0;
        for (const Visit& v : done) n += Contains(v.states, road);
        return n;
    }

    // Keyed by the patient object, which may serve one visit after another, so an entry lasts only
    // from INITILIZE to INACTIVE.
    std::map<PatientBase*, Visit> open;
    std::vector<Visit> done;
    std::vector<std::string> broken;
    Engine::EventToken token = 0;
    Management::Hospital::PeopleSpawner* watched = nullptr;
};

TEST_F(HospitalRoadTest, ThirtyMinutesOfTheRealGameKeepEveryPatientOnTheRoad) {
    BootAndWatch();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    auto* hospital = Controller()->HospitalManager();
    ASSERT_NE(hospital, nullptr);
    std::vector<std::string> violations;
    size_t poolAtHalfTime = 0;
    for (int second = 1; second <= 30 * 60; ++second) {
        RunSeconds(1);
        for (auto& v :
             Management::Hospital::HospitalInvariants::Check(*hospital, Game()->Session().Wallet(), Game()->Session().People()))
            if (violations.size() < 10)
                violations.push_back("at " + std::to_string(second) + " s: " + v);
        // Taken at 900 s, as the measure for the pool's size at the end.
        if (second == 15 * 60) poolAtHalfTime = Game()->Session().People().PatientPoolList().size();
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(violations.empty()) << violations.front();
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken steps, first: " << broken.front();

    // Every step of the road was walked, and the waiting places were used.
    EXPECT_GT(
        Count({S::GOING_HOSPIATL, S::PAY_CONSULATION_FEES, S::GOING_TOWARDS_DOCTOR, S::IN_TREATMENT,
               S::ON_TREATMENT_COMPLETE, S::GO_TOWARDS_PHARMACY, S::GO_BACK_HOME, S::INACTIVE}),
        0);
    EXPECT_GT(Count({S::IN_TREATMENT, S::GO_BACK_HOME_AFTER_TREATMENT, S::INACTIVE}), 0);
    EXPECT_GT(Count({S::WAITING_OUTSIDE_CABIN, S::GOING_TOWARDS_DOCTOR_FROM_WAITING_CHHAIR,
                     S::IN_TREATMENT}),
              0);
    EXPECT_GT(Count({S::WAITING_IN_LOBBY, S::IN_TREATMENT}), 0);

    // Nobody is stuck: every visit still under way started within the last few minutes.
    const int64_t now = Engine::Time::TimeMicros();
    // The limit is 480 s of engine time: with the clock at 1800 s, a visit begun at 1400 s passes
    // and one begun at 1300 s fails.
    for (const auto& [p, v] : open)
        EXPECT_LT(now - v.startedAt, Engine::Time::SecondsToMicros(8 * 60))
            << "a visit has lasted since " << v.startedAt / 1e6 << " s, now "
            << Engine::EnumName(p->GetPatientState());

    // The cash is exactly the fees and incomes paid, and each was counted once.
    using Management::Economy::MoneySource;
    const auto& ledger = Game()->Session().Wallet().GetLedger();
    auto& ml = Game()->Session().MasterLoader();
    const int treatments = ledger.earnings.at(MoneySource::TREATMENT);
    // The test buys and claims nothing, so these two sources must make up the whole income.
    EXPECT_EQ(ml.PlayerScoreModel().TotalIncome(),
              ledger.earned.at(MoneySource::CONSULTATION_FEE) + ledger.earned.at(MoneySource::TREATMENT));
    auto& saved = ml.HospitalDepartmentSaveModel();
    // Holds only while ENT is the one clinic that treats patients; a second one would take a share
    // of the treatments.
    EXPECT_EQ(saved.GetData(DepartmentType::ENT)->PatientTreated(), treatments);
    EXPECT_EQ(saved.GetData(DepartmentType::CONSULTATION_FEES)->PatientTreated(),
              ledger.earnings.at(MoneySource::CONSULTATION_FEE));
    EXPECT_EQ(ml.PlayerScoreModel().TotalPatientTreated(), treatments);
    EXPECT_GT(treatments, 100);

    // Arrivals and departures balance: the pool stops growing.
    const size_t pool = Game()->Session().People().PatientPoolList().size();
    // Allows a tenth more, rounded down: 45 at half time permits 49, and fewer than 10 permits no
    // growth.
    EXPECT_LE(pool, poolAtHalfTime + poolAtHalfTime / 10)
        << "pool " << poolAtHalfTime << " -> " << pool;

    const auto status = host->Status(0);
    EXPECT_EQ(status["invariantViolations"], 0);
    EXPECT_EQ(status["departments"][0]["type"], "ENT");
}

}  // namespace
