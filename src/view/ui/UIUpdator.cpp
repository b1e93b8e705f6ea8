/*
 * Drives a progress bubble from calls that report the work done. UpdateImageAmount shows and fills
 * it, ResetUI empties and hides it, and both also store the state that FillAmount() and
 * DialogVisible() return, even if the images are absent.
 */
#include "view/ui/UIUpdator.h"

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/UIImage.h"

namespace Management::UI {

void UIUpdator::LoadFields(const nlohmann::json& fields) {
    refs.Load(fields);
    eularRotation = Engine::SceneFields::Vec3(fields, "eularRotation", eularRotation);
}

void UIUpdator::ResolveReferences() {
    imgDiagnsisComplete = refs.Get<Engine::UIImage>(*this, "imgDiagnsisComplete");
    imgDialogBG = refs.Object(*this, "imgDialogBG");
}

void UIUpdator::Awake() {
    transform().SetEulerAngles(eularRotation);
}

void UIUpdator::UpdateImageAmount(float amount) {
    dialogVisible = true;
    if (imgDialogBG && !imgDialogBG->activeSelf()) imgDialogBG->SetActive(true);
    // Clamped to 0..1, so an amount of 1.2 is stored and drawn as 1.
    fill = Engine::Clamp01(amount);
    if (imgDiagnsisComplete) imgDiagnsisComplete->SetFillAmount(fill);
}

void UIUpdator::ResetUI() {
    fill = 0;
    dialogVisible = false;
    if (imgDiagnsisComplete) imgDiagnsisComplete->SetFillAmount(0);
    if (imgDialogBG) imgDialogBG->SetActive(false);
}

}  // namespace Management::UI
