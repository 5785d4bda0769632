#pragma once

#include "Engine/Core/Layers.h"
#include "Engine/Input/RayCaster.h"

namespace Engine {

class Camera;

/// Finds the colliders under a pointer, as seen by the camera on its own object, or else the main one.
class PhysicsRayCaster : public RayCaster {
public:
    static void Describe(Type<PhysicsRayCaster>& type);

    void Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) override;

    Camera* EventCamera() const;

    /// The layers that can be hit.
    LayerMask EventMask() const { return eventMask; }
    void SetEventMask(LayerMask mask) { eventMask = mask; }

private:
    LayerMask eventMask = LayerMask::Everything();
};

}  // namespace Engine
