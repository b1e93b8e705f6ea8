#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace Management::Services {

// The game's advertising gateway. There is no advertising network on the desktop: the local
// provider "caches" a rewarded video for a moment and then plays a sponsor card that the screens
// draw (a few seconds of countdown, then the reward). The "adProvider" setting can make the
// provider unavailable (nothing ever loads) or failing (loads, then every play fails), so the
// screens' no-video and failure paths are real.
class AdvertisementManager : public Engine::Component {
  public:
    // Application key of the provider (48 lowercase hexadecimal characters).
    static constexpr const char* APP_ID = "5f3c0a9e7b21d4c68e90f1a2b3c4d5e6f708192a3b4c5d6e";

    enum class Provider { Local, Unavailable, Failing };
    // A sponsor card to show; `onDone(true)` when its countdown ran out, false when closed early.
    using CardPresenter = std::function<void(bool rewarded, std::function<void(bool)> onDone)>;

    static AdvertisementManager* Instance() { return instance; }
    // Raised with true whenever a rewarded video has finished loading.
    static inline Engine::Event<bool> videoAdLoadedCallback;

    float cacheSeconds = 1.5f;   // how long the local provider takes to load a video
    float retrySeconds = 20.f;   // a failing provider tries again this long after a failure

    bool IsInitialised() const { return initialised; }
    Provider CurrentProvider() const { return provider; }
    bool IsRewardedAdAvailable() const;
    bool IsInterstitialAvailable() const { return IsRewardedAdAvailable(); }
    // Plays a rewarded video; `onFinished(true)` only when it was watched to the end. A call with
    // no video ready, or on a failing provider, reports false (on the next frame).
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onFinished);
    void ShowInterstitial(const std::string& placement, std::function<void(bool)> onShown);
    bool IsNativeAdLoaded() const { return false; }

    // The screens draw the cards; without a presenter a video counts as failed.
    static void SetCardPresenter(CardPresenter presenter) { cardPresenter = std::move(presenter); }
    int VideosStarted() const { return videosStarted; }
    int VideosFinished() const { return videosFinished; }
    int VideosFailed() const { return videosFailed; }

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Play(bool rewarded, const std::string& placement, std::function<void(bool)> cb);
    Engine::Routine CacheVideo(float delay);
    Engine::Routine ReportNextFrame(std::function<void(bool)> cb, bool result);

    static inline AdvertisementManager* instance = nullptr;
    static inline CardPresenter cardPresenter;
    Provider provider = Provider::Local;
    bool initialised = false;
    bool loaded = false;
    bool playing = false;
    int videosStarted = 0, videosFinished = 0, videosFailed = 0;
};

}  // namespace Management::Services
