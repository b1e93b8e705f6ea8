// Save layout of the saved-game graph. Keys are the records' field names; enums are stored by
// value with their name alongside for people reading the file (the value wins on load).
#include <algorithm>
#include <nlohmann/json.hpp>

#include "persistence/FieldReader.h"
#include "persistence/MasterLoader.h"

#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/MegaUpgradeSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/PromoCode.h"
#include "persistence/SaveLimits.h"
#include "base/EnumNames.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace Arch::Save {

using nlohmann::json;
using namespace Management::SaveLoad;

namespace {

// An in-range value is left alone without a note; otherwise it moves to the nearer bound and the
// note names both values. With bounds 1 to 20, a saved 0 becomes 1 and a saved 35 becomes 20.
template <class T>
void ClampField(std::vector<std::string>& notes, const std::string& name, T& value, T lo, T hi) {
    if (value >= lo && value <= hi) return;
    // Kept for the note, since the next step overwrites the value.
    const T was = value;
    value = value < lo ? lo : hi;
    notes.push_back("Saved " + name + " " + std::to_string(was) + " is outside " +
                    std::to_string(lo) + " to " + std::to_string(hi) + "; using " +
                    std::to_string(value));
}

// Saved wall-clock times are real times: a clock running ahead of the real one (a headless run
// following its frames) writes them shifted back by its lead and reads them shifted forward, so
// a later start never finds a time of this run ahead of its own clock. 0 (never set) stays 0.
int64_t ToSavedTime(int64_t ticks) {
    // With a lead of 100, time 1000 is saved as 900. A time not above the lead is saved as it is,
    // so the subtraction can't turn a set time into 0, which would read as never set.
    const int64_t lead = Engine::WallClock::LeadOverSystem();
    return ticks > lead ? ticks - lead : ticks;
}
int64_t FromSavedTime(int64_t ticks) {
    // The reverse shift: with a lead of 100, a saved 900 becomes 1000. Times of 0 or less stay as
    // they are, and so do times so large that adding the lead would overflow.
    const int64_t lead = Engine::WallClock::LeadOverSystem();
    return ticks > 0 && ticks < INT64_MAX - lead ? ticks + lead : ticks;
}

}  // namespace

// Befriended by the saved game and the department model, so it can reach their private fields.
// Writing and reading are overloads chosen by record type, and a key must be spelled alike in
// both. Reading fills an object that already holds its starting values, and a failure in a nested
// record is passed up until the whole load gives no result. Design limits are not applied here on
// reading but by a separate call to Clamp.
struct SaveFieldAccess {
    // The key "ftueType" gives two entries, "ftueType" with the number and "ftueTypeName" with the
    // text. Renumbering an enum therefore changes what existing saves mean, while renaming a value
    // does not.
    template <class E>
    static void WriteEnum(json& out, const char* key, E value) {
        out[key] = static_cast<int32_t>(value);
        out[std::string(key) + "Name"] = Engine::EnumName(value);
    }

    static json Write(const PlayerScoreModel& m) {
        json out;
        out["totalIncome"] = LargeNumberToJson(m.totalIncome);
        out["diamondCount"] = m.diamondCount;
        out["totalPatientTreated"] = m.totalPatientTreated;
        out["adCampaignAdsWatchCount"] = m.adCampaignAdsWatchCount;
        out["adCampaignDateTime"] = ToSavedTime(m.adCampaignDateTime);
        WriteEnum(out, "currentPrestigeLocationIndex", m.CurrentPrestigeLocation());
        // An unset list is written as null and an empty one as [], so the file tells the two
        // apart.
        out["completedMissionIds"] = m.completedMissionIds ? json(*m.completedMissionIds) : json();
        out["currentMissionId"] = m.currentMissionId ? json(*m.currentMissionId) : json();
        return out;
    }

    static void Read(FieldReader& r, PlayerScoreModel& m) {
        r.Read("totalIncome", m.totalIncome);
        r.Read("diamondCount", m.diamondCount);
        r.Read("totalPatientTreated", m.totalPatientTreated);
        r.Read("adCampaignAdsWatchCount", m.adCampaignAdsWatchCount);
        r.Read("adCampaignDateTime", m.adCampaignDateTime);
        // The shift follows the read directly, so the rest of the game sees this time on its own
        // clock. A time written through ToSavedTime needs this counterpart.
        m.adCampaignDateTime = FromSavedTime(m.adCampaignDateTime);
        // Read as a plain number, so an unknown destination does not stop the load here; Clamp
        // later replaces it with 0.
        r.Read("currentPrestigeLocationIndex", m.currentPrestigeLocationIndex);
        if (const json* list = r.Array("completedMissionIds")) {
            // The list is built aside and handed over only once its entries have all proved to be
            // texts. One entry of another kind fails the record and leaves the model's list
            // untouched.
            auto ids = std::make_shared<PlayerScoreModel::MissionList>();
            for (const auto& id : *list) {
                if (!id.is_string())
                    return r.Fail("field " + r.PathOf("completedMissionIds") +
                                  " holds something other than texts");
                ids->push_back(id.get<std::string>());
            }
            m.completedMissionIds = std::move(ids);
        }
        r.Read("currentMissionId", m.currentMissionId);
    }

