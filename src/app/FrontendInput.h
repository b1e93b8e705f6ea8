#pragma once
#include <SDL.h>

namespace WardlyApp {

// Whether an event is the player doing something the screen answers: a press, a release, a drag
// (a move with a button or a finger down), the wheel, a key or typed text. A pointer passing
// over the window with nothing held changes nothing in the game, so it leaves an idle window at
// its slow pace.
bool WakesTheFrameRate(const SDL_Event& e);

}  // namespace WardlyApp
