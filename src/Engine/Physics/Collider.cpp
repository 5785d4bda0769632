/*
 * Describes collision shapes and keeps the simulation informed of them. Each collider owns a proxy
 * from `OnEnable` to `OnDisable`; outside that span it is null, so changes are just stored. A
 * changed dimension passes through `Reshape`, which invalidates the proxy, while `GetShape` works
 * out the shape afresh from the world scale through the `ShapeAt` of the concrete collider.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Finite.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Simulation.h"

namespace Engine {

ENGINE_TYPE(PhysicsMaterial, Asset);
ENGINE_TYPE(Collider, Component);
ENGINE_TYPE(BoxCollider, Collider);
ENGINE_TYPE(SphereCollider, Collider);
ENGINE_TYPE(CapsuleCollider, Collider);

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

void Collider::Describe(Type<Collider>& type) {
    // The trigger flag is registered through its accessors because a change has to regroup the
    // proxy.
    type.Field("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger).Field("material", &Collider::material);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    // The new value is stored before `Regroup` runs, and setting the same value again does
    // nothing.
    if (std::exchange(isTrigger, value) != value && proxy) proxy->Regroup();
}

Ref<Rigidbody> Collider::Body() const {
    return FindInParents<Rigidbody>();
}

Shape Collider::GetShape() const {
    return ShapeAt(GetTransform().WorldScale());
}

Bounds Collider::WorldBounds() const {
    // The shape's bounds already include the world scale, so the matrix must use a scale of one or
    // it would count twice.
    return GetShape().bounds.Transformed(Mat4::TRS(GetTransform().Position(), GetTransform().Rotation(), Vec3::One));
}

void Collider::Reshape(float& dimension, float value) {
    if (StoreFinite(*this, "size", dimension, value)) Reshape();
}

void Collider::Reshape(Vec3& dimension, Vec3 value) {
    if (StoreFinite(*this, "size", dimension, value)) Reshape();
}

void Collider::Reshape() {
    if (proxy) proxy->Invalidate();
}

void Collider::OnEnable() {
    proxy = std::make_unique<ColliderProxy>(*this, WorldLocal<Simulation>().Colliders());
}

void Collider::OnDisable() {
    proxy.reset();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::Center, &BoxCollider::SetCenter)
        .Field("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

Shape BoxCollider::ShapeAt(Vec3 scale) const {
    // The second vector is half the size. `Abs` keeps it positive under mirroring while the centre
    // changes sides: on an axis with scale -2, centre 1 and size 1 become -2 and 1.
    return {Shape::Kind::Box, {center * scale, Abs(size * scale) / 2}};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("center", &SphereCollider::Center, &SphereCollider::SetCenter)
        .Field("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

Shape SphereCollider::ShapeAt(Vec3 scale) const {
    const Vec3 radii = Abs(scale * radius);
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (1, 2, 3)
    // gives 1.5.
    return {Shape::Kind::Sphere, {center * scale, Vec3::One * std::max({radii.x, radii.y, radii.z})}};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter)
        .Field("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Field("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Field("axis", &CapsuleCollider::axis);
}

Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
    const int along = Clamp(static_cast<int>(axis), 0, 2);
    const Vec3 radii = Abs(scale * radius);
    // The radius follows the two axes across the capsule; for y, the remainders pick z and x.
    Vec3 extents = Vec3::One * std::max(radii[(along + 1) % 3], radii[(along + 2) % 3]);
    // The height includes the round ends, so half of it is never less than the radius: height 0.6
    // with radius 0.5 ends up as a sphere.
    extents[along] = std::max(extents[along], std::abs(height * scale[along]) / 2);
    return {Shape::Kind::Capsule, {center * scale, extents}};
}

}  // namespace Engine