    static json Write(const PlayerGameConfig& c) {
        json out;
        WriteEnum(out, "ftueType", c.ftueType);
        // Both times go through the shift, while the two counters below are stored as they are. A
        // further time field would need the shift in both Write and Read.
        out["lastPlayedTime"] = ToSavedTime(c.lastPlayedTime);
        out["playedUntilTime"] = ToSavedTime(c.playedUntilTime);
        out["saveAttempt"] = c.saveAttempt;
        out["travelCount"] = c.travelCount;
        return out;
    }

    static void Read(FieldReader& r, PlayerGameConfig& c) {
        r.ReadEnum("ftueType", c.ftueType);
        r.Read("lastPlayedTime", c.lastPlayedTime);
        c.lastPlayedTime = FromSavedTime(c.lastPlayedTime);
        r.Read("playedUntilTime", c.playedUntilTime);  // absent from older saves: 0
        c.playedUntilTime = FromSavedTime(c.playedUntilTime);
        r.Read("saveAttempt", c.saveAttempt);
        r.Read("travelCount", c.travelCount);
    }

    static json Write(const HospitalDepartentSave& d) {
        json out;
        WriteEnum(out, "departmentType", d.departmentType);
        out["isDepartmentUnlocked"] = d.isDepartmentUnlocked;
        out["currLevel"] = d.currLevel;
        out["staffCount"] = d.staffCount;
        out["patientTreated"] = d.patientTreated;
        out["salaryIncreaseIndexCount"] = d.salaryIncreaseIndexCount;
        out["unlockedWaitingSeats"] = d.unlockedWaitingSeats;
        // A doctor record has no fields yet: each is an empty object, so the count survives.
        out["doctorEntityList"] = json::array();
        for (size_t i = 0; i < d.doctorEntityList.size(); ++i)
            out["doctorEntityList"].push_back(json::object());
        out["totalInvestment"] = LargeNumberToJson(d.totalInvestment);
        out["isWaitingChairUnlocked"] = d.isWaitingChairUnlocked;
        return out;
    }

    // Reads one entry of the department list. Failures name `path`, which ends in the entry's
    // index such as [2], and give no record at all rather than a half-filled one.
    static std::optional<HospitalDepartentSave> ReadDepartment(const json& object,
                                                               const std::string& path,
                                                               std::string* error) {
        FieldReader r(object, path, error);
        // The type is read before the other fields because the record is constructed from it. The
        // -1 only fills the variable until then and does not reach a record when the key is
        // absent.
        int32_t type = -1;
        r.Read("departmentType", type);
        if (r.Failed()) return std::nullopt;
        // An absent key does not count as a failure for the reader, so it needs its own check:
        // without a type, no lookup could find the record.
        if (!object.contains("departmentType")) {
            r.Fail(path + " has no departmentType");
            return std::nullopt;
        }
        HospitalDepartentSave d(static_cast<Management::Hospital::DepartmentType>(type));
        r.Read("isDepartmentUnlocked", d.isDepartmentUnlocked);
        r.Read("currLevel", d.currLevel);
        r.Read("staffCount", d.staffCount);
        r.Read("patientTreated", d.patientTreated);
        r.Read("salaryIncreaseIndexCount", d.salaryIncreaseIndexCount);
        r.Read("unlockedWaitingSeats", d.unlockedWaitingSeats);
        // Only the length of the list matters: three entries give three default doctors, whatever
        // the entries hold.
        if (const json* doctors = r.Array("doctorEntityList"))
            d.doctorEntityList.assign(doctors->size(), DoctorEntity{});
        r.Read("totalInvestment", d.totalInvestment);
        r.Read("isWaitingChairUnlocked", d.isWaitingChairUnlocked);
        if (r.Failed()) return std::nullopt;
        return d;
    }

    // List order is kept, so departments come back in unlocking order.
    static json Write(const HospitalDepartmentSaveModel& m) {
        json list = json::array();
        for (const auto& d : m.hospitalDepartmentData) list.push_back(Write(d));
        // The doubled braces make an object with one key; with single braces the JSON library
        // would build an array of the name and the list.
        return json{{"hospitalDepartmentData", std::move(list)}};
    }

