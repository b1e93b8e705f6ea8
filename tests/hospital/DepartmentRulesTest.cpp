/*
 * Pins down the rules of a single clinic: how long a treatment takes, what a patient pays at each
 * level, how seats fill and who is called in next. The first tests work on a plain BaseDepartment
 * or a static fee function with numbers that can be checked by hand, and the others drive the
 * department that ClinicTest provides. The income tests set a level in two calls,
 * LoadUpgradeContent to choose the step and then CalculateDepartmentIncome to turn it into money.
 * Treatment places depend on hired doctors, so a test that needs a place hires first.
 */
#include "HospitalTestSupport.h"
#include "sim/hospital/DepartmentDoctorSeat.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/DepartmentQueueHelper.h"

using Management::Hospital::BaseDepartment;
using Management::Hospital::HospitalManager;

namespace {

TEST(WorkTime, FallsLinearlyWithSalaryStepsToTheMinimum) {
    BaseDepartment defaults;  // 10 s, 2 points a step, capped at 500, 0.1 s at the cap
    // The cap of 500 at 2 points a step is reached after 250 steps, and each step takes 9.9 / 250
    // = 0.0396 s off the 10 s. Step 125 is halfway, 10 - 4.95 = 5.05, and step 400 stays at the
    // minimum.
    struct Case {
        int step;
        float seconds;
    } cases[] = {{0, 10.f}, {1, 9.9604f}, {125, 5.05f}, {250, 0.1f}, {400, 0.1f}};
    for (const Case& c : cases)
        EXPECT_NEAR(defaults.GetWorkTime(c.step), c.seconds, 1e-4f) << c.step;
    // Step 249 can still be raised once; at 250 the cap is reached and nothing is left to buy.
    EXPECT_TRUE(defaults.IsSalaryUpgradeAvailable(249));
    EXPECT_FALSE(defaults.IsSalaryUpgradeAvailable(250));
    // The result is a fraction from 0 to 1, not a number up to 100: 125 of 250 steps gives 0.5.
    EXPECT_FLOAT_EQ(defaults.GetSalaryUpgtadeInPercent(125), 0.5f);
}

TEST(WorkTime, AZeroCapIsTheMinimumInsteadOfADivisionByZero) {
    BaseDepartment d;
    // At step 0 this would be zero divided by zero. The rule is to treat a zero cap as fully
    // reached, so the fraction is 1 and the time is the minimum.
    d.maxCanReduceWorkTimeByPercent = 0;
    EXPECT_NEAR(d.GetWorkTime(0), d.minWorkTime, 1e-6f);
    EXPECT_FLOAT_EQ(d.GetSalaryUpgtadeInPercent(3), 1.f);
}

TEST(ConsultationFee, MultipliesEveryOpenClinicsStepThenTakesItsPercentage) {
    // 10 x 2 x 3 is 60, and 50 percent of that is 30. The third argument multiplies the result, so
    // 2 gives 60 in the next line.
    EXPECT_EQ(HospitalManager::ConsultationFee(10, {2, 3}, 1, 50), LargeNumber(30));
    EXPECT_EQ(HospitalManager::ConsultationFee(10, {2, 3}, 2, 50), LargeNumber(60));
    EXPECT_EQ(HospitalManager::ConsultationFee(10, {1}, 1, 50), LargeNumber(5));
}

TEST_F(ClinicTest, IncomeFollowsLevelStepsAndDoctors) {
    // The base of 10 grows by 2 for each level above the first, and the steps then multiply it:
    // level 9 gives 10 + 16 = 26, level 10 gives 28 x 2 = 56 and level 25 gives 58 x 4 = 232.
    struct Case {
        int level;
        double perPatient;  // one doctor
    } cases[] = {{1, 10}, {2, 12}, {9, 26}, {10, 56}, {25, (10 + 2 * 24) * 4}};
    Hire();
    for (const Case& c : cases) {
        dept->LoadUpgradeContent(c.level);
        dept->CalculateDepartmentIncome(c.level);
        EXPECT_EQ(dept->IncomeWithMultiplyer(), LargeNumber(c.perPatient)) << c.level;
    }
    dept->LoadUpgradeContent(1);
    dept->CalculateDepartmentIncome(1);
    // Hiring alone brings the income up to date; no new calculation is asked for here.
    Hire();
    EXPECT_EQ(dept->IncomeWithMultiplyer(), LargeNumber(20));  // two doctors: twice the base
}

TEST_F(ClinicTest, AverageIncomeIsZeroWithoutDoctorsAndOneTreatmentPerWorkTime) {
    dept->LoadUpgradeContent(1);
    dept->CalculateDepartmentIncome(1);
    // The income of one treatment is there without any doctor, so the zero average below comes
    // from the missing staff.
    EXPECT_FALSE(dept->Income().IsZero());
    EXPECT_TRUE(dept->GetAverageIncomePerMin().IsZero());
    Hire();
    // The scene's ENT treats in 10 s: six treatments a minute at 10 each.
    EXPECT_EQ(dept->GetAverageIncomePerMin(), LargeNumber(60));
}

TEST_F(ClinicTest, UpgradeStepsShowTheObjectsOfEveryEarlierStep) {
    auto shown = [&] {
        int n = 0;
        for (const auto& entry : dept->upgradeUnlockList)
            for (auto* go : entry.objectList) n += go->activeSelf();
        return n;
    };
    ASSERT_EQ(dept->upgradeUnlockList.size(), 7u);
    dept->UnhideDepartmetnObjects(0);
    EXPECT_EQ(shown(), 0);
    // There are seven steps, 0 to 6, so 7 is one past the end. It shows nothing instead of reading
    // beyond the list.
    dept->UnhideDepartmetnObjects(7);
    EXPECT_EQ(shown(), 0);
    dept->LoadUpgradeContent(25);  // step 2
    dept->UpgradeDepartmentAssetsWhileGameLoad();
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(dept->GetUpgradeContentFromLevel(0)->level, 1);  // below every step: step 0
}

TEST_F(ClinicTest, HiringRevealsSeatsOneByOneAndStopsAtTheSeatCount) {
    auto seatShown = [&](int i) {
        return dept->departmentDoctorSeats[i]->gameObject()->activeSelf();
    };
    EXPECT_FALSE(seatShown(0));
    auto* first = Hire();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(seatShown(0));
    EXPECT_FALSE(seatShown(1));
    EXPECT_TRUE(first->Animator()->GetBool("IsSitting"));
    Hire();
    Hire();
    // The room has three seats, so the fourth hire returns null and the staff stays at 3.
    EXPECT_EQ(Hire(), nullptr);
    EXPECT_EQ(dept->CurrStaff(), 3);
    EXPECT_FLOAT_EQ(dept->GetStaffPercentage(), 100.f);
}

TEST_F(ClinicTest, OneDoctorAdmitsOnePatientIntoSeatZeroOnly) {
    Hire();
    auto* a = HospitalTest::MakePatient("A");
    auto* b = HospitalTest::MakePatient("B");
    // -1 stands for no place. A refusal leaves the index alone, and that is what tells it apart
    // from a real place, because the position returned is then just the zero vector.
    int ia = -1, ib = -1;
    const Engine::Vector3 at = dept->GetCheckupGrabbedPosition(a, ia);
    EXPECT_EQ(ia, 0);
    EXPECT_FLOAT_EQ(at.x, dept->PatientConsultPoint()->position().x);
    EXPECT_EQ(dept->GetCheckupGrabbedPosition(b, ib), Engine::Vector3{});
    EXPECT_EQ(ib, -1);
    EXPECT_FALSE(dept->GetCheckupGrabbedPositionInList(b, ib, false).has_value());
    // The place frees when the holder's treatment completes.
    a->CompleteTreatment();
    // The place is given back by the patient's completed treatment, without a call to the
    // department, and the same index can be handed out again at once.
    EXPECT_EQ(dept->PatientsInTreatmentPlaces(), 0);
    EXPECT_TRUE(dept->GetCheckupGrabbedPositionInList(b, ib, false).has_value());
}

TEST_F(ClinicTest, TheDoorPathIsTakenAtThePatientsHeightAndReversedOnTheWayOut) {
    const auto in = dept->GetCalculatedPositionRelatedToPatientY(0.25f, false, false);
    const auto out = dept->GetCalculatedPositionRelatedToPatientY(0.25f, true, false);
    ASSERT_EQ(in.size(), 3u);
    EXPECT_EQ(in.front(), out.back());
    for (const auto& p : in) EXPECT_FLOAT_EQ(p.y, 0.25f);
    const auto fromChair = dept->GetCalculatedPositionRelatedToPatientY(0.25f, false, true);
    ASSERT_EQ(fromChair.size(), 1u);
    EXPECT_EQ(fromChair[0], in.back());  // only the door
}

TEST_F(ClinicTest, AssistNextPatientTakesTheChairFirstThenMovesALobbyPatientUp) {
    Hire();
    dept->UnlockWaitingChair(true);
    auto* first = HospitalTest::MakePatient("L1");
    auto* second = HospitalTest::MakePatient("L2");
    for (auto* p : {first, second}) {
        p->SetDepartment(dept);
        ASSERT_TRUE(dept->GetWaitingLobby().AddIntoWaitingQueue(p).has_value());
    }
    dept->AssistNextPatient();  // empty chair: the first lobby patient is called in
    EXPECT_EQ(first->GetPatientState(),
              Management::Patient::PatientState::GOING_TOWARDS_DOCTOR_FROM_WAITING_LOBBY);
    // ... and the second takes the chair.
    EXPECT_EQ(second->GetPatientState(),
              Management::Patient::PatientState::GOING_TOWARDS_CABIN_CHAIR);
    // The one still in line is the second patient, now headed for the chair; the first has left
    // for the doctor.
    EXPECT_EQ(dept->departmentQueueHelper->GetPatientWaitCount(), 1);
    EXPECT_FALSE(dept->GetWaitingLobby().CanWaitInLobby());
}

TEST_F(ClinicTest, AssistNextPatientWithNobodyWaitingChangesNothing) {
    dept->UnlockWaitingChair(true);
    dept->AssistNextPatient();
    EXPECT_EQ(dept->WaitingCount(), 0);
}

}  // namespace

