#pragma once

namespace Management {

// The flags that live for the whole process rather than for one scene (they survive a scene
// reload): gathered here so that one call puts a fresh game's values back.
struct SessionFlags {
    bool PLAY_OFFLINE = false;
    bool TraveledToNewDestination = false;
    // Headless runs start new games with the tutorial already finished.
    bool SkipTutorialForNewGames = false;
    // Patients arriving on foot at the spawn loop's pace, for a hospital without cars.
    bool ScriptedPatientArrivals = false;
    // The local file already holds the winner of a cloud choice made after the hospital was
    // built: the reload it asked for plays that file without asking the cloud again.
    bool SkipCloudReadOnce = false;
    // The drawing order handed to the next popup that opens.
    int POPUP_DEPTH_LEVEL = 500;

    static SessionFlags& Get() {
        static SessionFlags flags;
        return flags;
    }
    static void Reset() { Get() = SessionFlags{}; }
};

}  // namespace Management
