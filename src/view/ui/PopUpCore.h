#pragma once
#include <any>
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "types/PopupType.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UICanvas;
}

namespace Management::UI {

class UiHolder;
class UI_Button;

// Base of every popup: created from a template on its own drawing surface above the screens
// (each later popup above the earlier ones), reports its buttons through one result callback,
// and is closed (destroyed at the end of the frame) by whoever opened it.
class PopUpCore : public Engine::Component {
  public:
    using ResultCallback = std::function<void(int btnIndex, const std::any* customData)>;

    PopupType popupType = PopupType::GENERIC_POPUP;
    float animTime = 0.8f;

    virtual void Initilize(UiHolder* _uiHolder, ResultCallback onResultCallback, void* uiCamera);
    virtual void CbOnBtnClicked(int btnIndex);
    virtual void Close();
    // The button the back key (Escape on a desktop) presses while this popup is on top: its own
    // close button, so closing by key does just what the button does. None: the popup waits for
    // an answer.
    virtual UI_Button* BackButton() const { return nullptr; }
    virtual Engine::Routine ClosePopup();
    virtual void PlayOpenAnimation(Engine::GameObject* baseTrans,
                                   std::function<void()> cbAnimFinished);
    virtual void PlayCloseAnimation(Engine::GameObject* baseTrans,
                                    std::function<void()> cbAnimFinished);

    int SortOrder() const { return sortOrder; }
    bool IsClosing() const { return closing; }
    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

    WidgetRefs refs;
    UiHolder* uiHolder = nullptr;
    // The holder whose popup count this one's drawing place was taken from (while enabled).
    UiHolder* depthHolder = nullptr;
    ResultCallback cbOnResult;
    int sortOrder = 0;
    bool closing = false;

  private:
    Engine::UICanvas* canvas = nullptr;
};

}  // namespace Management::UI
