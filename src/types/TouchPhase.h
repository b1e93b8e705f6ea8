#pragma once

namespace Management {

// What a finger did in the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace Management
