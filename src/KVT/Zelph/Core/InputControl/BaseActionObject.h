#pragma once

#include "Engine/Core/Behaviour.h"

namespace KVT::Zelph::Core::InputControl {

// PENDING(BaseActionObject): replace this file
class BaseActionObject : public Engine::Behaviour {};

}  // namespace KVT::Zelph::Core::InputControl
