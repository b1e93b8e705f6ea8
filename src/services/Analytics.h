#pragma once
#include <map>
#include <string>
#include <vector>

namespace Management::Services {

// Analytics sink. Nothing leaves the machine: each event is a line of the log and a JSON line
// (event, parameters, game time, wall time) appended to analytics.jsonl in the data folder. The
// file is rotated to analytics.1.jsonl when it reaches the "analyticsMaxBytes" setting, so at
// most two files of that size exist; "analyticsEnabled" false writes nothing.
class Analytics {
public:
    using Params = std::map<std::string, std::string>;
    static void SendEvent(const std::string& name, const Params& params = {});
    static const std::vector<std::string>& SentEvents();
    static void ClearSent();
    static std::string FilePath();       // analytics.jsonl of the current data folder
    static std::string RotatedPath();    // the previous file
    // Closes the file (the data folder changes, the game quits).
    static void Close();
    // The JSON line of an event (no newline).
    static std::string Line(const std::string& name, const Params& params, double gameSeconds,
                            const std::string& wallTime);
};

// The game's single entry point for events, under the name the screens use.
class AnalyticsManager {
public:
    static void CustomEvent(const std::string& eventStr, const Analytics::Params& data = {}) {
        Analytics::SendEvent(eventStr, data);
    }
    static void Initilize() {}
};

// Event names; each value is its member name.
struct EventStrings {
    static constexpr const char* DEPARTMENT_UPGRADE = "DEPARTMENT_UPGRADE";
    static constexpr const char* RECEPTION_HIRE = "RECEPTION_HIRE";
    static constexpr const char* PARKING_UNLOCK = "PARKING_UNLOCK";
    static constexpr const char* UNDERGROUND_PARKING_UNLOCK = "UNDERGROUND_PARKING_UNLOCK";
    static constexpr const char* BOOSTER_POPUP_CLICK = "BOOSTER_POPUP_CLICK";
    static constexpr const char* BOOSTER_POPUP_AD_VIEW_REJECT = "BOOSTER_POPUP_AD_VIEW_REJECT";
    static constexpr const char* BOOSTER_POPUP_AD_VIEW = "BOOSTER_POPUP_AD_VIEW";
    static constexpr const char* PRESTIGE_LEVEL_CHANGE = "PRESTIGE_LEVEL_CHANGE";
    static constexpr const char* PHARMCY_MONEY_COLLECT = "PHARMCY_MONEY_COLLECT";
    static constexpr const char* NEW_DEPARTMENT_UNLOCKED = "NEW_DEPARTMENT_UNLOCKED";
    static constexpr const char* MEGA_UPGRADE_UPDATE = "MEGA_UPGRADE_UPDATE";
    static constexpr const char* CLOUD_SAVE = "CLOUD_SAVE";
};

}  // namespace Management::Services
