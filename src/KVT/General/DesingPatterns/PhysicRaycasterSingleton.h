#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Input/PhysicsRayCaster.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::General::DesingPatterns {

/// MonoSingleton over the engine's physics ray caster. A missing instance is an error in the engine's log.
template <class T>
class PhysicRaycasterSingleton : public SceneSingleton<T, Engine::PhysicsRayCaster> {
    friend SceneSingleton<T, Engine::PhysicsRayCaster>;

    static void ReportMissingInstance(std::string_view type) { Engine::Log::Error("{}", MissingInstanceText(type)); }
};

}  // namespace KVT::General::DesingPatterns
