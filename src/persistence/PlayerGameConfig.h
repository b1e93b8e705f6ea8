#pragma once
#include <cstdint>

#include "persistence/SaveCodec.h"
#include "types/FTUEType.h"

namespace Management::SaveLoad {

// The player's configuration: tutorial position, the stamps of the last save and the number of
// moves to another destination.
class PlayerGameConfig {
  public:
    FTUE::FTUEType FtueType() const { return ftueType; }
    void SetFtueType(FTUE::FTUEType value) { ftueType = value; }
    int64_t LastPlayedTime() const { return lastPlayedTime; }
    void SetLastPlayedTime(int64_t ticks) { lastPlayedTime = ticks; }
    // The latest wall-clock moment this game was played at or paid up to. It never moves back,
    // so a clock set back and forward again pays no stretch of time away twice (0: older saves).
    int64_t PlayedUntilTime() const { return playedUntilTime; }
    void MarkPlayedUntil(int64_t ticks) {
        if (ticks > playedUntilTime) playedUntilTime = ticks;
    }
    // Doubles as the version number when choosing between the local and the cloud copy.
    int32_t SaveAttempt() const { return saveAttempt; }
    void SetSaveAttempt(int32_t value) { saveAttempt = value; }
    // Stops at the largest count: a wrapped count would lose every later cloud comparison.
    void IncreaseSaveAttemptCount() {
        if (saveAttempt < INT32_MAX) ++saveAttempt;
    }

    // How many times the hospital has moved to another destination (kept by every move).
    int32_t TravelCount() const { return travelCount; }
    void IncreaseTravelCount() {
        if (travelCount < INT32_MAX) ++travelCount;
    }

    bool Is_FTUE_Played() const { return ftueType == FTUE::FTUEType::FTUE_FINISHED; }

  private:
    friend struct Arch::Save::SaveFieldAccess;
    FTUE::FTUEType ftueType = FTUE::FTUEType::NONE;
    int64_t lastPlayedTime = 0;  // local wall-clock ticks
    int64_t playedUntilTime = 0;  // local wall-clock ticks
    int32_t saveAttempt = 0;
    int32_t travelCount = 0;  // absent from saves made before travelling was counted
};

}  // namespace Management::SaveLoad
