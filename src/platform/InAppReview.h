#pragma once
#include <functional>

namespace Engine {

// The desktop stand-in for a store's in-app review flow. There is no store: the game installs a
// presenter (its own "enjoying the game?" prompt) and the flow completes when the player
// answers it. Without a presenter the request fails, as a review flow does on a device that
// cannot show one.
class InAppReview {
  public:
    // Shows the prompt and later calls `answered` once (true when the player answered it);
    // false when it cannot show one now.
    using Presenter = std::function<bool(std::function<void(bool answered)> answered)>;
    static void SetPresenter(Presenter presenter);
    static bool HasPresenter();

    // `done(ok)`: ok when a review flow can be shown.
    static void RequestReviewFlow(const std::function<void(bool ok)>& done);
    // `done(ok)`: ok when the flow ran to its end without error.
    static void LaunchReviewFlow(std::function<void(bool ok)> done);
};

}  // namespace Engine
