#pragma once

namespace Management {

// The flags that live for the whole run of the game rather than for one scene (they survive a
// scene reload). The game's host keeps them and hands them to each scene it loads; a scene
// built with no host (a test's) keeps its own.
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
    // A bus is on its way to, or waiting at, the bus stand: the other cars leave by the first
    // exit meanwhile.
    bool IS_BUS_IN_THE_SCENE = false;
};

}  // namespace Management
