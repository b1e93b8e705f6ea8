#pragma once
#include <vector>

#include "platform/Component.h"

namespace Engine {

// The root of a drawing surface: screens and popups. Surfaces are drawn in rising sort order,
// so a higher one is drawn above (and takes touches before) a lower one.
class UICanvas : public Component {
  public:
    int sortOrder = 0;
    float planeDistance = 100.f;
    // Pixels of the screen's short side that make one layout unit one pixel.
    float referenceShortSide = 720.f;

    float ScaleFor(int screenW, int screenH) const;
    void LoadFields(const nlohmann::json& fields) override;

    // The enabled surfaces, in the order they were enabled.
    static const std::vector<UICanvas*>& Enabled() { return enabled; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<UICanvas*> enabled;
};

}  // namespace Engine
