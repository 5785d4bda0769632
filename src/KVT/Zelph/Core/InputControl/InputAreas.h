#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"

namespace Engine {
class BoxCollider;
class Collider;
}  // namespace Engine

namespace KVT::Zelph::Core::InputControl {

/// An unseen surface over which a held part follows the pointer.
class BaseInputArea : public Engine::Behaviour {
public:
    using ObjectList = General::InputControl::PhysicRayCaster::ObjectList;

    static void Describe(Engine::Type<BaseInputArea>& type);

    /// The objects whose colliders form the area. The list is filled when the area wakes.
    ObjectList GetColliderList() const { return colliderObjects; }

    virtual void ActivateInputArea() = 0;
    virtual void DeactivateInputArea() = 0;

    /// Moves to the place of a grab and turns to the camera, as far as the two switches say so.
    void movePositionOnPoint(Engine::Vec3 position);

    bool movePositionToUserClick = false;
    bool paralelToView = false;

protected:
    ObjectList colliderObjects;

private:
    void Start() override;
};

/// An area made of colliders that the designer has placed. They are always on.
class SimpleInputArea : public BaseInputArea {
public:
    static void Describe(Engine::Type<SimpleInputArea>& type);

    void ActivateInputArea() override {}
    void DeactivateInputArea() override {}

    std::vector<Engine::Ref<Engine::Collider>> InputAreaColliders;

private:
    void Wake() override;
};

/// Quadrants of its object's own XZ plane, which are there only while a part is held.
class InfiniteInputArea : public BaseInputArea {
public:
    /// Seen from above, F1 is the far left quadrant and the others follow clockwise.
    enum class InfiniteInputAreaType { F1F2F3F4, F1F3F4, F1F2, F1F3, F1 };

    static void Describe(Engine::Type<InfiniteInputArea>& type);

    void ActivateInputArea() override;
    void DeactivateInputArea() override;

    float Size = 100;  ///< The side of a quadrant.
    InfiniteInputAreaType AreaDescription = InfiniteInputAreaType::F1F2F3F4;

private:
    void Wake() override;
    /// In quadrants, along x and z.
    void AddBox(Engine::Vec2 size, Engine::Vec2 center);

    std::vector<Engine::Ref<Engine::BoxCollider>> InfiniteAreaColliders;
};

/// The areas of one part.
class InputAreaGroup : public Engine::Component {
public:
    static void Describe(Engine::Type<InputAreaGroup>& type);

    /// Where the pointer's last ray met one of the areas. Without such a hit, false and the empty hit.
    bool GetRayCastResult(int fingerID, Engine::PointerHit& rayCastResult) const;

    void ActivateInputArea();
    void DeactivateInputArea();
    void MoveInputArea(Engine::Vec3 position);

    std::vector<Engine::Ref<BaseInputArea>> AllInputAreas;
    std::vector<BaseInputArea::ObjectList> AllPossibleListColliders;  ///< The areas' own lists.

private:
    void Wake() override;
};

}  // namespace KVT::Zelph::Core::InputControl