    // `error` is the text filled by ReadDepartment, separate from the one `r` reports to, and is
    // passed in through ReadRecord's extra argument.
    static void Read(FieldReader& r, HospitalDepartmentSaveModel& m, std::string* error) {
        const json* list = r.Array("hospitalDepartmentData");
        // Without a list the model simply stays empty.
        if (!list) return;
        const std::string path = r.PathOf("hospitalDepartmentData");
        for (size_t i = 0; i < list->size(); ++i) {
            auto d = ReadDepartment((*list)[i], path + "[" + std::to_string(i) + "]", error);
            // One unreadable department fails the whole record, and with it the load, instead of
            // quietly dropping something the player owns. The entry's own message is passed on
            // when there is one.
            if (!d) return r.Fail(error && !error->empty() ? *error : path + " is unreadable");
            // Every lookup finds a department's first record: a second one is dropped, so the
            // hospital is built from the record the game reads.
            const auto same = [&](const HospitalDepartentSave& kept) {
                return kept.departmentType == d->departmentType;
            };
            // Compares with the records kept so far. For types 3, 5, 3 the first two are kept, and
            // the entry at index 2 is logged and skipped without failing the load.
            if (std::any_of(m.hospitalDepartmentData.begin(), m.hospitalDepartmentData.end(), same)) {
                Engine::Log::Warning("Saved game holds a second record of department " +
                                     std::string(Engine::EnumName(d->departmentType)) + " (" +
                                     path + "[" + std::to_string(i) + "]); the first is kept");
                continue;
            }
            // Moved only after the duplicate check, which still reads the type from `d`.
            m.hospitalDepartmentData.push_back(std::move(*d));
        }
    }

    static json Write(const ParkingUnitSaveModel& p) {
        return json{{"parkingRevealIndex", p.parkingRevealIndex},
                    {"undergroundParkingSlots", p.undergroundParkingSlots},
                    {"patientsPerMin", p.patientsPerMin}};
    }

    static void Read(FieldReader& r, ParkingUnitSaveModel& p) {
        r.Read("parkingRevealIndex", p.parkingRevealIndex);
        r.Read("undergroundParkingSlots", p.undergroundParkingSlots);
        r.Read("patientsPerMin", p.patientsPerMin);
    }

    // The level table drives writing, reading and clamping alike, so a level added to it is
    // covered in all three. Its names are the keys in the file: renaming one leaves the level
    // saved under the old name unread.
    static json Write(const MegaUpgradeSaveModel& m) {
        json out = json::object();
        for (const auto& level : MegaUpgradeSaveModel::LevelFields())
            out[std::string(level.name)] = m.*level.field;
        return out;
    }

    static void Read(FieldReader& r, MegaUpgradeSaveModel& m) {
        // The temporary text gives the reader a terminated key and lives until the call returns.
        for (const auto& level : MegaUpgradeSaveModel::LevelFields())
            r.Read(std::string(level.name).c_str(), m.*level.field);
    }

    static json Write(const PromoCode& p) {
        return json{{"is2TCoinPromocodeUsed", p.is2TCoinPromocodeUsed},
                    {"isTravelledToCityCodeUsed", p.isTravelledToCityCodeUsed}};
    }

    static void Read(FieldReader& r, PromoCode& p) {
        r.Read("is2TCoinPromocodeUsed", p.is2TCoinPromocodeUsed);
        r.Read("isTravelledToCityCodeUsed", p.isTravelledToCityCodeUsed);
    }

    // A record missing from the graph stays missing: the getters create it on first use.
    template <class Record>
    static void WriteRecord(json& out, const char* key, const RecordSlot<Record>& record) {
        // Leaves the key out altogether instead of writing null, and ReadRecord leaves the slot
        // empty when it finds no object.
        if (record) out[key] = Write(*record);
    }

    template <class Record, class... Extra>
    static void ReadRecord(FieldReader& parent, const char* key, RecordSlot<Record>& slot,
                           Record initial, Extra... extra) {
        // A record without an object under its key leaves the slot empty and is no failure in
        // itself, so partial saves still load.
        const json* object = parent.Object(key);
        if (!object) return;
        // The nested reader reports into its own text, which is handed to the parent once the
        // record is done. The parent's failed state then decides the whole load.
        std::string error;
        FieldReader r(*object, parent.PathOf(key), &error);
        // `extra` is empty for most records; for departments it carries the error text and so
        // selects the three-argument Read. `initial` brings the starting values that fields
        // missing from the file keep.
        Read(r, initial, extra...);
        if (r.Failed()) return parent.Fail(error);
        // Reached only on success, so a slot never receives a partly read record.
        slot = std::move(initial);
    }

