#pragma once
#include <string>

namespace Engine {

// Installation settings (not player preferences): read once from <config>/settings.json, with
// defaults for every key; the command line may override them for one run.
//   "internetCheckUrl"  address fetched by the start-up internet check
//   "supportUrl"        the support page of the settings screen
//   "reviewUrl"         the page a player who enjoys the game is sent to (default: supportUrl)
//   "cloudDir"          folder holding the cloud copy of the saved game (may be a synced folder)
//   "playGamesAvailable" false makes every sign-in fail (as with --offline)
//   "adProvider"        "local" (sponsor cards, the default), "unavailable" (no video ever
//                       loads) or "failing" (videos load but fail to play)
//   "sponsorCardsForOffers" true: boosters and the campaign play a sponsor card before granting
//   "analyticsEnabled"  false: no analytics lines are written
//   "analyticsMaxBytes" size at which analytics.jsonl is rotated (default 1 MiB)
class Settings {
public:
    static std::string AdProvider();
    static bool SponsorCardsForOffers();
    static bool AnalyticsEnabled();
    static long AnalyticsMaxBytes();
    static void SetAdProvider(const std::string& v);
    static void SetSponsorCardsForOffers(bool v);
    static void SetAnalyticsEnabled(bool v);
    static void SetAnalyticsMaxBytes(long v);
    static std::string InternetCheckUrl();
    static std::string SupportUrl();
    static std::string ReviewUrl();
    static std::string CloudDir();
    static bool PlayGamesAvailable();

    static void SetInternetCheckUrl(const std::string& v);
    static void SetCloudDir(const std::string& v);
    static void SetPlayGamesAvailable(bool v);
    static void Reload();  // re-read the file (after the config folder changed)
};

}  // namespace Engine
