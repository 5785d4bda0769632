#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/PointerHandlers.h"

namespace KVT::Zelph::Core::InputControl {

/// Turns drags on the camera's plane into looking around.
class CameraDragHandler : public Engine::Component,
                          public Engine::IPotentialDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    void OnInitializePotentialDrag(Engine::PointerEvent& eventData) override;
    void OnDrag(Engine::PointerEvent& eventData) override;
    void OnEndDrag(Engine::PointerEvent& eventData) override;

private:
    bool wasInteruped = false;  ///< A second finger came down, so the drag ends without a drift.
};

}  // namespace KVT::Zelph::Core::InputControl
