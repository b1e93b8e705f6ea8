#include "platform/Component.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace Engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::LoadFields(const nlohmann::json&) {}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || World::Get().ActivationHeld()) return;
    if (e)
        World::Get().EnableComponent(this);
    else
        World::Get().DisableComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Error("Routine not started: object '" + (gameObject_ ? gameObject_->name() : "?") +
                   "' is inactive");
        return 0;
    }
    return World::Get().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) World::Get().Routines().Stop(handle);
    handle = 0;
}

void Component::StopAllRoutines() { World::Get().Routines().StopAllOf(this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return handle && World::Get().Routines().IsRunning(handle);
}

}  // namespace Engine
