/*
 * Names the game's three main states and the finer steps within them, each with its own name
 * table. The two enums are separate types with overlapping numbers, and nothing here ties a
 * sub-state to its main state.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Arch::Core {

enum class State : int32_t { PREGAME = 0, INGAME = 1, POSTGAME = 2 };

enum class SubStates : int32_t {
    User_Login = 0,
    PregameLoad = 1,
    PrestigeSceneLoad = 2,
    PregameInit = 3,
    PregameLevelSet = 4,
    PregameUiUpdate = 5,
    PregameFinished = 6,
    // UiHolder::OnStateChange reacts to this step alone: it then fills the income and score
    // header.
    IngameInit = 7,
    IngameFinished = 8,
    PostInit = 9,
    Result = 10,
    PostFinished = 11,
    // Numbered after the post-game steps, so comparing sub-states with less-than does not tell
    // which part of the game they belong to.
    FTUE_IN_GAME_INIT = 12,
    FTUE_PART_ONE_FINISHED = 13,
};

}  // namespace Arch::Core

WARDLY_ENUM_TABLE(Arch::Core::State, WARDLY_ENUM_ENTRY(Arch::Core::State, PREGAME),
                  WARDLY_ENUM_ENTRY(Arch::Core::State, INGAME),
                  WARDLY_ENUM_ENTRY(Arch::Core::State, POSTGAME))

#define WARDLY_SS(X) WARDLY_ENUM_ENTRY(Arch::Core::SubStates, X)
WARDLY_ENUM_TABLE(Arch::Core::SubStates, WARDLY_SS(User_Login), WARDLY_SS(PregameLoad),
                  WARDLY_SS(PrestigeSceneLoad), WARDLY_SS(PregameInit), WARDLY_SS(PregameLevelSet),
                  WARDLY_SS(PregameUiUpdate), WARDLY_SS(PregameFinished), WARDLY_SS(IngameInit),
                  WARDLY_SS(IngameFinished), WARDLY_SS(PostInit), WARDLY_SS(Result),
                  WARDLY_SS(PostFinished), WARDLY_SS(FTUE_IN_GAME_INIT),
                  WARDLY_SS(FTUE_PART_ONE_FINISHED))
#undef WARDLY_SS
