// The installation settings and the player preferences: whatever bytes settings.json or
// prefs.json holds (the first input byte chooses which, even for settings, odd for
// preferences), reading them never crashes, every accessor answers, and a preference written
// after a damaged file reads back.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "FuzzSupport.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    (void)Fuzz::AssetsCopy();  // points the config and data folders at a private temp folder
    return 0;
}

namespace {

// A fresh config folder per input: damaged files kept aside must not pile up.
void PutOnly(const std::string& name, std::string_view bytes) {
    const std::string folder = Engine::Paths::ConfigDir();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        PutOnly("settings.json", text);
        Engine::Settings::Reload();
        (void)Engine::Settings::InternetCheckUrl();
        (void)Engine::Settings::SupportUrl();
        (void)Engine::Settings::CloudDir();
        (void)Engine::Settings::PlayGamesAvailable();
        const std::string ads = Engine::Settings::AdProvider();
        if (ads != "local" && ads != "unavailable" && ads != "failing")
            Fuzz::Violated("an ad provider outside the three was taken");
        (void)Engine::Settings::SponsorCardsForOffers();
        (void)Engine::Settings::AnalyticsEnabled();
        if (Engine::Settings::AnalyticsMaxBytes() < 1024)
            Fuzz::Violated("an analytics limit below 1024 was taken");
        return 0;
    }
    PutOnly("prefs.json", text);
    Engine::PlayerPrefs::Reload();
    (void)Engine::PlayerPrefs::GetInt("SETTING_MUSIC", 1);
    (void)Engine::PlayerPrefs::GetString("SETTING_MUSIC", "");
    (void)Engine::PlayerPrefs::HasKey("x");
    Engine::PlayerPrefs::SetInt("FUZZ_CHECK", 7);
    Engine::PlayerPrefs::Reload();
    if (Engine::PlayerPrefs::GetInt("FUZZ_CHECK", 0) != 7)
        Fuzz::Violated("a preference written after the file was read did not read back");
    return 0;
}
