/*
 * Sorts SDL events by type into those that restore the full frame rate and those that do not;
 * motion depends on the held-button mask.
 */
#include "app/FrontendInput.h"

namespace WardlyApp {

bool WakesTheFrameRate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            return e.motion.state != 0;
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION:
        case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

}  // namespace WardlyApp
