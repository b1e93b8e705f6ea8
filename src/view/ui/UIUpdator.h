#pragma once
#include "sim/hospital/IWorkProgressView.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIImage;
}

namespace Management::UI {

// The progress bubble over a doctor or a cashier at work: a background and a fill that grows
// with the fraction of the work done. It keeps a fixed orientation towards the camera. The
// window draws it over its object from FillAmount() and DialogVisible().
class UIUpdator : public Engine::Component, public Hospital::Core::IWorkProgressView {
  public:
    Engine::Vector3 eularRotation{0, 0, 0};

    void UpdateImageAmount(float amount) override;
    void ResetUI() override;

    float FillAmount() const { return fill; }
    bool DialogVisible() const { return dialogVisible; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    WidgetRefs refs;
    Engine::UIImage* imgDiagnsisComplete = nullptr;
    Engine::GameObject* imgDialogBG = nullptr;
    float fill = 0;
    bool dialogVisible = false;
};

}  // namespace Management::UI
