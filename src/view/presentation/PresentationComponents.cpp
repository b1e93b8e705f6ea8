/*
 * Ties the names of the effect and audio components to their classes in one pass, guarded by a
 * flag local to the function.
 */
#include "view/presentation/PresentationComponents.h"

#include "platform/ComponentRegistry.h"
#include "view/presentation/FloatingVFXHandler.h"
#include "view/presentation/GameAudioManager.h"
#include "view/presentation/HUDPaymentHoverVFXHandler.h"
#include "view/presentation/ParticleEffect.h"
#include "view/presentation/VFXContainer.h"
#include "view/presentation/VFXController.h"
#include "view/presentation/VFXNumberHover.h"

namespace Management::vfx {

void RegisterPresentationComponents() {
    static bool registered = false;
    if (registered) return;
    // Set before the first registration, so even a call made during the pass would return at once.
    registered = true;
    using Engine::ComponentRegistry;
    // The string is the key the type is registered under, independent of the C++ name: renaming a
    // class must leave it unchanged, or scene data using the old key no longer matches.
    ComponentRegistry::Register<VFXContainer>("VFXContainer");
    ComponentRegistry::Register<VFXController>("VFXController");
    ComponentRegistry::Register<ParticleEffect>("ParticleEffect");
    ComponentRegistry::Register<VFXNumberHover>("VFXNumberHover");
    ComponentRegistry::Register<HUDPaymentHoverVFXHandler>("HUDPaymentHoverVFXHandler");
    ComponentRegistry::Register<FloatingVFXHandler>("FloatingVFXHandler");
    ComponentRegistry::Register<Audio::GameAudioManager>("GameAudioManager");
}

}  // namespace Management::vfx
