/*
 * Lets persistence tests fill a saved game, compare two games and handle raw files in a throwaway
 * folder. MakeFullyPopulated and ExpectSameGraph work as a pair: the first sets the fields, the
 * second compares them, so a new saved field needs a line in both. Large numbers enter through Big
 * and are compared by SameBits, which makes rounding count as a difference. TempFolderTest points
 * the process-wide paths and prefs into a new root before a test, and removes that root and any
 * fault hook afterwards.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/LargeNumber.h"
#include "persistence/FieldReader.h"
#include "persistence/MasterLoader.h"
#include "persistence/SaveSerializer.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "persistence/PlayerScoreModel.h"
#include "types/PrestigeLocationType.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/MegaUpgradeSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PromoCode.h"

namespace SaveTest {
// A saved record of some other type than the game: what a wrong-kind file on disk decodes to.
struct OtherRecord {
    int32_t value = 0;
};
}  // namespace SaveTest

// The specialization has to sit in a namespace enclosing SaveCodec, so SaveTest is closed above
// and opened again below. OtherRecord must be complete by here, because Read returns it inside an
// optional.
template <>
struct Arch::Save::SaveCodec<SaveTest::OtherRecord> {
    static constexpr std::string_view TypeName = "TestOtherRecord";
    static constexpr int Version = 1;
    static nlohmann::json Write(const SaveTest::OtherRecord& r) { return {{"value", r.value}}; }
    // The version argument is unnamed because the data is read the same way whatever version it
    // carries.
    static std::optional<SaveTest::OtherRecord> Read(const nlohmann::json& data, int,
                                                     std::string* error) {
        SaveTest::OtherRecord r;
        FieldReader fields(data, "data", error);
        fields.Read("value", r.value);
        // Failure is asked for once, after the reads, so a further field needs just its own Read
        // line above this check. A failed read gives nullopt, not a half-filled record.
        if (fields.Failed()) return std::nullopt;
        return r;
    }
};

namespace SaveTest {

using namespace Management::SaveLoad;
using Management::FTUE::FTUEType;
using Management::Hospital::DepartmentType;
using Management::Prestige::PrestigeLocationType;
using Management::Scriptable::MegaUpgradeTypes;

inline LargeNumber Big(const char* text) {
    auto value = LargeNumber::Parse(text);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. Text that does not parse fails the test and shows the text, and the caller carries on
    // with a default LargeNumber.
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(LargeNumber());
}

inline bool SameBits(const LargeNumber& a, const LargeNumber& b) {
    // Comparing the bytes of the mantissa allows no tolerance: 0.0 and -0.0 differ although ==
    // calls them equal, and a NaN matches a NaN of the same bits although == would not.
    return std::memcmp(&a.mantissa, &b.mantissa, sizeof(double)) == 0 && a.exponent == b.exponent;
}

// A saved game with every field away from its initial value.
inline MasterLoader MakeFullyPopulated() {
    MasterLoader m(12);
    auto& score = m.PlayerScoreModel();
    // 4.56789e400 is past the range of a double, which ends near 1.8e308, so a save that squeezed
    // the number into one double could not bring it back.
    Management::SaveLoad::ScoreSetUp::SetTotalIncome(score, Big("4.56789e400"));
    Management::SaveLoad::ScoreSetUp::SetDiamondCount(score, 37);
    score.UpdatePatientTreatemtnCount(1234);
    for (int i = 0; i < 3; ++i) score.IncreaseAdWatchCount();
    // This value is above 2^53. Doubles of this size lie 128 apart, so a trip through a double
    // would change the last digits and the comparison would notice. The last played time below is
    // chosen in the same range.
    score.SetAdCampaignDateTime(638400000000000123LL);
    score.UpdatePrestigeLocation(PrestigeLocationType::NEW_YORK);
    score.SetMissionComplete("ENT_Checklist");
    score.SetMissionComplete("Dental_Office");
    score.SetCurrentMissionID("Expansion");

    auto& config = m.PlayerGameConfig();
    config.SetFtueType(FTUEType::FTUE_FINISHED);
    config.SetLastPlayedTime(638400123456789012LL);
    config.SetSaveAttempt(77);
    config.IncreaseTravelCount();
    config.IncreaseTravelCount();

    auto& departments = m.HospitalDepartmentSaveModel();
    departments.UnlockDepartment(DepartmentType::ENT);
    departments.UnlockDepartment(DepartmentType::CONSULTATION_FEES);
    departments.UnlockDepartment(DepartmentType::PHARMASY);
    // The pointer is used without a null check, so the departments are unlocked before they are
    // looked up.
    auto* ent = departments.GetData(DepartmentType::ENT);
    ent->SetCurrLevel(42);
    ent->SetStaffCount(4);
    ent->SetSalaryIndex(6);
    ent->SetTotalInvestment(Big("1.23456789012345e-7"));
    // Three doctors beside a staff count of 4, a salary index of 6 and 5 seats: the small numbers
    // differ, so a save that swaps two of these fields does not pass by luck.
    ent->DoctorEntityList().resize(3);
    departments.UpdatePatientTreatment(DepartmentType::ENT, 900);
    departments.UpdateWaitingSeats(DepartmentType::ENT, 5);
    auto* fees = departments.GetData(DepartmentType::CONSULTATION_FEES);
    fees->SetCurrLevel(3);
    fees->SetTotalInvestment(Big("-2.5e30"));
    departments.UpdateStaff(DepartmentType::CONSULTATION_FEES, 2);

    auto parking = ParkingUnitSaveModel(13);
    parking.parkingRevealIndex = 2;
    parking.undergroundParkingSlots = 7;
    m.SetParkingUnitSaveModel(parking);

    // Each type gets type % 5 + 1 calls: type 0 one, type 4 five, type 5 one again, type 7 three.
    // None is left without a call, and neighbours get different numbers of calls, so levels
    // shifted by one place show up. The bound 26 must match the loop in ExpectSameGraph.
    for (int type = 0; type < 26; ++type)
        for (int n = 0; n <= type % 5; ++n)
            m.MegaUpgradeSaveModel().UpdateLevel(static_cast<MegaUpgradeTypes>(type));

    m.PromoCode().Use2TPromoCode();
    return m;
}

inline void ExpectSameDepartment(const HospitalDepartentSave& a, const HospitalDepartentSave& b) {
    EXPECT_EQ(a.DepartmentType(), b.DepartmentType());
    EXPECT_EQ(a.IsDepartmentUnlocked(), b.IsDepartmentUnlocked());
    EXPECT_EQ(a.CurrLevel(), b.CurrLevel());
    EXPECT_EQ(a.StaffCount(), b.StaffCount());
    EXPECT_EQ(a.PatientTreated(), b.PatientTreated());
    EXPECT_EQ(a.SalaryIncreaseIndexCount(), b.SalaryIncreaseIndexCount());
    EXPECT_EQ(a.UnlockedWaitingSeats(), b.UnlockedWaitingSeats());
    // Just the length of the doctor list is compared, not what the entries hold.
    EXPECT_EQ(a.DoctorEntityList().size(), b.DoctorEntityList().size());
    EXPECT_TRUE(SameBits(a.TotalInvestment(), b.TotalInvestment()));
}

// Field by field, so a field the save forgets shows up here.
inline void ExpectSameGraph(MasterLoader& a, MasterLoader& b) {
    auto& sa = a.PlayerScoreModel();
    auto& sb = b.PlayerScoreModel();
    EXPECT_TRUE(SameBits(sa.TotalIncome(), sb.TotalIncome()));
    EXPECT_EQ(sa.DiamondCount(), sb.DiamondCount());
    EXPECT_EQ(sa.TotalPatientTreated(), sb.TotalPatientTreated());
    EXPECT_EQ(sa.AdCampaignAdsWatchCount(), sb.AdCampaignAdsWatchCount());
    EXPECT_EQ(sa.AdCampaignDateTime(), sb.AdCampaignDateTime());
    EXPECT_EQ(sa.CurrentPrestigeLocationIndex(), sb.CurrentPrestigeLocationIndex());
    // The list of completed missions may be null. Both sides must agree on that before either is
    // dereferenced, and ASSERT leaves this function when they do not. It does not end the calling
    // test, which goes on with its next statement.
    ASSERT_EQ(sa.CompletedMissionIds() == nullptr, sb.CompletedMissionIds() == nullptr);
    if (sa.CompletedMissionIds()) {
        EXPECT_EQ(*sa.CompletedMissionIds(), *sb.CompletedMissionIds());
    }
    EXPECT_EQ(sa.CurrentMissionID(), sb.CurrentMissionID());

    EXPECT_EQ(a.PlayerGameConfig().FtueType(), b.PlayerGameConfig().FtueType());
    EXPECT_EQ(a.PlayerGameConfig().LastPlayedTime(), b.PlayerGameConfig().LastPlayedTime());
    EXPECT_EQ(a.PlayerGameConfig().SaveAttempt(), b.PlayerGameConfig().SaveAttempt());
    EXPECT_EQ(a.PlayerGameConfig().TravelCount(), b.PlayerGameConfig().TravelCount());

    const auto& da = a.HospitalDepartmentSaveModel().HospitalDepartmentData();
    const auto& db = b.HospitalDepartmentSaveModel().HospitalDepartmentData();
    // A fatal check, because the loop indexes both lists by the length of the first. Entries are
    // paired by position, so the same departments in another order count as a difference.
    ASSERT_EQ(da.size(), db.size());
    for (size_t i = 0; i < da.size(); ++i) ExpectSameDepartment(da[i], db[i]);

    EXPECT_EQ(a.ParkingUnitSaveModel().parkingRevealIndex,
              b.ParkingUnitSaveModel().parkingRevealIndex);
    EXPECT_EQ(a.ParkingUnitSaveModel().undergroundParkingSlots,
              b.ParkingUnitSaveModel().undergroundParkingSlots);
    EXPECT_EQ(a.ParkingUnitSaveModel().patientsPerMin, b.ParkingUnitSaveModel().patientsPerMin);

    for (int type = 0; type < 26; ++type) {
        const auto t = static_cast<MegaUpgradeTypes>(type);
        EXPECT_EQ(a.MegaUpgradeSaveModel().GetLevel(t), b.MegaUpgradeSaveModel().GetLevel(t))
            << "upgrade " << type;
    }

    EXPECT_EQ(a.PromoCode().Is2TCoinPromocodeUsed(), b.PromoCode().Is2TCoinPromocodeUsed());
    EXPECT_EQ(a.PromoCode().IsTravelledToCityCodeused(), b.PromoCode().IsTravelledToCityCodeused());
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, the
// same as an empty file, so a test that cares about the difference must check existence itself.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes straight to the path without AtomicFile, so a test can plant damaged or leftover files
// under any name. The parent folder must already exist. The stream closes on return, so the bytes
// can be read back at once.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every test gets fresh, empty data and config folders.
class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/wardly-persistence-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        Engine::Paths::SetDataDir(root_ + "/data");
        Engine::Paths::SetConfigDir(root_ + "/config");
        // Comes after both folders are set, since a reload before that would still work with the
        // folders of the previous test.
        Engine::PlayerPrefs::Reload();
    }
    void TearDown() override {
        // The hook belongs to the process, not to the fixture, and may hold references to locals
        // of the finished test, so it must be gone before anything else writes a file.
        Engine::AtomicFile::SetFaultHook({});
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(root_, ec);
    }
    std::string DataDir() const { return root_ + "/data"; }
    std::string ConfigDir() const { return root_ + "/config"; }
    std::string root_;
};

}  // namespace SaveTest
