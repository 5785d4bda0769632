#pragma once

#include "Engine/Core/Behaviour.h"

namespace KVT::General::UI {

/// A loading scene's progress display.
class BaseLoadStateImplementator : public Engine::Behaviour {
public:
    /// Takes the progress of the engine's scene operation.
    virtual void UpdateLoadProgress(float progress) = 0;
};

}  // namespace KVT::General::UI
