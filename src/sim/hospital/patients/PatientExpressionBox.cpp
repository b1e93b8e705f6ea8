/*
 * Shows a mood emoticon by activating a dialog box object, labelling it and scaling it up from 0.8
 * to 1, then hides it from a timed routine. The box is found in two steps: LoadFields keeps its
 * path, and ResolveReferences turns that path into the object. Until then the pointer is null and
 * the showing, scaling and hiding steps skip it.
 */
#include "sim/hospital/patients/PatientExpressionBox.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/Visual.h"
#include "platform/SceneRefs.h"

namespace Management::Patient {

void PatientExpressionBox::ShowExpression(const std::string& expressionSprite, float visibleTime,
                                          std::function<void()> callback) {
    if (!expressionDialogBox) return;
    expressionDialogBox->SetActive(true);
    imgExpression = expressionSprite;
    if (auto* v = expressionDialogBox->GetComponent<Engine::Visual>()) v->label = expressionSprite;
    PlayExpressionAnimation(0.8f, 1.f, nullptr);
    // The timer routine is started only while this component's object is active in the hierarchy;
    // the box itself is switched on either way.
    if (gameObject()->activeInHierarchy())
        StartRoutine(ResetExpression(visibleTime, std::move(callback)));
}

void PatientExpressionBox::PlayExpressionAnimation(float initialScale, float finalScale,
                                                   std::function<void()> callback) {
    if (!expressionDialogBox) return;
    expressionDialogBox->transform().localScale = {initialScale, initialScale, initialScale};
    auto tween = Engine::Tween::Scale(expressionDialogBox, finalScale, 1.f);
    if (callback) tween.OnComplete(std::move(callback));
}

Engine::Routine PatientExpressionBox::ResetExpression(float time, std::function<void()> callback) {
    co_await Engine::Wait::Seconds(time);
    PlayExpressionAnimation(1.f, 0.8f, std::move(callback));
    if (expressionDialogBox) expressionDialogBox->SetActive(false);
}

void PatientExpressionBox::Reset() {
    if (expressionDialogBox) expressionDialogBox->SetActive(false);
}

void PatientExpressionBox::LoadFields(const nlohmann::json& f) {
    // The current path is passed as the fallback value for the field.
    boxPath = Engine::SceneFields::String(f, "expressionDialogBox", boxPath);
}

void PatientExpressionBox::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    expressionDialogBox = refs.Object("expressionDialogBox", boxPath);
}

}  // namespace Management::Patient
