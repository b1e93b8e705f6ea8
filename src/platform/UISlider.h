#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Engine {

class UIRect;

// A bar between a minimum and a maximum. Its value is always clamped to the range and every
// change is reported. The fill child's right edge follows the value.
class UISlider : public Component {
  public:
    Event<float> OnValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float Value() const { return value; }
    float NormalizedValue() const;
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    // Drag by the pointer; display bars are not interactable.
    bool interactable = false;
    bool wholeNumbers = false;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    void Apply(float v, bool notify);
    void UpdateFill();
    float minValue = 0, maxValue = 1, value = 0;
    std::string fillPath;
    UIRect* fill = nullptr;
};

}  // namespace Engine
