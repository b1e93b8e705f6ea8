// The loading bar fills where the player can see it: it never jumps, and the splash stays until
// the bar is full, without holding the game back or taking touches meanwhile.
#include "GameBootFixture.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiUtilities.h"

using Management::UI::UiUtilities;

namespace {

TEST(LoadingBar, TheShownBarClimbsAtMostFromEmptyToFullInItsTime) {
    struct Case {
        float shown, target, dt, after;
    };
    const float step = 0.1f / UiUtilities::kBarFillSeconds;
    const Case cases[] = {
        {0.f, 1.f, 0.1f, step},               // a finished load still fills gradually
        {0.f, 0.05f, 0.1f, 0.05f},            // never past the target
        {0.5f, 0.2f, 0.1f, 0.5f},             // never back
        {0.95f, 1.f, 0.1f, 1.f},              // ends exactly full
        {0.f, 2.f, 10.f, 1.f},                // targets beyond full count as full
        {0.3f, 1.f, -1.f, 0.3f},              // a clock going back changes nothing
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UiUtilities::ShownBarFill(c.shown, c.target, c.dt), c.after)
            << c.shown << " -> " << c.target << " in " << c.dt;
}

class LoadingBarTest : public GameBootTest {};

TEST_F(LoadingBarTest, TheSplashGoesOnlyOnceItsBarIsFull) {
    Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    auto* utilities = host->FindUiHolder()->GetUiUtilities();
    ASSERT_NE(utilities, nullptr);
    // The game is ready; the bar runs out its last part while the hospital starts.
    ASSERT_TRUE(utilities->IsSplashVisible());
    float last = utilities->LoadingBarFill();
    EXPECT_LT(last, 1.f);
    int frames = 0;
    while (utilities->IsSplashVisible() && frames < 120) {
        Frames(1);
        ++frames;
        EXPECT_GE(utilities->LoadingBarFill(), last);
        last = utilities->LoadingBarFill();
    }
    EXPECT_FALSE(utilities->IsSplashVisible());
    EXPECT_FLOAT_EQ(last, 1.f);
    EXPECT_LE(frames, 60 * UiUtilities::kBarFillSeconds + 2);
}

}  // namespace
