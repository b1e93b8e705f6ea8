/*
 * Times treatments on the engine's clock, from the doctor's start to the diagnosis event, with and
 * without the booster. The fixture hires the doctor and listens for diagnoses before anything is
 * treated; Treat notes the start, the event notes the end, and the tests move time forward in
 * between. A last test reads doctor data from JSON alone.
 */
#include "HospitalTestSupport.h"
#include "data/DoctorDataContainer.h"
#include "platform/Time.h"

namespace {

// Treatments on the ClinicRoom's default 10-second work time.
class DoctorTimingTest : public ClinicTest {
  protected:
    void SetUp() override {
        ClinicTest::SetUp();
        doctor = Hire();
        doctor->ReportDiagnosesTo(&diagnoses);
        token = diagnoses.Subscribe(
            [this](Management::Doctor::DoctorType) { endedAt = Engine::Time::TimeMicros(); });
    }
    void TearDown() override {
        diagnoses.Unsubscribe(token);
        ClinicTest::TearDown();
    }
    // Seats a patient with the doctor and starts the treatment, as the patient does on arrival.
    Management::Patient::HumanPatient* Treat() {
        auto* p = HospitalTest::MakePatient("P");
        p->SetDepartment(dept);
        int index = -1;
        // The place is taken before the doctor gets the patient, so finishing the treatment has a
        // place to free.
        dept->GetCheckupGrabbedPosition(p, index);
        doctor->InitPatient(p);
        startedAt = Engine::Time::TimeMicros();
        doctor->ReadyAndStartDiagonis();
        return p;
    }
    // Means something only after a diagnosis has ended; until then endedAt is still -1.
    double Lasted() const { return (endedAt - startedAt) / 1e6; }

    Engine::Event<Management::Doctor::DoctorType> diagnoses;
    Management::Doctor::Doctor* doctor = nullptr;
    Engine::EventToken token = 0;
    int64_t startedAt = 0, endedAt = -1;
};

TEST_F(DoctorTimingTest, ATreatmentTakesTheDepartmentsTimeAndShowsTheTreatingMotion) {
    Treat();
    EXPECT_TRUE(doctor->IsDoctorBusy());
    Step(1);
    EXPECT_TRUE(doctor->Animator()->GetBool("TreatingPatient"));
    StepSeconds(11);
    // Time moves in whole frames, so the end may fall up to two frames off.
    EXPECT_NEAR(Lasted(), 10.0, 2 * kFrame / 1e6);
    EXPECT_FALSE(doctor->IsDoctorBusy());
    EXPECT_FALSE(doctor->Animator()->GetBool("TreatingPatient"));
    EXPECT_EQ(doctor->CurrentPatientCount(), 0);
    EXPECT_EQ(dept->PatientsInTreatmentPlaces(), 0);
}

TEST_F(DoctorTimingTest, TheBoosterCutsARunningTreatmentToOneSecond) {
    // The one second counts from the start of the treatment: switched on at 0.5 s it ends at 1.0
    // s, and at 3.0 s that second is long past, so it ends at once.
    struct Case {
        double activateAfter;
        double lasts;
    } cases[] = {{0.5, 1.0}, {3.0, 3.0}};
    for (const Case& c : cases) {
        // Cleared so that the end of the previous case cannot pass for this one.
        endedAt = -1;
        auto* p = Treat();
        StepSeconds(c.activateAfter);
        doctor->OnDoctorBoosterActivated(true);
        EXPECT_TRUE(doctor->IsSpeedParticlePlaying());
        StepSeconds(3);
        EXPECT_NEAR(Lasted(), c.lasts, 3 * kFrame / 1e6) << "booster after " << c.activateAfter;
        // Switched off so the next treatment starts at its normal length.
        doctor->OnDoctorBoosterActivated(false);
        EXPECT_EQ(p->GetPatientState(),
                  Management::Patient::PatientState::GO_BACK_HOME_AFTER_TREATMENT);
    }
}

TEST(DoctorData, AnIgnoredDepartmentGetsNoDoctors) {
    auto data = Management::Doctor::DoctorDataContainer::FromJson(
        R"({"doctorDataList":[{"name":"ENT","doctorType":"ENT","template":"Doctor"}],
            "departmentsIgnoresDocotorSpawinning":["DENTIST"]})");
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->CanIgnoreDoctorSpawnning(Management::Hospital::DepartmentType::DENTIST));
    EXPECT_FALSE(data->CanIgnoreDoctorSpawnning(Management::Hospital::DepartmentType::ENT));
    EXPECT_NE(data->GetDoctorData(Management::Doctor::DoctorType::ENT), nullptr);
    EXPECT_EQ(data->GetDoctorData(Management::Doctor::DoctorType::SURGEON), nullptr);
}

}  // namespace
