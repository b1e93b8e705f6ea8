#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Engine {

// A one-line text entry. A tap focuses it; typed text goes to the focused field; Enter, or a
// tap elsewhere, ends the edit.
class UIInputField : public Component {
  public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    std::string placeholder;
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
    bool interactable = true;

    const std::string& Text() const { return text; }
    void SetText(const std::string& t);
    bool IsFocused() const { return focused; }

    void Focus();
    void EndEdit();
    void Type(const std::string& utf8);
    void Backspace();

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void OnDisable() override;

  private:
    std::string text;
    bool focused = false;
};

}  // namespace Engine
