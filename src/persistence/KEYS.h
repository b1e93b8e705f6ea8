#pragma once

namespace Management::SaveLoad {

// Storage names. The misspelling is the name existing saves and cloud copies live under.
struct KEYS {
    static constexpr const char* KEY_MASYER_LOADER = "KEY_MASYER_LOADER";
};

}  // namespace Management::SaveLoad
