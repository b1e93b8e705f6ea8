#pragma once

namespace Management {

// Shared constants.
struct Config {
    static constexpr const char* SETTING_MUSIC = "SETTING_MUSIC";
    static constexpr const char* SETTING_SOUND = "SETTING_SOUND";
    static constexpr const char* SETTING_RANGE_UPGRADE = "SETTING_RANGE_UPGRADE";
    static constexpr const char* REVIEW_THE_GAME = "REVIEW_THE_GAME";
    static constexpr const char* GOOGLE_SILENT_LOGIN = "GOOGLE_SILENT_LOGIN";
    static constexpr int BOOSTER_TIMER = 1;
    // Double income stacks up to a day ahead (48 takes of the campaign); a take beyond that
    // adds no time, and a restored campaign is held to the same bound.
    static constexpr double AD_CAMPAIGN_LONGEST_STACK_MINUTES = 24 * 60;
};

}  // namespace Management