    static json Write(const MasterLoader& m) {
        // Starts as an object so that a game without records is written as {} and not as null.
        json out = json::object();
        WriteRecord(out, "playerScoreModel", m.playerScoreModel);
        WriteRecord(out, "playerGameConfig", m.playerGameConfig);
        WriteRecord(out, "hospitalDepartmentSaveModel", m.hospitalDepartmentSaveModel);
        WriteRecord(out, "parkingUnitSaveModel", m.parkingUnitSaveModel);
        WriteRecord(out, "megaUpgradeSaveModel", m.megaUpgradeSaveModel);
        WriteRecord(out, "promoCode", m.promoCode);
        return out;
    }

    // All or nothing: a failure in one record gives no game, even if the others were readable.
    static std::optional<MasterLoader> ReadMasterLoader(const json& data, std::string* error) {
        MasterLoader m;
        FieldReader r(data, "data", error);
        ReadRecord(r, "playerScoreModel", m.playerScoreModel, PlayerScoreModel());
        ReadRecord(r, "playerGameConfig", m.playerGameConfig, PlayerGameConfig());
        // Lives here because the department reader receives a pointer to it and must be able to
        // use it throughout the call below.
        std::string departmentError;
        ReadRecord(r, "hospitalDepartmentSaveModel", m.hospitalDepartmentSaveModel,
                   HospitalDepartmentSaveModel(), &departmentError);
        // The 10 is the rate a parking record keeps when the file lacks the field. It equals the
        // default MasterLoader uses for a missing record, and the two should stay in step.
        ReadRecord(r, "parkingUnitSaveModel", m.parkingUnitSaveModel, ParkingUnitSaveModel(10));
        ReadRecord(r, "megaUpgradeSaveModel", m.megaUpgradeSaveModel, MegaUpgradeSaveModel());
        ReadRecord(r, "promoCode", m.promoCode, PromoCode());
        if (r.Failed()) return std::nullopt;
        return m;
    }

