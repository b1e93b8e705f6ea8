#pragma once
#include "platform/Component.h"
#include "platform/TweenHandle.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIImage;
class UISlider;
}  // namespace Engine

namespace Management::UI {

// A progress bar that flashes each time its value is set: the highlight over the fill turns
// opaque white and fades out over `colorfadeTime`.
class UI_Slider : public Engine::Component {
  public:
    float colorfadeTime = 1.f;

    float minValue() const;
    float maxValue() const;
    float value() const;
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);

    Engine::UISlider* Slider() const { return slider; }
    Engine::UIImage* ImgBright() const { return imgBright; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    WidgetRefs refs;
    Engine::UISlider* slider = nullptr;
    Engine::UIImage* imgBright = nullptr;
    Engine::TweenHandle flash;
};

}  // namespace Management::UI
