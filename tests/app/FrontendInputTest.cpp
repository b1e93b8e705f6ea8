// What wakes an idle window to the full frame rate: what the player does, not a pointer passing
// over the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/FrontendInput.h"

namespace {

TEST(FrontendInput, PressesDragsWheelAndKeysWakeTheFrameRateAPassingPointerDoesNot) {
    struct Case {
        const char* what;
        Uint32 type;
        Uint32 buttons;  // held during a mouse move
        bool wakes;
    } cases[] = {
        {"the pointer passing over", SDL_MOUSEMOTION, 0, false},
        {"a drag with the left button", SDL_MOUSEMOTION, SDL_BUTTON_LMASK, true},
        {"a drag with the right button", SDL_MOUSEMOTION, SDL_BUTTON_RMASK, true},
        {"a press", SDL_MOUSEBUTTONDOWN, 0, true},
        {"a release", SDL_MOUSEBUTTONUP, 0, true},
        {"the wheel", SDL_MOUSEWHEEL, 0, true},
        {"a finger down", SDL_FINGERDOWN, 0, true},
        {"a finger moving", SDL_FINGERMOTION, 0, true},
        {"a finger up", SDL_FINGERUP, 0, true},
        {"a key", SDL_KEYDOWN, 0, true},
        {"typed text", SDL_TEXTINPUT, 0, true},
        {"the window moved", SDL_WINDOWEVENT, 0, false},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        if (c.type == SDL_MOUSEMOTION) e.motion.state = c.buttons;
        EXPECT_EQ(WardlyApp::WakesTheFrameRate(e), c.wakes) << c.what;
    }
}

}  // namespace