    // Brings a loaded game within the design limits in place, adding a note for corrections the
    // player or support should hear about. Missing records are skipped, not created. The
    // configuration comes before the campaign end, because that limit is worked out from the
    // corrected last play time.
    static void Clamp(MasterLoader& m, const SaveLimits& l, std::vector<std::string>& notes) {
        constexpr int32_t kMax32 = INT32_MAX;
        if (auto& s = m.playerScoreModel) {
            // Handled apart from ClampField because income has a floor but no upper limit, and its
            // text comes from the number's own ToString.
            if (s->totalIncome < LargeNumber(0.0)) {
                notes.push_back("Saved totalIncome " + s->totalIncome.ToString() +
                                " is below 0; using 0");
                s->totalIncome = LargeNumber(0.0);
            }
            ClampField(notes, "diamondCount", s->diamondCount, 0, kMax32);
            ClampField(notes, "totalPatientTreated", s->totalPatientTreated, 0, kMax32);
            ClampField(notes, "adCampaignAdsWatchCount", s->adCampaignAdsWatchCount, 0, kMax32);
            // An unknown destination is the first one (the village), as the scenery loader does.
            if (s->currentPrestigeLocationIndex < 0 ||
                s->currentPrestigeLocationIndex > l.maxPrestigeLocation) {
                notes.push_back("Saved currentPrestigeLocationIndex " +
                                std::to_string(s->currentPrestigeLocationIndex) + " is outside 0 to " +
                                std::to_string(l.maxPrestigeLocation) + "; using 0");
                s->currentPrestigeLocationIndex = 0;
            }
        }
        if (auto& c = m.playerGameConfig) {
            // The bound sits one below the largest value, so a saved 2147483647 becomes 2147483646
            // and one more can be added without overflow.
            ClampField(notes, "saveAttempt", c->saveAttempt, 0, kMax32 - 1);
            ClampField(notes, "travelCount", c->travelCount, 0, kMax32);
            // A last play ahead of the clock is the clock's doing (set back, or a run whose
            // clock ran ahead), not a damaged field: it counts as now, without a note; the
            // game says so once.
            if (l.nowTicks > 0 && c->lastPlayedTime > l.nowTicks) c->lastPlayedTime = l.nowTicks;
            // Comes after the clock rule, so a time ahead of now has already been lowered
            // silently. With this upper bound only a negative time can still be changed, and it
            // becomes 0 with a note.
            ClampField(notes, "lastPlayedTime", c->lastPlayedTime, int64_t{0}, INT64_MAX);
            // Kept when ahead of the clock: time up to it has been played or paid already.
            ClampField(notes, "playedUntilTime", c->playedUntilTime, int64_t{0}, INT64_MAX);
        }
        // The score record is visited a second time because its campaign end depends on the last
        // play time settled just above.
        if (auto& s = m.playerScoreModel) {
            // Every take is saved at once, so the end was written at the last save at the latest
            // and lies at most the longest stack ahead of it (of now, for a save never stamped).
            const int64_t lastSave = m.playerGameConfig && m.playerGameConfig->lastPlayedTime > 0
                                         ? m.playerGameConfig->lastPlayedTime
                                         : l.nowTicks;
            // With a last save at 1000 and a longest campaign of 300, the latest end is 1300, so a
            // saved 5000 becomes 1300. If either number is unknown (0), or the sum would overflow,
            // the upper limit falls away and only negative times are corrected.
            const int64_t latestEnd = lastSave > 0 && l.longestCampaignTicks > 0 &&
                                              lastSave < INT64_MAX - l.longestCampaignTicks
                                          ? lastSave + l.longestCampaignTicks
                                          : INT64_MAX;
            ClampField(notes, "adCampaignDateTime", s->adCampaignDateTime, int64_t{0}, latestEnd);
        }
        if (auto& d = m.hospitalDepartmentSaveModel) {
            for (auto& rec : d->hospitalDepartmentData) {
                // Added to the field name so that the note tells which department was corrected.
                const std::string of = " of " + std::string(Engine::EnumName(rec.departmentType));
                // A department's own top level wins over the general one: with 50 for this type
                // and 100 in general, a saved 80 becomes 50. Types not in the table use the
                // general limit.
                auto max = l.departmentMaxLevel.find(rec.departmentType);
                ClampField(notes, "currLevel" + of, rec.currLevel, 1,
                           max != l.departmentMaxLevel.end() ? max->second : l.maxDepartmentLevel);
                // Staff, like the level, has a floor of 1, so a saved 0 comes back as 1; the
                // counters below may be 0.
                ClampField(notes, "staffCount" + of, rec.staffCount, 1, l.maxStaff);
                ClampField(notes, "patientTreated" + of, rec.patientTreated, 0, kMax32);
                ClampField(notes, "salaryIncreaseIndexCount" + of, rec.salaryIncreaseIndexCount, 0,
                           l.maxSalarySteps);
                ClampField(notes, "unlockedWaitingSeats" + of, rec.unlockedWaitingSeats, 0,
                           l.maxWaitingSeats);
            }
        }
        if (auto& p = m.parkingUnitSaveModel) {
            ClampField(notes, "parkingRevealIndex", p->parkingRevealIndex, 0,
                       l.maxParkingRevealIndex);
            ClampField(notes, "undergroundParkingSlots", p->undergroundParkingSlots, 0,
                       l.maxUndergroundSlots);
            // The floor comes from the limits rather than being 0, so a saved rate of 0 is raised
            // to the design's lowest rate when that is higher.
            ClampField(notes, "patientsPerMin", p->patientsPerMin, l.minPatientsPerMin,
                       l.maxPatientsPerMin);
        }
        if (auto& u = m.megaUpgradeSaveModel) {
            for (const auto& level : MegaUpgradeSaveModel::LevelFields())
                ClampField(notes, std::string(level.name), (*u).*level.field, 0,
                           l.maxMegaUpgradeLevel);
        }
    }
};


}  // namespace Arch::Save

namespace Management::SaveLoad {

// Meant to be called after loading, since the codec does not clamp. The game is changed in place
// and the notes are returned in the order the fields were checked. An empty list does not prove
// that nothing changed: a last play time ahead of the clock is lowered without a note.
std::vector<std::string> ClampToDesign(MasterLoader& game, const SaveLimits& limits) {
    std::vector<std::string> notes;
    Arch::Save::SaveFieldAccess::Clamp(game, limits, notes);
    return notes;
}

}  // namespace Management::SaveLoad

namespace Arch::Save {

// Produces only the records' data; the type name and version are separate constants of the codec.
json SaveCodec<MasterLoader>::Write(const MasterLoader& value) {
    return SaveFieldAccess::Write(value);
}

std::optional<MasterLoader> SaveCodec<MasterLoader>::Read(const json& data, int /*version*/,
                                                          std::string* error) {
    // Version 1 is the only layout so far; later versions migrate here.
    return SaveFieldAccess::ReadMasterLoader(data, error);
}

}  // namespace Arch::Save
