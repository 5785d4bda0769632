/*
 * Converts between world, viewport and screen points for a perspective camera, and keeps enabled
 * cameras in the live list that Main searches. The conversions rest on the same angle and aspect
 * as the projection matrix, so a point that is picked matches what is drawn.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Live.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"

namespace Engine {
namespace {

/// Half the width and height of the view, one metre ahead.
Vec2 Opening(const Camera& camera) {
    // A field of 90 degrees and an aspect of 2 give (2, 1), as the tangent of 45 degrees is 1.
    return Vec2{camera.Aspect(), 1} * std::tan(camera.fieldOfView * DegToRad / 2);
}

}  // namespace

ENGINE_TYPE(Camera, Component);

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("order", &Camera::order)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Live<Camera>::All()) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return {};
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

Mat4 Camera::ViewMatrix() const {
    return Mat4::Rotate(GetTransform().Rotation().Inverse()) * Mat4::Translate(-GetTransform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return Mat4::Perspective(fieldOfView, Aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 slope = (point / PixelSize() * 2 - Vec2::One) * Opening(*this);
    const Vec3 ahead = GetTransform().TransformDirection(ToVec3(slope, 1));
    // Before it is normalized the direction has a depth of 1, so nearPlane times it lies on the
    // near plane even away from the centre.
    return {GetTransform().Position() + ahead * nearPlane, ahead.Normalized()};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ToVec3(point.XY() / PixelSize(), point.z));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * ToVec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec2 slope = (point.XY() * 2 - Vec2::One) * Opening(*this);
    // Scaling by z makes it a depth along the forward axis, not a distance from the camera.
    return GetTransform().Position() + GetTransform().TransformDirection(ToVec3(slope, 1) * point.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    // A point level with the camera has no place in the view and gives zero. Behind it z is
    // negative and x and y come out mirrored, so callers must look at z.
    if (local.z == 0) return {};
    return ToVec3((local.XY() / local.z / Opening(*this) + Vec2::One) / 2, local.z);
}

void Camera::Render() {
    RenderSystem::Current().DrawCamera(*this);
}

void Camera::OnEnable() {
    Live<Camera>::Add(this);
}

void Camera::OnDisable() {
    Live<Camera>::Remove(this);
}

}  // namespace Engine
