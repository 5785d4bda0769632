/*
 * Provides the surfaces that pointer rays are tested against while a part is dragged. An area
 * gathers its collider objects in Wake, and the base Start then puts them on the input layer and
 * switches the area off, so Wake has to come first. A group collects the lists of its areas, hands
 * them to the ray caster and passes on activation and movement.
 */
#include "KVT/Zelph/Core/InputControl/InputAreas.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "KVT/Zelph/Helpers/Layers.h"

using namespace Engine;

namespace KVT::Zelph::Core::InputControl {

void BaseInputArea::Describe(Type<BaseInputArea>& type) {
    type.Field("movePositionToUserClick", &BaseInputArea::movePositionToUserClick)
        .Field("paralelToView", &BaseInputArea::paralelToView);
}

ENGINE_TYPE(BaseInputArea, Behaviour);

void BaseInputArea::Start() {
    for (const auto& object : colliderObjects) object->SetLayer(LayerNamed(Helpers::Layers::INPUT_AREA_LAYER));
    // Reaches the subclass: the boxes of an infinite area go off, while a simple area ignores the
    // call.
    DeactivateInputArea();
}

void BaseInputArea::movePositionOnPoint(Vec3 position) {
    // The position is set first because the direction to the camera depends on it.
    if (movePositionToUserClick) GetTransform().SetPosition(position);
    if (paralelToView) {
        GetTransform().LookAt(Camera::Main()->GetTransform().Position());
        // The quarter turn lays the object's XZ plane across the line of sight instead of along
        // it.
        GetTransform().Rotate(Vec3::Right, 90);
    }
}

void SimpleInputArea::Describe(Type<SimpleInputArea>& type) {
    type.Field("InputAreaColliders", &SimpleInputArea::InputAreaColliders);
}

ENGINE_TYPE(SimpleInputArea, BaseInputArea);

void SimpleInputArea::Wake() {
    for (const auto& collider : InputAreaColliders) {
        const Ref<SceneObject> object = collider->Owner();
        // An object with several of the colliders is listed once.
        if (std::count(colliderObjects.begin(), colliderObjects.end(), object) == 0) colliderObjects->push_back(object);
    }
}

void InfiniteInputArea::Describe(Type<InfiniteInputArea>& type) {
    type.Field("Size", &InfiniteInputArea::Size).Field("AreaDescription", &InfiniteInputArea::AreaDescription);
}

ENGINE_TYPE(InfiniteInputArea, BaseInputArea);

void InfiniteInputArea::Wake() {
    using enum InfiniteInputAreaType;
    colliderObjects->push_back(Owner());
    if (AreaDescription == F1F2F3F4) AddBox({2, 2}, {0, 0});
    if (AreaDescription == F1F2) AddBox({2, 1}, {0, 0.5f});
    // F1 spans x from -Size to 0 and z from 0 to Size. Shapes that are not one rectangle take a
    // second box below.
    if (AreaDescription == F1 || AreaDescription == F1F3 || AreaDescription == F1F3F4) AddBox({1, 1}, {-0.5f, 0.5f});
    if (AreaDescription == F1F3) AddBox({1, 1}, {0.5f, -0.5f});
    if (AreaDescription == F1F3F4) AddBox({2, 1}, {0, -0.5f});
}

// Makes a flat trigger box, off the origin by the centre. With a Size of 100, {2, 1} at {0, 0.5}
// covers x from -100 to 100 and z from 0 to 100. Size is read here during Wake, so a later change
// does not resize the boxes.
void InfiniteInputArea::AddBox(Vec2 size, Vec2 center) {
    const auto box = Owner().Add<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(Vec3{size.x, 0, size.y} * Size);
    box->SetCenter(Vec3{center.x, 0, center.y} * Size);
    InfiniteAreaColliders.push_back(box);
}

void InfiniteInputArea::ActivateInputArea() {
    for (const auto& box : InfiniteAreaColliders) box->SetEnabled(true);
}

void InfiniteInputArea::DeactivateInputArea() {
    for (const auto& box : InfiniteAreaColliders) box->SetEnabled(false);
}

void InputAreaGroup::Describe(Type<InputAreaGroup>& type) {
    type.Field("AllInputAreas", &InputAreaGroup::AllInputAreas);
}

ENGINE_TYPE(InputAreaGroup, Component);

void InputAreaGroup::Wake() {
    AllPossibleListColliders.clear();
    // Every entry of AllInputAreas must be set by now, as it is used unchecked.
    for (const auto& area : AllInputAreas) AllPossibleListColliders.push_back(area->GetColliderList());
}

bool InputAreaGroup::GetRayCastResult(int fingerID, PointerHit& rayCastResult) const {
    return General::InputControl::PhysicRayCaster::Instance()->getRayCastResult(fingerID, AllPossibleListColliders,
                                                                                rayCastResult);
}

void InputAreaGroup::ActivateInputArea() {
    for (const auto& area : AllInputAreas) area->ActivateInputArea();
}

void InputAreaGroup::DeactivateInputArea() {
    for (const auto& area : AllInputAreas) {
        // Empty entries are passed over here, unlike in ActivateInputArea.
        if (area) area->DeactivateInputArea();
    }
}

void InputAreaGroup::MoveInputArea(Vec3 position) {
    for (const auto& area : AllInputAreas) area->movePositionOnPoint(position);
}

}  // namespace KVT::Zelph::Core::InputControl
