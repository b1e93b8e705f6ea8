/*
 * Checks the in-memory save graph without going through text: a MasterLoader hands out its records
 * by reference, the tests change them, and the same accessors show the effect. A table covers
 * short act-and-check cases on a new loader, while longer tests follow object identity, copying,
 * travelling and invalid enum values. The last one pins the enum numbers, because saves store
 * them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaveTestSupport.h"
#include "persistence/KEYS.h"
#include "persistence/MasterLoader.h"
#include "platform/Log.h"

using Management::SaveLoad::ScoreSetUp;

namespace {

using namespace SaveTest;

// act and check receive the same loader, so check sees just what the constructor and act left
// behind.
struct ModelCase {
    const char* name;
    std::function<void(MasterLoader&)> act;
    std::function<void(MasterLoader&)> check;
};

const ModelCase kModelCases[] = {
    {"no cash and no treated patients is a first-time game, departments or not",
     [](MasterLoader& m) {
         // Unlocked departments alone must not count as progress; the two cases after this one
         // show that cash or a treated patient does.
         m.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::ENT);
         m.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::DENTIST);
     },
     [](MasterLoader& m) { EXPECT_TRUE(m.IsFirstTimeGame()); }},
    {"any cash ends the first-time game",
     [](MasterLoader& m) { ScoreSetUp::AddCash(m.PlayerScoreModel(), 1); },
     [](MasterLoader& m) { EXPECT_FALSE(m.IsFirstTimeGame()); }},
    {"a treated patient ends the first-time game",
     [](MasterLoader& m) { m.PlayerScoreModel().UpdatePatientTreatemtnCount(1); },
     [](MasterLoader& m) { EXPECT_FALSE(m.IsFirstTimeGame()); }},
    {"DeductDiamond stops at zero",
     [](MasterLoader& m) {
         // 3 - 5 would be -2; the count is held at 0.
         ScoreSetUp::AddDiamonds(m.PlayerScoreModel(), 3);
         ScoreSetUp::DeductDiamond(m.PlayerScoreModel(), 5);
     },
     [](MasterLoader& m) { EXPECT_EQ(m.PlayerScoreModel().DiamondCount(), 0); }},
    {"DeductDiamond with a huge count does not overflow",
     [](MasterLoader& m) {
         ScoreSetUp::AddDiamonds(m.PlayerScoreModel(), 3);
         // Deducting -2147483647 from 3 amounts to 2147483650, three more than INT32_MAX. The
         // result must stop at the maximum rather than wrap to a negative count.
         ScoreSetUp::DeductDiamond(m.PlayerScoreModel(), INT32_MIN + 1);
     },
     [](MasterLoader& m) { EXPECT_EQ(m.PlayerScoreModel().DiamondCount(), INT32_MAX); }},
    {"DeductCash can go below zero",
     [](MasterLoader& m) {
         ScoreSetUp::AddCash(m.PlayerScoreModel(), 100);
         // Cash, unlike diamonds, may become a debt: 100 - 250 = -150. A debt does not cover even
         // a price of 0.
         ScoreSetUp::DeductCash(m.PlayerScoreModel(), 250);
     },
     [](MasterLoader& m) {
         EXPECT_TRUE(m.PlayerScoreModel().TotalIncome() == LargeNumber(-150));
         EXPECT_FALSE(m.PlayerScoreModel().IsEnoughCash(0));
     }},
    {"UnlockDepartment twice leaves one record",
     [](MasterLoader& m) {
         m.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::ENT);
         // The repeated call has to find the existing record. A second one would stay out of
         // reach, as lookups go by type.
         m.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::ENT);
     },
     [](MasterLoader& m) {
         EXPECT_EQ(m.HospitalDepartmentSaveModel().HospitalDepartmentData().size(), 1u);
     }},
    {"a department without a record has no staff and no chair",
     [](MasterLoader& m) { m.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::ENT); },
     [](MasterLoader& m) {
         // Queries about a department without a record answer 0, false or null and do not create
         // one. ENT is asked as well, to show that the same calls do report an existing record.
         auto& d = m.HospitalDepartmentSaveModel();
         EXPECT_EQ(d.GetTotalStaffCount(DepartmentType::SURGEON), 0);
         EXPECT_FALSE(d.IsWaitingChairUnlocked(DepartmentType::SURGEON));
         EXPECT_EQ(d.GetData(DepartmentType::SURGEON), nullptr);
         EXPECT_TRUE(d.IsWaitingChairUnlocked(DepartmentType::ENT));
         EXPECT_EQ(d.GetTotalStaffCount(DepartmentType::ENT), 1);
     }},
    {"a new department record starts at level 1 with one doctor and one seat",
     [](MasterLoader& m) {
         m.HospitalDepartmentSaveModel().UnlockDepartment(DepartmentType::RADIOLOGY);
     },
     [](MasterLoader& m) {
         const auto* r = m.HospitalDepartmentSaveModel().GetData(DepartmentType::RADIOLOGY);
         // The lines below dereference the record, so a null has to end the check here.
         ASSERT_NE(r, nullptr);
         EXPECT_TRUE(r->IsDepartmentUnlocked());
         EXPECT_EQ(r->CurrLevel(), 1);
         EXPECT_EQ(r->StaffCount(), 1);
         EXPECT_EQ(r->UnlockedWaitingSeats(), 1);
         EXPECT_EQ(r->PatientTreated(), 0);
         EXPECT_EQ(r->SalaryIncreaseIndexCount(), 0);
         EXPECT_TRUE(r->TotalInvestment().IsZero());
         EXPECT_TRUE(r->DoctorEntityList().empty());
     }},
    {"parking derived values",
     [](MasterLoader& m) {
         auto& p = m.ParkingUnitSaveModel();
         // The slots add up to 3 + 4 = 7. The loader is made with a rate of 11, so adding 2 gives
         // 13, and the value without the offset is expected 5 lower, at 8.
         p.parkingRevealIndex = 3;
         p.undergroundParkingSlots = 4;
         p.IncreasePatientsPerMinBy(2);
     },
     [](MasterLoader& m) {
         EXPECT_EQ(m.ParkingUnitSaveModel().TotalUnlockedParkingSlots(), 7);
         EXPECT_EQ(m.ParkingUnitSaveModel().patientsPerMin, 13);
         EXPECT_EQ(m.ParkingUnitSaveModel().GetPatientPerMinWithoutOffset(), 8);
     }},
};

TEST(SaveModel, EdgeCases) {
    for (const auto& c : kModelCases) {
        SCOPED_TRACE(c.name);
        // A new loader for each case; its argument is the arrival rate that the parking case
        // counts from.
        MasterLoader m(11);
        c.act(m);
        c.check(m);
    }
}

TEST(SaveModel, ConstructorCreatesEveryRecordWithTheArrivalRate) {
    // 14 differs from the 10 that a loader without an argument reports, so this proves that the
    // argument reaches the parking record.
    MasterLoader m(14);
    EXPECT_EQ(m.ParkingUnitSaveModel().patientsPerMin, 14);
    EXPECT_EQ(m.ParkingUnitSaveModel().parkingRevealIndex, 0);
    EXPECT_TRUE(m.PlayerScoreModel().TotalIncome().IsZero());
    // Null means that no mission was ever recorded, which is a different state from an empty list.
    EXPECT_EQ(m.PlayerScoreModel().CompletedMissionIds(), nullptr);
    EXPECT_FALSE(m.PlayerScoreModel().CurrentMissionID().has_value());
    EXPECT_EQ(m.PlayerGameConfig().FtueType(), FTUEType::NONE);
    EXPECT_FALSE(m.PlayerGameConfig().Is_FTUE_Played());
    EXPECT_EQ(m.MegaUpgradeSaveModel().GetLevel(MegaUpgradeTypes::PATIENTS_ON_BUS), 0);
    EXPECT_FALSE(m.PromoCode().Is2TCoinPromocodeUsed());
}

TEST(SaveModel, LazyGettersCreateAndKeepMissingRecords) {
    // The first call of a getter makes the missing record with its initial values. Later calls
    // must return that same object, or changes made through the reference would be lost.
    MasterLoader m;  // as read from a save that lacks every record
    EXPECT_EQ(m.ParkingUnitSaveModel().patientsPerMin, 10);
    m.ParkingUnitSaveModel().parkingRevealIndex = 2;
    EXPECT_EQ(m.ParkingUnitSaveModel().parkingRevealIndex, 2);  // stored, not recreated
    ScoreSetUp::AddDiamonds(m.PlayerScoreModel(), 4);
    EXPECT_EQ(m.PlayerScoreModel().DiamondCount(), 4);
    EXPECT_TRUE(m.HospitalDepartmentSaveModel().HospitalDepartmentData().empty());
    // Compares addresses: two calls have to yield one object, not two equal ones.
    EXPECT_EQ(&m.PromoCode(), &m.PromoCode());
    EXPECT_TRUE(m.IsFirstTimeGame());
}

TEST(SaveModel, SetMissionCompleteKeepsTheGivenListObject) {
    PlayerScoreModel score;
    score.SetMissionComplete("first");  // no list yet: one is created
    // Guards the dereference in the next line.
    ASSERT_NE(score.CompletedMissionIds(), nullptr);
    EXPECT_EQ(*score.CompletedMissionIds(), std::vector<std::string>{"first"});

    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
    score.SetMissionComplete(list);
    // Compares pointers, not contents: the score adopts the caller's list. An id completed later
    // is therefore visible through the caller's own pointer, as the last check shows.
    EXPECT_EQ(score.CompletedMissionIds().get(), list.get());
    score.SetMissionComplete("c");
    EXPECT_EQ(list->back(), "c");
}

TEST(SaveModel, CopiesOfASavedGameDoNotShareTheMissionList) {
    MasterLoader original = MakeFullyPopulated();
    // Copying a loader has to duplicate the list, although setting a list shares it. Otherwise
    // playing on with one copy would change the other, here from 2 entries to 3.
    MasterLoader copy = original;
    copy.PlayerScoreModel().SetMissionComplete("only_in_copy");
    EXPECT_EQ(original.PlayerScoreModel().CompletedMissionIds()->size(), 2u);
    EXPECT_EQ(copy.PlayerScoreModel().CompletedMissionIds()->size(), 3u);
}

TEST(SaveModel, TravelKeepsGemsMissionsAndSettingsAndResetsTheHospital) {
    MasterLoader m = MakeFullyPopulated();
    // Ten ids on top of the two in the populated graph make the 12 expected after the move.
    for (int i = 0; i < 10; ++i) m.PlayerScoreModel().SetMissionComplete("m" + std::to_string(i));
    ScoreSetUp::SetDiamondCount(m.PlayerScoreModel(), 3);
    m.PlayerScoreModel().SetAdCampaignDateTime(123);
    // Holds the shared pointer, so the test can tell the same list from an equal copy.
    const auto missions = m.PlayerScoreModel().CompletedMissionIds();
    // auto drops the reference, so this and the next line take copies. A reference would follow
    // the move and compare the record with itself.
    const auto configBefore = m.PlayerGameConfig();
    const auto megaBefore = m.MegaUpgradeSaveModel();

    m.TravelToNewDestination(PrestigeLocationType::CITY, 11);

    auto& score = m.PlayerScoreModel();
    EXPECT_EQ(score.DiamondCount(), 3);
    EXPECT_EQ(score.CompletedMissionIds().get(), missions.get());  // the same list object
    EXPECT_EQ(score.CompletedMissionIds()->size(), 12u);
    // The move sets the current mission to this id, whatever it was before.
    EXPECT_EQ(score.CurrentMissionID(), std::optional<std::string>("Expansion"));
    EXPECT_EQ(score.CurrentPrestigeLocation(), PrestigeLocationType::CITY);
    EXPECT_TRUE(score.TotalIncome().IsZero());
    EXPECT_EQ(score.TotalPatientTreated(), 0);
    EXPECT_EQ(score.AdCampaignAdsWatchCount(), 0);
    // Set to 123 above, so a 0 here proves that the running campaign was ended by the move.
    EXPECT_EQ(score.AdCampaignDateTime(), 0);
    EXPECT_TRUE(m.HospitalDepartmentSaveModel().HospitalDepartmentData().empty());
    EXPECT_EQ(m.ParkingUnitSaveModel().patientsPerMin, 11);
    EXPECT_EQ(m.ParkingUnitSaveModel().parkingRevealIndex, 0);
    EXPECT_EQ(m.ParkingUnitSaveModel().undergroundParkingSlots, 0);

    EXPECT_EQ(m.PlayerGameConfig().FtueType(), configBefore.FtueType());
    EXPECT_EQ(m.PlayerGameConfig().SaveAttempt(), configBefore.SaveAttempt());
    EXPECT_EQ(m.PlayerGameConfig().LastPlayedTime(), configBefore.LastPlayedTime());
    // The travel count is the one config value checked here that changes: it goes up by exactly
    // one.
    EXPECT_EQ(m.PlayerGameConfig().TravelCount(), configBefore.TravelCount() + 1);
    for (int type = 0; type < 26; ++type) {
        const auto t = static_cast<MegaUpgradeTypes>(type);
        EXPECT_EQ(m.MegaUpgradeSaveModel().GetLevel(t), megaBefore.GetLevel(t));
    }
    // A new loader has this flag false, so true can just have been carried over. The other flag
    // stays false although the move goes to CITY: travelling does not mark that code as used.
    EXPECT_TRUE(m.PromoCode().Is2TCoinPromocodeUsed());
    EXPECT_FALSE(m.PromoCode().IsTravelledToCityCodeused());
}

// Each upgrade type must move its own saved level and no other.
TEST(SaveModel, UpdateLevelMovesExactlyTheNamedUpgrade) {
    using Getter = int32_t (MegaUpgradeSaveModel::*)() const;
    // The position in this table is the numeric value of the upgrade type, so the order must
    // follow the enum. Two swapped entries would each show up as a 0 where 2 is expected and a 2
    // where 0 is.
    const Getter getters[26] = {
        &MegaUpgradeSaveModel::CompulsivePatientsLevel,
        &MegaUpgradeSaveModel::PharmacyRnDLevel,
        &MegaUpgradeSaveModel::RoboticAttendantsLevels,
        &MegaUpgradeSaveModel::FamilyTreatmentPackage,
        &MegaUpgradeSaveModel::StaffBenifitsLevels,
        &MegaUpgradeSaveModel::ReceptionBonusLevels,
        &MegaUpgradeSaveModel::InvestorMarketingLevels,
        &MegaUpgradeSaveModel::TaxBenifitsLevels,
        &MegaUpgradeSaveModel::MegaAdvertisingLevels,
        &MegaUpgradeSaveModel::ENTRnD,
        &MegaUpgradeSaveModel::DentalRnD,
        &MegaUpgradeSaveModel::EyeDepartmentRnD,
        &MegaUpgradeSaveModel::GynecologyRnD,
        &MegaUpgradeSaveModel::PediatricsRnD,
        &MegaUpgradeSaveModel::OrthopedicRnD,
        &MegaUpgradeSaveModel::RadiologyRnD,
        &MegaUpgradeSaveModel::VirologyRnD,
        &MegaUpgradeSaveModel::NursingRnD,
        &MegaUpgradeSaveModel::CasualtyRnD,
        &MegaUpgradeSaveModel::SurgeryRnD,
        &MegaUpgradeSaveModel::BloodBankRnD,
        &MegaUpgradeSaveModel::SanitisationRnD,
        &MegaUpgradeSaveModel::InpatientRnD,
        &MegaUpgradeSaveModel::HousekeepingRnD,
        &MegaUpgradeSaveModel::DietaryRnD,
        &MegaUpgradeSaveModel::PatientsOnBus,
    };
    for (int type = 0; type < 26; ++type) {
        SCOPED_TRACE(Engine::EnumName(static_cast<MegaUpgradeTypes>(type)));
        // A new model for each type, so the other 25 levels are known to be 0.
        MegaUpgradeSaveModel model;
        model.UpdateLevel(static_cast<MegaUpgradeTypes>(type));
        // The second call tells counting up from merely setting the level to 1.
        model.UpdateLevel(static_cast<MegaUpgradeTypes>(type));
        for (int other = 0; other < 26; ++other)
            EXPECT_EQ((model.*getters[other])(), other == type ? 2 : 0) << "getter " << other;
        EXPECT_EQ(model.GetLevel(static_cast<MegaUpgradeTypes>(type)), 2);
    }
}

TEST(SaveModel, UpgradeValuesOutsideTheTableAreIgnored) {
    MegaUpgradeSaveModel model;
    // 26 is the first value past the table and -1 the last one before it. Updates with them change
    // nothing, and reading gives -1, which cannot be mistaken for an upgrade still at level 0.
    model.UpdateLevel(static_cast<MegaUpgradeTypes>(26));
    model.UpdateLevel(static_cast<MegaUpgradeTypes>(-1));
    EXPECT_EQ(model.GetLevel(static_cast<MegaUpgradeTypes>(26)), -1);
    EXPECT_EQ(model.GetLevel(static_cast<MegaUpgradeTypes>(-1)), -1);
    for (int type = 0; type < 26; ++type)
        EXPECT_EQ(model.GetLevel(static_cast<MegaUpgradeTypes>(type)), 0);
}

TEST(SaveModel, RecordOperationsOnAMissingDepartmentLogAndChangeNothing) {
    Engine::LogCapture capture;
    HospitalDepartmentSaveModel model;
    model.UpdateTotalInvestment(DepartmentType::ENT, 100);
    EXPECT_EQ(model.GetSalaryIndex(DepartmentType::ENT), 0);
    EXPECT_TRUE(model.HospitalDepartmentData().empty());
    // One line from the update and one from the index lookup. Neither call may create the missing
    // record, which is why the list is checked to be empty first.
    EXPECT_EQ(Engine::Log::CapturedWithPrefix("Game Error!! ").size(), 2u);

    model.UnlockDepartment(DepartmentType::ENT);
    model.UpdateTotalInvestment(DepartmentType::ENT, 100);
    // Investments add up: 100 + 50 = 150.
    model.UpdateTotalInvestment(DepartmentType::ENT, 50);
    model.GetData(DepartmentType::ENT)->IncreaseSalaryIndex();
    EXPECT_TRUE(model.GetData(DepartmentType::ENT)->TotalInvestment() == LargeNumber(150));
    EXPECT_EQ(model.GetSalaryIndex(DepartmentType::ENT), 1);
}

TEST(SaveModel, RecordsStayValidWhileMoreDepartmentsUnlock) {
    HospitalDepartmentSaveModel model;
    model.UnlockDepartment(DepartmentType::ENT);
    // This pointer is kept across 18 more unlocks, so adding a record must not move the existing
    // ones. Storage that relocates its elements as it grows would leave it dangling.
    HospitalDepartentSave* ent = model.GetData(DepartmentType::ENT);
    for (int type = 1; type < 19; ++type) model.UnlockDepartment(static_cast<DepartmentType>(type));
    ent->SetCurrLevel(9);
    // Written through the old pointer, read through a new lookup: both have to reach the same
    // record.
    EXPECT_EQ(model.GetData(DepartmentType::ENT)->CurrLevel(), 9);
}

TEST(SaveModel, ConfigAndKeys) {
    PlayerGameConfig config;
    config.IncreaseSaveAttemptCount();
    config.IncreaseSaveAttemptCount();
    EXPECT_EQ(config.SaveAttempt(), 2);
    // The finishing step does not yet count as played; FTUE_FINISHED does.
    config.SetFtueType(FTUEType::FTUE_FINISHING_INFO);
    EXPECT_FALSE(config.Is_FTUE_Played());
    config.SetFtueType(FTUEType::FTUE_FINISHED);
    EXPECT_TRUE(config.Is_FTUE_Played());
    // The spelling is part of the value and has to stay as it is for the key to match.
    EXPECT_STREQ(KEYS::KEY_MASYER_LOADER, "KEY_MASYER_LOADER");
}

// Saves store these values: a renumbered or misnamed member would corrupt every save.
TEST(SaveModel, EnumTablesNameEveryValueInOrder) {
    EXPECT_EQ(Engine::EnumCount<FTUEType>(), 46u);
    EXPECT_EQ(Engine::EnumCount<MegaUpgradeTypes>(), 26u);
    EXPECT_EQ(Engine::EnumCount<PrestigeLocationType>(), 6u);
    // Turns each number into its name and back, which fails if two members share a name. It would
    // not notice a number that moved together with its name, so the checks below pin some pairs
    // directly.
    for (int v = 0; v < 46; ++v)
        EXPECT_EQ(Engine::EnumParse<FTUEType>(Engine::EnumName(static_cast<FTUEType>(v))),
                  static_cast<FTUEType>(v));
    // The serializer test expects this same 41 in the written document.
    EXPECT_EQ(static_cast<int>(FTUEType::FTUE_FINISHED), 41);
    EXPECT_EQ(static_cast<int>(FTUEType::CONSULTATTION_QUEUE_FULL), 28);
    EXPECT_EQ(Engine::EnumName(FTUEType::HOSPITAL_ADMIN_CLOSE_2), "HOSPITAL_ADMIN_CLOSE_2");
    EXPECT_EQ(static_cast<int>(MegaUpgradeTypes::SANITISATION_RnD), 21);
    EXPECT_EQ(static_cast<int>(MegaUpgradeTypes::PATIENTS_ON_BUS), 25);
    EXPECT_EQ(Engine::EnumName(PrestigeLocationType::NEW_YORK), "NEW_YORK");
    EXPECT_EQ(static_cast<int>(PrestigeLocationType::UNKNOWN), 5);
}

}  // namespace
