#pragma once

#include <vector>

#include "Engine/Core/Transform.h"

namespace KVT::Zelph::Core::InputControl {

/// A straight rail.
class MultilinearLine : public Engine::Component {
public:
    static void Describe(Engine::Type<MultilinearLine>& type);

    Engine::Vec3 APos() const { return PointA->Position(); }
    Engine::Vec3 BPos() const { return PointB->Position(); }
    Engine::Vec3 ClosestPoint(Engine::Vec3 point) const;

    Engine::Ref<Engine::Transform> PointA;
    Engine::Ref<Engine::Transform> PointB;
    std::vector<Engine::Ref<MultilinearLine>> ConnectionFromPointA;  ///< The rails joined there, in order of priority.
    std::vector<Engine::Ref<MultilinearLine>> ConnectionFromPointB;
    bool lineIgnored = false;  ///< Closed: no cart changes onto it.
};

/// A network of rails.
class MultilinearGraph : public Engine::Component {
public:
    static void Describe(Engine::Type<MultilinearGraph>& type);

    /// Opens every rail.
    void MakeAllNotIgnore();

    std::vector<Engine::Ref<MultilinearLine>> allGraphLines;
};

}  // namespace KVT::Zelph::Core::InputControl
