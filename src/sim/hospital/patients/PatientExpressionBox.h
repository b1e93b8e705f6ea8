#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace Management::Patient {

// The bubble over a patient's head that pops up with an emoticon for a moment when its mood
// changes.
class PatientExpressionBox : public Engine::Component {
  public:
    Engine::GameObject* expressionDialogBox = nullptr;
    std::string imgExpression;  // the emoticon shown

    void ShowExpression(const std::string& expressionSprite, float visibleTime,
                        std::function<void()> callback);
    void PlayExpressionAnimation(float initialScale, float finalScale,
                                 std::function<void()> callback);
    void Reset();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    Engine::Routine ResetExpression(float time, std::function<void()> callback);
    std::string boxPath;
};

}  // namespace Management::Patient
