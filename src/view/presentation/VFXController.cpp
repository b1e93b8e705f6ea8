/*
 * Plays coin bursts at a given point, reusing idle ones. The template comes from LoadFields or
 * Initilize and is needed only when PlayVFX finds no idle burst and must create one.
 */
#include "view/presentation/VFXController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "view/presentation/ParticleEffect.h"

namespace Management::vfx {

void VFXController::Initilize(const std::string& t) {
    // Affects bursts created from now on; those already in the pool keep the template they were
    // made from.
    vfxTemplate = t;
}

void VFXController::PlayVFX(const Engine::Vector3& position) {
    ParticleEffect* effect = nullptr;
    for (ParticleEffect* e : vfxList)
        if (!e->IsPlaying()) {
            effect = e;
            break;
        }
    if (!effect) {
        if (vfxTemplate.empty()) {
            Engine::Log::Error("VFXController '" + gameObject()->Path() + "': no effect template");
            return;
        }
        Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(vfxTemplate, gameObject());
        effect = go ? go->GetComponent<ParticleEffect>() : nullptr;
        if (!effect) {
            Engine::Log::Error("VFXController: template '" + vfxTemplate + "' has no particles");
            return;
        }
        vfxList.push_back(effect);
    }
    // CoinPosition reads the transform on each call, so moving a playing burst would shift its
    // coins in flight; only an idle or new one gets here.
    effect->transform().SetPosition(position);
    effect->Play();
}

void VFXController::StopAllVFX() {
    // Stopped bursts stay in the pool and are free for the next PlayVFX.
    for (ParticleEffect* e : vfxList) e->Stop();
}

void VFXController::LoadFields(const nlohmann::json& f) {
    vfxTemplate = Engine::SceneFields::String(f, "template", vfxTemplate);
}

}  // namespace Management::vfx
