#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Geometry.h"

namespace Engine {

/// A doorway across its object's z axis. While it is closed, cameras skip whatever lies wholly behind it.
class OcclusionPortal final : public Component {
public:
    static void Describe(Type<OcclusionPortal>& type);

    bool Hides(const Bounds& bounds, Vec3 eye) const;

    bool open = true;
    Vec2 size = Vec2::One;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
