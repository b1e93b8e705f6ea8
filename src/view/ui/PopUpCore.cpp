#include "view/ui/PopUpCore.h"

#include <nlohmann/json.hpp>

#include "types/Config.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/UICanvas.h"
#include "platform/World.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void PopUpCore::LoadFields(const nlohmann::json& f) {
    animTime = Engine::SceneFields::Float(f, "animTime", animTime);
    // A missing or unknown name keeps the current type.
    if (auto t = Engine::EnumParse<PopupType>(Engine::SceneFields::String(f, "popupType")))
        popupType = *t;
    refs.Load(f);
}

void PopUpCore::ResolveReferences() {
    canvas = GetComponent<Engine::UICanvas>();
}

void PopUpCore::OnEnable() {
    // The screens' holder counts the popups up: becoming visible adds one and takes the new
    // value, so the first popup draws at 501. A popup is enabled before it is handed its
    // holder, so it finds the holder of the scene itself; with none it draws at the first place.
    depthHolder = uiHolder ? uiHolder : Engine::World::Get().FindObjectOfType<UiHolder>(true);
    sortOrder = depthHolder ? ++depthHolder->POPUP_DEPTH_LEVEL : UiHolder::kPopupDepthBase + 1;
    if (canvas) canvas->sortOrder = sortOrder;
}

void PopUpCore::OnDisable() {
    // A popup goes before its holder (both in the scene's teardown, or the popup alone).
    if (depthHolder) --depthHolder->POPUP_DEPTH_LEVEL;
    depthHolder = nullptr;
}

void PopUpCore::Initilize(UiHolder* _uiHolder, ResultCallback onResultCallback, void*) {
    uiHolder = _uiHolder;
    cbOnResult = std::move(onResultCallback);
    if (uiHolder) {
        uiHolder->AddIntoPopupList(this);
        uiHolder->PlaySound(Audio::AudioType::MENU_POP_UP);
    }
}

void PopUpCore::CbOnBtnClicked(int btnIndex) {
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::MENU_CLOSE);
    // Only reports the button; the popup is not closed here.
    if (cbOnResult) cbOnResult(btnIndex, nullptr);
}

void PopUpCore::Close() {
    // A second call, such as a double click, must not start another routine that destroys the same
    // object.
    if (closing) return;
    closing = true;
    StartRoutine(ClosePopup());
}

Engine::Routine PopUpCore::ClosePopup() {
    // Waiting lets the handler that called Close finish before its popup is destroyed.
    co_await Engine::Wait::EndOfFrame();
    // Done while the popup still exists, so the holder is not left with a pointer to a destroyed
    // one.
    if (uiHolder) uiHolder->RemoveFromPopupList(this);
    Engine::World::Get().DestroyImmediate(gameObject());
}

void PopUpCore::PlayOpenAnimation(Engine::GameObject* baseTrans, std::function<void()> cb) {
    Engine::GameObject* target = baseTrans ? baseTrans : gameObject();
    // Starts small so that the tween visibly grows it to full size; without baseTrans the popup's
    // own object is scaled.
    target->transform().localScale = {0.8f, 0.8f, 0.8f};
    auto h = Engine::Tween::Scale(target, 1.f, animTime);
    if (cb) h.OnComplete(std::move(cb));
}

void PopUpCore::PlayCloseAnimation(Engine::GameObject* baseTrans, std::function<void()> cb) {
    Engine::GameObject* target = baseTrans ? baseTrans : gameObject();
    // Only shrinks the target; anything to happen afterwards, such as Close, belongs in the
    // callback.
    auto h = Engine::Tween::Scale(target, 0.8f, animTime);
    if (cb) h.OnComplete(std::move(cb));
}

}  // namespace Management::UI
