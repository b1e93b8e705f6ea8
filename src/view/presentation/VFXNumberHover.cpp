/*
 * Writes an amount as "$" text and moves the figure vertically with a tween, either once from a
 * given point or back and forth from where it stands.
 */
#include "view/presentation/VFXNumberHover.h"

#include "base/LargeNumberUtils.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace Management::vfx {

void VFXNumberHover::Animate(const LargeNumber& amount, const Engine::Vector3& originalPosition,
                             float yPosition, float duration) {
    txtAmount = "$" + LargeNumberUtils::ToMesureString(amount, true);
    transform().SetPosition(originalPosition);
    Engine::GameObject* go = gameObject();
    // Deactivating the object is what returns it to the pool, since ShowHoverVFX looks for
    // inactive figures.
    Engine::Tween::MoveY(go, yPosition, duration).OnComplete([go] { go->SetActive(false); });
}

void VFXNumberHover::AnimatePingPong(const LargeNumber& amount, float yPosition, float duration) {
    txtAmount = "$" + LargeNumberUtils::ToMesureString(amount, true);
    // No completion handler is set, so this variant does not deactivate the figure.
    Engine::Tween::MoveY(gameObject(), yPosition, duration).SetYoyoLoops(-1);
}

}  // namespace Management::vfx
