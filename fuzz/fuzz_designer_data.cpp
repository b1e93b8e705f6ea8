// Every designer-data reader, the way the game and `data check` read the files: the first byte
// picks one document of the shipped data, the rest of the input replaces it, and every loader
// and the whole data check run over the folder. None may crash or hang.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/GameplayDataCheck.h"
#include "data/DepartmenStaffAndSalarytData.h"
#include "data/DepartmentStaffHireCost.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "data/DepartmentUpgrades.h"
#include "data/DesignerData.h"
#include "data/JsonReader.h"
#include "data/MegaUpgradeDataContainer.h"
#include "data/ParkingJsonModel.h"
#include "data/PromoCodeList.h"
#include "data/WaitingLobbyUnlockModel.h"
#include "data/GameNotificationScriptable.h"
#include "data/GameLoadProbability.h"
#include "data/DoctorDataContainer.h"
#include "data/PatientTypeScriptable.h"
#include "data/BoostersTypeContainer.h"
#include "data/PrestigeDataCollection.h"
#include "view/ui/AdCountdownManager.h"
#include "data/CarDataContainer.h"
#include "data/CarMoverDataContainer.h"
#include "data/FTUEDataContainer.h"
#include "data/GameAudioScriptable.h"

namespace {

// The list is built on the first call and kept for the whole process. Building it also makes the
// private assets copy, because the folder is searched there.
const std::vector<std::string>& DataFiles() {
    static const std::vector<std::string> files = Fuzz::JsonFilesUnder("data");
    return files;
}

// T is named at the call, since the text alone cannot tell which model to read. Both the result
// and the error are dropped: a refusal is a normal outcome here, and only a crash or a hang
// counts.
template <class T>
void ReadAs(std::string_view text) {
    std::string error;
    (void)Arch::Json::JsonReader::TryLoadJson<T>(text, error);
}

}  // namespace

// Asking for the file list here makes the assets copy and walks its data folder before the first
// input, so no input pays for that work.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    (void)DataFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is nothing to pick a file with, and size - 1 below would wrap
    // round to a huge length.
    if (size == 0) return 0;
    // The remainder keeps any byte inside the list: with 30 files, byte 37 picks index 7.
    const std::string& file = DataFiles()[data[0] % DataFiles().size()];
    // A one-byte input leaves this empty, so the readers also meet an empty document.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The in-memory readers, each over the same bytes.
    using namespace Management::Hospital::Json;
    ReadAs<DepartmenStaffAndSalarytData>(text);
    ReadAs<DepartmentUpgrades>(text);
    ReadAs<ParkingJsonModel>(text);
    ReadAs<WaitingLobbyUnlockModel>(text);
    std::string error;
    if (auto hire = Arch::Json::JsonReader::TryLoadJson<DepartmentStaffHireCost>(text, error)) {
        Replica::DepartmentStaffHireCostReplica replica(*hire);
        // The lookups run only on a table the reader accepted. Staff starts at -1, so a negative
        // index is tried for each type as well.
        for (int type = 0; type < 24; ++type)
            for (int staff = -1; staff < 12; ++staff)
                (void)replica.GetStaffHireCost(static_cast<Management::Hospital::DepartmentType>(type),
                                               staff);
    }
    const std::string owned(text);
    (void)Management::SaveLoad::GameLoadProbability::FromJson(owned);
    (void)Management::GameNotifications::GameNotificationScriptable::FromJson(owned);
    (void)Management::Patient::PatientTypeScriptable::FromJson(owned);
    (void)Management::Doctor::DoctorDataContainer::FromJson(owned);
    if (auto mega = Management::Scriptable::MegaUpgradeDataContainer::FromJson(owned)) {
        // Types start below zero, and levels run from -1 up to and including MaxLevel(). If that
        // is 5, PriceAt is asked for seven levels, -1 to 5.
        for (int type = -1; type < 28; ++type) {
            const auto& d = mega->GetData(static_cast<Management::Scriptable::MegaUpgradeTypes>(type));
            for (int level = -1; level <= d.MaxLevel(); ++level) (void)d.PriceAt(level);
        }
    }
    if (auto codes = Management::Scriptable::PromoCodeList::FromJson(owned, {}))
        (void)codes->PositionOf("KQFREEGOLD");
    // Declared before the collector that is built on it, so it is destroyed after it.
    std::vector<std::string> problems;
    const Management::Scriptable::DataProblems collect(problems);
    if (auto boosters = Management::Scriptable::BoostersTypeContainer::FromJson(owned, collect)) {
        (void)boosters->InvestorGemsRandomReward();
        (void)boosters->InvestorPaymentForNextDepartment();
    }
    (void)Management::GameNotifications::GameNotificationScriptable::FromJson(owned, collect);
    (void)Management::FTUE::FTUEDataContainer::FromJson(owned, collect);
    // The stored time of the campaign's daily countdown comes from the preferences file.
    (void)Management::UI::AdCountdownManager::ParseStoredTime(owned);
    {
        std::vector<std::string> tutorialProblems;
        // With exceptions off, malformed text comes back as a discarded value instead of a throw,
        // so Parse is given only well-formed JSON.
        const auto doc = nlohmann::json::parse(owned, nullptr, /*allow_exceptions=*/false);
        if (!doc.is_discarded()) (void)Management::FTUE::FTUEDataContainer::Parse(doc, &tutorialProblems);
    }

    // The file readers and the whole check, with the picked file replaced.
    Fuzz::SwappedFile swapped(file, text);
    // The loaders below that take this folder find the input in the picked file and the shipped
    // contents in the others. The swap has to last until they have all run.
    const std::string& assets = Fuzz::AssetsCopy();
    (void)Management::Scriptable::DesignerData::Load(assets);
    (void)Management::Prestige::PrestigeDataCollection::LoadAsset(assets);
    (void)Management::Scriptable::MegaUpgradeDataContainer::LoadAsset(assets);
    (void)Management::Car::CarDataContainer::LoadAsset(assets, "cars.json");
    (void)Management::Car::CarMoverDataContainer::LoadAsset(assets, "car_mover.json");
    (void)Management::Audio::GameAudioScriptable::FromJson(owned, assets);
    (void)Management::FTUE::FTUEDataContainer::LoadAsset(assets);
    (void)Management::Scriptable::BoostersTypeContainer::LoadAsset(assets);
    (void)Management::GameNotifications::GameNotificationScriptable::LoadAsset(assets);
    (void)Management::Scriptable::PromoCodeList::LoadAsset(assets, {});
    (void)Management::CheckAllData(assets);
    // On return the swapped file's destructor writes the original bytes back, so the next input
    // starts from the shipped data again.
    return 0;
}
