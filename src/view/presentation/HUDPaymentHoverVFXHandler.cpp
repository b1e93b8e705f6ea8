/*
 * Finds or creates a floating figure for each payment and starts its rise. ShowHoverVFX takes the
 * first inactive figure of the pool, or instantiates the template under this object, then calls
 * VFXNumberHover::Animate, which deactivates the figure at the end and so frees it for a later
 * payment.
 */
#include "view/presentation/HUDPaymentHoverVFXHandler.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "view/presentation/VFXNumberHover.h"

namespace Management::vfx {

void HUDPaymentHoverVFXHandler::ShowHoverVFX(const LargeNumber& amount,
                                             const Engine::Vector3& position) {
    VFXNumberHover* number = nullptr;
    for (VFXNumberHover* n : vfxNumberHoverList)
        if (!n->gameObject()->activeSelf()) {
            number = n;
            // Activating the figure claims it, so the next payment does not pick the same one.
            number->gameObject()->SetActive(true);
            break;
        }
    if (!number) {
        Engine::GameObject* go =
            Engine::SceneLoader::InstantiatePrefab(numberTemplate, gameObject());
        number = go ? go->GetComponent<VFXNumberHover>() : nullptr;
        if (!number) {
            Engine::Log::Error("HUDPaymentHoverVFXHandler: template '" + numberTemplate +
                               "' has no number");
            return;
        }
        go->transform().SetEulerAngles(vfxEularRotation);
        // Added only once its component was found, so the loop above needs no null check.
        vfxNumberHoverList.push_back(number);
    }
    // Both ends include vfxYOffset, so animteYUpto is the distance travelled: with the defaults, a
    // payment at y 3 rises from 4 to 5.
    Engine::Vector3 start = position + Engine::Vector3{0, vfxYOffset, 0};
    number->Animate(amount, start, position.y + vfxYOffset + animteYUpto, animationDuration);
}

void HUDPaymentHoverVFXHandler::LoadFields(const nlohmann::json& f) {
    using Engine::SceneFields;
    numberTemplate = SceneFields::String(f, "numberTemplate", numberTemplate);
    vfxYOffset = SceneFields::Float(f, "vfxYOffset", vfxYOffset);
    animteYUpto = SceneFields::Float(f, "animteYUpto", animteYUpto);
    animationDuration = SceneFields::Float(f, "animationDuration", animationDuration);
    vfxEularRotation = SceneFields::Vec3(f, "vfxEularRotation", vfxEularRotation);
}

}  // namespace Management::vfx
