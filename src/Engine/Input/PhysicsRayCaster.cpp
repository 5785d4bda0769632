/*
 * Turns a pointer's pixel into a ray from the event camera and appends a hit for each collider
 * that the ray meets within its reach and the event mask; without a camera it adds nothing.
 */
#include "Engine/Input/PhysicsRayCaster.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Raycast.h"
#include "Engine/Render/Camera.h"

namespace Engine {

void PhysicsRayCaster::Describe(Type<PhysicsRayCaster>& type) {
    type.Field("eventMask", &PhysicsRayCaster::eventMask);
}

ENGINE_TYPE(PhysicsRayCaster, Behaviour);

Camera* PhysicsRayCaster::EventCamera() const {
    const Ref<Camera> own = Get<Camera>();
    return (own ? own : Camera::Main()).Get();
}

void PhysicsRayCaster::Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) {
    const Camera* camera = EventCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(event.position);
    // The plane distances are depths along the camera's forward axis, so a slanted ray needs more
    // length: at 60 degrees off axis the cosine is 0.5 and a depth of 100 becomes a reach of 200.
    const float reach = (camera->farPlane - camera->nearPlane) / Dot(ray.direction, camera->GetTransform().Forward());
    for (const RaycastHit& hit : RaycastAll(ray, eventMask, reach)) {
        hits.push_back({hit.collider->Owner(), hit.point, hit.normal, hit.distance});
    }
}

}  // namespace Engine
