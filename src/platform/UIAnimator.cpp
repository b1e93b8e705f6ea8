/*
 * Plays named clips by writing an offset, scale and alpha into the widget's UIRect. Play looks up
 * the clip, kills the running tween and starts a 0-to-1 value tween whose steps call Pose. Stop
 * restores the neutral pose, while a clip that ends by itself leaves its last pose in place.
 */
#include "platform/UIAnimator.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/UIRect.h"

namespace Engine {
namespace {

Vector2 ReadVec2(const nlohmann::json& f, const char* key, Vector2 def) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_array() || it->size() != 2) return def;
    if (!(*it)[0].is_number() || !(*it)[1].is_number()) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

// The resting end of each clip is left unset, because the Clip defaults are the rest pose.
UIAnimator::UIAnimator() {
    Clip open;
    open.fromOffset = {0, 80};
    open.fromScale = 0.94f;
    open.fromAlpha = 0.f;
    Clip close;
    close.toOffset = {0, 80};
    close.toScale = 0.94f;
    close.toAlpha = 0.f;
    Clip pulse;
    pulse.duration = 0.6f;
    pulse.toScale = 1.05f;
    pulse.loop = true;
    clips = {{"OpenUI", open}, {"CloseUI", close}, {"Pulse", pulse}};
}

// With OpenUI at t = 0.5 the offset is (0, 40), the scale 0.97 and the alpha 0.5.
void UIAnimator::Pose(const Clip& c, float t) {
    auto* rect = GetComponent<UIRect>();
    if (!rect) return;
    rect->animOffset = c.fromOffset + (c.toOffset - c.fromOffset) * t;
    rect->animScale = Lerp(c.fromScale, c.toScale, t);
    rect->animAlpha = Lerp(c.fromAlpha, c.toAlpha, t);
}

void UIAnimator::Play(const std::string& state) {
    auto it = clips.find(state);
    if (it == clips.end()) {
        Log::Error("UIAnimator '" + gameObject()->Path() + "': no state '" + state + "'");
        return;
    }
    tween.Kill();
    if (!playerEnabled) return;
    current = state;
    const Clip clip = it->second;
    // Posed at once, because the tween takes its first step only in the next tween step and the
    // old pose would show until then.
    Pose(clip, 0.f);
    // The lambda holds its own copy of the clip, so later changes to clips do not reach a running
    // tween. With the game object as target, destroying it also ends the tween that uses this.
    tween = Tween::Value(gameObject(), 0.f, 1.f, clip.duration,
                         [this, clip](float t) { Pose(clip, t); });
    if (clip.loop) tween.SetYoyoLoops(-1);
}

void UIAnimator::Stop() {
    tween.Kill();
    current.clear();
    if (auto* rect = GetComponent<UIRect>()) {
        rect->animOffset = {0, 0};
        rect->animScale = 1.f;
        rect->animAlpha = 1.f;
    }
}

bool UIAnimator::IsPlaying() const {
    return tween.IsActive();
}

void UIAnimator::SetPlayerEnabled(bool e) {
    if (e == playerEnabled) return;
    playerEnabled = e;
    if (!e) {
        Stop();
        return;
    }
    // An inactive object is left to OnEnable, which starts autoPlay on activation.
    if (!autoPlay.empty() && gameObject()->activeInHierarchy()) Play(autoPlay);
}

void UIAnimator::OnEnable() {
    if (playerEnabled && !autoPlay.empty()) Play(autoPlay);
}

void UIAnimator::LoadFields(const nlohmann::json& f) {
    autoPlay = SceneFields::String(f, "autoPlay", autoPlay);
    auto it = f.find("clips");
    if (it == f.end() || !it->is_object()) return;
    for (auto& [name, c] : it->items()) {
        if (!c.is_object()) continue;
        // Starts from the clip already held under that name, so giving OpenUI only a duration
        // keeps its slide, scale and fade.
        Clip clip = clips.count(name) ? clips[name] : Clip{};
        clip.duration = SceneFields::Float(c, "duration", clip.duration);
        clip.fromOffset = ReadVec2(c, "fromOffset", clip.fromOffset);
        clip.toOffset = ReadVec2(c, "toOffset", clip.toOffset);
        clip.fromScale = SceneFields::Float(c, "fromScale", clip.fromScale);
        clip.toScale = SceneFields::Float(c, "toScale", clip.toScale);
        clip.fromAlpha = SceneFields::Float(c, "fromAlpha", clip.fromAlpha);
        clip.toAlpha = SceneFields::Float(c, "toAlpha", clip.toAlpha);
        clip.loop = SceneFields::Bool(c, "loop", clip.loop);
        clips[name] = clip;
    }
}

}  // namespace Engine
