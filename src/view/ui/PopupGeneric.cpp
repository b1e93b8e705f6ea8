/*
 * Shows a message with one or two buttons. The buttons are wired once on waking and report index 0
 * or 1 through the result callback; the caller sets the words with UpdateContent, which also
 * starts the opening animation. A press doesn't close the popup here, so whoever receives the
 * result has to do that.
 */
#include "view/ui/PopupGeneric.h"

#include "platform/GameObject.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "view/ui/UI_Button.h"

namespace Management::UI {

void PopupGeneric::ResolveReferences() {
    PopUpCore::ResolveReferences();
    contentParent = refs.Object(*this, "contentParent");
    headerText = refs.Get<Engine::UIText>(*this, "txtHeader");
    bodyText = refs.Get<Engine::UIText>(*this, "txtBody");
    btn1 = refs.Get<UI_Button>(*this, "btn1");
    btn2 = refs.Get<UI_Button>(*this, "btn2");
}

void PopupGeneric::Awake() {
    if (btn1 && btn1->Button()) btn1->Button()->OnClick.Subscribe([this] { CbOnBtnClicked(0); });
    if (btn2 && btn2->Button()) btn2->Button()->OnClick.Subscribe([this] { CbOnBtnClicked(1); });
}

void PopupGeneric::UpdateContent(const std::string& title, const std::string& message,
                                 const std::string& btn1Text, const std::string& btn2Text) {
    txtHeader = title;
    txtBody = message;
    txtBtn1 = btn1Text;
    txtBtn2 = btn2Text;
    // An empty second text is how a caller asks for a single-button popup.
    btn2Visible = !btn2Text.empty();
    if (headerText) headerText->SetText(title);
    if (bodyText) bodyText->SetText(message);
    if (btn1) btn1->SetText(btn1Text);
    if (btn2) {
        btn2->SetText(btn2Text);
        btn2->gameObject()->SetActive(btn2Visible);
    }
    // A lone button is centred sideways by setting x to 0, keeping its height.
    if (!btn2Visible && btn1) {
        if (auto* r = btn1->GetComponent<Engine::UIRect>())
            r->SetAnchoredPosition({0, r->AnchoredPosition().y});
    }
    PlayOpenAnimation(contentParent, nullptr);
}

// Replaces the base handler without calling it, so no MENU_CLOSE sound comes from here.
void PopupGeneric::CbOnBtnClicked(int btnIndex) {
    if (btnIndex == 1 && !btn2Visible) return;  // a hidden button cannot be pressed
    if (cbOnResult) cbOnResult(btnIndex, nullptr);
}

}  // namespace Management::UI
