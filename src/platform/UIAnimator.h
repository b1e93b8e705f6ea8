#pragma once
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TweenHandle.h"

namespace Engine {

// Plays named clips on a widget's rectangle: a slide, a scale about the centre and a fade of the
// whole subtree. Screens carry "OpenUI" and "CloseUI"; buttons carry a looping "Pulse" that runs
// while the player is enabled. The clips are driven by the engine's tweens.
class UIAnimator : public Component {
  public:
    struct Clip {
        float duration = 0.5f;
        Vector2 fromOffset{0, 0}, toOffset{0, 0};
        float fromScale = 1.f, toScale = 1.f;
        float fromAlpha = 1.f, toAlpha = 1.f;
        bool loop = false;  // there and back until stopped
    };

    UIAnimator();

    // Starts `state` from its beginning; an unknown name is logged and ignored.
    void Play(const std::string& state);
    void Stop();  // back to the rest pose
    bool IsPlaying() const;
    const std::string& CurrentState() const { return current; }
    bool HasClip(const std::string& state) const { return clips.count(state) > 0; }
    // A disabled player rests and does not play.
    void SetPlayerEnabled(bool e);
    bool PlayerEnabled() const { return playerEnabled; }
    // The state started whenever the player is (re-)enabled; empty for none.
    std::string autoPlay;

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void OnEnable() override;

  private:
    void Pose(const Clip& c, float t);
    std::map<std::string, Clip> clips;
    std::string current;
    TweenHandle tween;
    bool playerEnabled = true;
};

}  // namespace Engine