namespace {

TEST_F(ClinicTest, AChairPatientCalledInWithNoPlaceLeftWaitsOnTheChairAgain) {
    Hire();
    dept->UnlockWaitingChair(true);
    auto* inside = HospitalTest::MakePatient("Inside");
    int index = -1;
    dept->GetCheckupGrabbedPosition(inside, index);  // the only place is taken
    auto* waiting = HospitalTest::MakePatient("Waiting");
    waiting->SetDepartment(dept);
    // Joins the chair's line first, then starts the patient as already waiting at the spot it was
    // given, with no walk to sit through.
    waiting->PreloadGameWithWaitingOutsideCabin(dept->AddIntoOutsideCabinQueue(waiting));
    ASSERT_EQ(waiting->GetPatientState(), Management::Patient::PatientState::WAITING_OUTSIDE_CABIN);
    dept->AssistNextPatient();
    // Not left standing outside every line: it is back in the chair's line.
    EXPECT_TRUE(dept->departmentQueueHelper->IsContains(waiting));
    // It has to walk to the chair again, so the state is going towards it and not yet waiting.
    EXPECT_EQ(waiting->GetPatientState(),
              Management::Patient::PatientState::GOING_TOWARDS_CABIN_CHAIR);
}

// Two steps alike at one level: the later is the step of that level, and its index (not the
// first copy's) is what the income, the revealed objects and the next step follow.
TEST_F(ClinicTest, TwoStepsAtOneLevelKeepTheIndexTheLevelRuleChose) {
    // A copy: the department keeps its own table until SetDepartmentUpgradeJson hands this one
    // over.
    auto table = *dept->DepartmentUpgradeJson();
    ASSERT_GE(table.upgradable_contents.size(), 3u);
    table.upgradable_contents.resize(3);
    auto& steps = table.upgradable_contents;
    steps[0].level = 1;
    steps[0].income_multiplyer = 1;
    steps[1].level = 10;
    steps[1].income_multiplyer = 2;
    steps[2] = steps[1];  // a copy at the same level
    steps.push_back(steps[1]);
    steps[3].level = 20;
    steps[3].income_multiplyer = 3;
    steps[3].upgrade_name = "next";
    // Removes the amount added per level, so the income is the base times the factors alone.
    table.constant_income = 0;
    dept->SetDepartmentUpgradeJson(table);
    Hire();
    // The factors are 1, 2, 2 and 3. At level 10 the later copy, index 2, is chosen, so both twos
    // count: 1 x 2 x 2 = 4. Level 20 then gives 4 x 3 = 12.
    struct Case {
        int level, index;
        double factor;  // the product of the steps' factors up to the index
    } cases[] = {{1, 0, 1}, {9, 0, 1}, {10, 2, 4}, {19, 2, 4}, {20, 3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        dept->LoadUpgradeContent(c.level);
        dept->CalculateDepartmentIncome(c.level);
        EXPECT_EQ(dept->UpgradeContentIndex(), c.index);
        EXPECT_EQ(dept->IncomeWithMultiplyer(), LargeNumber(table.base_income * c.factor));
    }
}

}  // namespace
