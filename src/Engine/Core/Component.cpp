/*
 * Registers Component and Behaviour with the type tables and passes their work on: enabling to
 * Lifecycle, routines to RoutineScheduler, and questions of name, place and scene to the owner.
 */
#include "Engine/Core/Component.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineScheduler.h"

namespace Engine {

ENGINE_TYPE(Component, Object);
ENGINE_TYPE(Behaviour, Component);

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::Enabled, &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return owner->Name();
}

std::string Component::Whereabouts() const {
    // Works without an owner, unlike Name and GetScene, so a message can be made about a component
    // that has none yet.
    return fmt::format("{} ({})", owner ? owner->Whereabouts() : "no object", ClassNameOf(*this));
}

Scene& Component::GetScene() const {
    return owner->GetScene();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Lifecycle::SettleEnabled(*this);
}

Behaviour::~Behaviour() {
    StopAllRoutines();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle routine) {
    RoutineScheduler::Stop(routine);
}

void Behaviour::StopAllRoutines() {
    // The exchange empties the member first, so the loop walks a list of its own, whatever
    // stopping does to routines.
    for (const RoutineHandle& routine : std::exchange(routines, {})) RoutineScheduler::Stop(routine);
}

}  // namespace Engine
