#pragma once

#include "Engine/Core/Behaviour.h"

namespace KVT::Zelph::Core::InputControl {

// PENDING(BaseZone): replace this file
class BaseZone : public Engine::Behaviour {};
class TriggerZone : public BaseZone {};

}  // namespace KVT::Zelph::Core::InputControl
