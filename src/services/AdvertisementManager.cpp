/*
 * Stands in for an advertising network: Start picks the provider, a timed routine marks one video
 * as loaded, and both Show calls go through Play, which uses that video up. Play hands a card to
 * the presenter and gets the outcome back through a closure that clears the playing state, counts
 * the result and caches the next video. The loaded and playing flags gate each play together, so a
 * second request is turned down while a card is up. A request that cannot be played still gets its
 * answer, one frame later.
 */
#include "services/AdvertisementManager.h"

#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SessionTap.h"
#include "platform/Settings.h"

namespace Management::Services {

void AdvertisementManager::LoadFields(const nlohmann::json& f) {
    cacheSeconds = Engine::SceneFields::Float(f, "cacheSeconds", cacheSeconds);
    retrySeconds = Engine::SceneFields::Float(f, "retrySeconds", retrySeconds);
}

void AdvertisementManager::Awake() { instance = this; }

void AdvertisementManager::OnDestroy() {
    // A component destroyed after a newer one has run Awake must not clear the newer one's
    // pointer.
    if (instance == this) instance = nullptr;
}

void AdvertisementManager::Start() {
    // The provider is the service's own answer: recorded, or taken from a record being played.
    const std::string answer = Engine::SessionTap::AnswerNow(Engine::Record::Service::AdProvider, [] {
        Engine::Record::Payload a;
        a.Text(Engine::Settings::AdProvider());
        return a.Bytes();
    });
    Engine::Record::Payload a(answer);
    std::optional<std::string> text;
    std::optional<uint64_t> ref;
    a.GetText(text, ref);
    const std::string p = text.value_or("local");
    // Any other text, as well as an answer with no text in it, selects the local provider.
    provider = p == "unavailable" ? Provider::Unavailable
               : p == "failing"   ? Provider::Failing
                                  : Provider::Local;
    initialised = true;
    Engine::Log::Info("Advertising: provider " + p + " started for rewarded videos");
    if (provider == Provider::Unavailable) return;  // nothing will ever load
    StartRoutine(CacheVideo(cacheSeconds));
}

bool AdvertisementManager::IsRewardedAdAvailable() const {
    return initialised && loaded && !playing;
}

Engine::Routine AdvertisementManager::CacheVideo(float delay) {
    co_await Engine::Wait::Seconds(delay);
    if (provider == Provider::Unavailable) co_return;
    // Set before the event is raised, so a listener that asks for availability already sees the
    // video.
    loaded = true;
    if (videoAdLoadedCallback.HasListeners()) videoAdLoadedCallback.Raise(true);
}

Engine::Routine AdvertisementManager::ReportNextFrame(std::function<void(bool)> cb, bool result) {
    // The wait keeps the callback from running inside the caller's own Show call.
    co_await Engine::Wait::NextFrame();
    if (cb) cb(result);
}

void AdvertisementManager::ShowRewardedVideo(const std::string& placement,
                                             std::function<void(bool)> onFinished) {
    Play(true, placement, std::move(onFinished));
}

void AdvertisementManager::ShowInterstitial(const std::string& placement,
                                            std::function<void(bool)> onShown) {
    Play(false, placement, std::move(onShown));
}

void AdvertisementManager::Play(bool rewarded, const std::string& placement,
                                std::function<void(bool)> cb) {
    if (!IsRewardedAdAvailable()) {
        Engine::Log::Info("Advertising: no video ready for " + placement);
        ++videosFailed;
        // No reload is started here: a load is already pending, or the card now playing starts one
        // when it closes.
        StartRoutine(ReportNextFrame(std::move(cb), false));
        return;
    }
    loaded = false;  // a video plays once; the next one is cached afterwards
    if (provider == Provider::Failing || !cardPresenter) {
        Engine::Log::Error("Advertising: the video for " + placement + " failed to play");
        ++videosFailed;
        StartRoutine(ReportNextFrame(std::move(cb), false));
        StartRoutine(CacheVideo(retrySeconds));
        return;
    }
    ++videosStarted;
    playing = true;
    cardPresenter(rewarded, [this, cb = std::move(cb), placement](bool finished) {
        playing = false;
        if (finished) ++videosFinished;
        Engine::Log::Info("Advertising: video for " + placement +
                          (finished ? " finished" : " closed before the end"));
        StartRoutine(CacheVideo(cacheSeconds));
        // Called last, when the playing flag and the counters already describe the closed card.
        if (cb) cb(finished);
    });
}

}  // namespace Management::Services
