#pragma once

#include "Engine/Core/Transform.h"

namespace KVT::Zelph::Core::UI {

/// Remembers where a piece of the interface belongs, so that it can be parked out of sight and brought back.
class ParkedPlace {
public:
    ParkedPlace() = default;
    explicit ParkedPlace(Engine::Transform& piece);

    void Park(Engine::Ref<Engine::Transform> outOfRenderPanel) const;
    void Restore() const;

private:
    Engine::Ref<Engine::Transform> piece;
    Engine::Ref<Engine::Transform> oldParent;
    Engine::Vec3 oldLocalPosition;
    Engine::Vec2 oldAnchoredPosition;
};

}  // namespace KVT::Zelph::Core::UI
