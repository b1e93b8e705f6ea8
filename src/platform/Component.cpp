/*
 * Connects a component to the world: enabling, disabling and routines are passed on to World and
 * its scheduler, while the flags and the owning object decide whether a call goes through. A
 * component without an object can be switched on or off, but starts no routine.
 */
#include "platform/Component.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <typeindex>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"
#include "platform/World.h"

namespace Engine {

// Each entry is held by unique_ptr, so its address survives a rehash; As() keeps that address in
// the component.
const ComponentClass& ComponentClass::Of(const Component& c) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> classes;
    auto& slot = classes[std::type_index(typeid(c))];
    if (!slot) slot = std::make_unique<ComponentClass>();
    return *slot;
}

Component::~Component() {
    if (firstRoutine_) RoutineScheduler::ForgetOwner(this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::LoadFields(const nlohmann::json&) {}

// Under an inactive parent, or while activation is held, only the flag changes and no hook is
// called from here.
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

// A handle of 0 means no routine, so stopping twice through the same variable does nothing the
// second time.
void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) World::Get().Routines().Stop(handle);
    handle = 0;
}

void Component::StopAllRoutines() { World::Get().Routines().StopAllOf(this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return handle && World::Get().Routines().IsRunning(handle);
}

}  // namespace Engine
