#include "platform/InAppReview.h"

namespace Engine {
namespace {
InAppReview::Presenter& Current() {
    static InAppReview::Presenter p;
    return p;
}
}  // namespace

void InAppReview::SetPresenter(Presenter presenter) { Current() = std::move(presenter); }
bool InAppReview::HasPresenter() { return static_cast<bool>(Current()); }

void InAppReview::RequestReviewFlow(const std::function<void(bool)>& done) {
    if (done) done(HasPresenter());
}

void InAppReview::LaunchReviewFlow(std::function<void(bool)> done) {
    // A copy: the presenter may be replaced while its prompt is up.
    Presenter p = Current();
    bool shown = p && p([done](bool answered) {
        if (done) done(answered);
    });
    if (!shown && done) done(false);
}

}  // namespace Engine
