#pragma once
#include <cstdint>
#include <string>

#include "types/MoodState.h"

namespace Management::Patient {

// The emoticon shown when a patient takes a mood, and the colour its figure takes.
class HumanExpressionData {
  public:
    Hospital::Core::Mood::MoodState moodState = Hospital::Core::Mood::MoodState::NORMAL;
    std::string sprite;  // empty: no bubble for this mood
    uint32_t color = 0x6FA8DC;
};

}  // namespace Management::Patient
