/*
 * Keeps one replaceable presenter behind both review steps: the request only reports whether one
 * is set, through SessionTap, and the launch actually calls it.
 */
#include "platform/InAppReview.h"

#include "platform/SessionTap.h"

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
    const std::string answer = SessionTap::AnswerNow(Record::Service::ReviewFlow, [] {
        Record::Payload p;
        p.Bool(HasPresenter());
        return p.Bytes();
    });
    Record::Payload p(answer);
    bool ok = false;
    p.GetBool(ok);
    if (done) done(ok);
}

void InAppReview::LaunchReviewFlow(std::function<void(bool)> done) {
    // A copy: the presenter may be replaced while its prompt is up.
    Presenter p = Current();
    // An empty presenter is not called. When nothing is shown, `done(false)` runs before this
    // returns; otherwise `done` is left to the prompt's answer.
    bool shown = p && p([done](bool answered) {
        if (done) done(answered);
    });
    if (!shown && done) done(false);
}

}  // namespace Engine
