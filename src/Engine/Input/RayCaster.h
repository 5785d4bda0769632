#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerEvent.h"

#include <optional>
#include <vector>

namespace Engine {

/// Tells the event system what lies under a pointer, for as long as it is enabled.
class RayCaster : public Behaviour {
public:
    /// Appends what lies under the pointer, frontmost first.
    virtual void Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) = 0;

    /// Empty for a caster of the world. Interface hits come before those, higher orders first.
    virtual std::optional<int> InterfaceOrder() const { return std::nullopt; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A component that covers a part of the screen without a collider, such as a rectangle of the interface.
struct IScreenArea {
    virtual ~IScreenArea() = default;

    /// The pixel at a fraction of the area: (0, 0) is its bottom left, (1, 1) its top right.
    virtual Vec2 ScreenPointAt(Vec2 fraction) const = 0;
};

}  // namespace Engine
