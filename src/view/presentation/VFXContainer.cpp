/*
 * Loads the effect settings and answers which template belongs to an effect type. LoadFields fills
 * the map that GetTemplate searches, so it has to run first for data entries to be found.
 */
#include "view/presentation/VFXContainer.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Management::vfx {

std::string VFXContainer::GetTemplate(VFXType type) const {
    auto it = vfxAssetHolderArr.find(type);
    if (it != vfxAssetHolderArr.end()) return it->second;
    Engine::Log::Error("VFXContainer: no template for " + Engine::EnumName(type));
    return {};
}

void VFXContainer::LoadFields(const nlohmann::json& f) {
    cashParticleYOffset = Engine::SceneFields::Float(f, "cashParticleYOffset", cashParticleYOffset);
    vfxFloatTime = Engine::SceneFields::Float(f, "vfxFloatTime", vfxFloatTime);
    auto it = f.find("vfxAssetHolderArr");
    // The two numbers above are already taken over by now; only the templates stay as they were.
    if (it == f.end() || !it->is_object()) return;
    for (auto& [key, value] : it->items()) {
        auto type = Engine::EnumParse<VFXType>(key);
        // A bad entry is logged and skipped, and the rest are still read.
        if (!type || !value.is_string()) {
            Engine::Log::Error("VFXContainer: entry '" + key + "' is not an effect type");
            continue;
        }
        vfxAssetHolderArr[*type] = value.get<std::string>();
    }
}

}  // namespace Management::vfx
