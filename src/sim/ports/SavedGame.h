#pragma once

namespace Management {

namespace SaveLoad { class MasterLoader; }

// The saved game in memory, as the world reads and writes it between saves.
class SavedGame {
public:
    virtual ~SavedGame() = default;
    // A fresh game (arrival rate 10) when none is held yet.
    virtual SaveLoad::MasterLoader& MasterLoader() = 0;
    virtual bool HasMasterLoader() const = 0;
};

}  // namespace Management
