#pragma once
#include <any>
#include <functional>

#include "platform/Component.h"
#include "ui/PopupType.h"

namespace Management::UI {

class UiHolder;

// Base of every popup: created from a template, reports its buttons through one result
// callback, and is closed (destroyed at the end of the frame) by whoever opened it.
class PopUpCore : public Engine::Component {
public:
    using ResultCallback = std::function<void(int btnIndex, const std::any* customData)>;

    PopupType popupType = PopupType::GENERIC_POPUP;
    float animTime = 0.8f;

    virtual void Initilize(UiHolder* _uiHolder, ResultCallback onResultCallback, void* uiCamera);
    virtual void CbOnBtnClicked(int btnIndex);
    virtual void Close();
    Engine::Routine ClosePopup();

    int SortOrder() const { return sortOrder; }
    bool IsClosing() const { return closing; }
    void LoadFields(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    UiHolder* uiHolder = nullptr;
    ResultCallback cbOnResult;
    int sortOrder = 0;
    bool closing = false;
};

}  // namespace Management::UI
