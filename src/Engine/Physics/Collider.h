#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Physics/Shape.h"

namespace Engine {

class ColliderProxy;
class Rigidbody;

/// How a surface behaves in a contact. A collider without one has these defaults.
class PhysicsMaterial : public Asset {
public:
    static void Describe(Type<PhysicsMaterial>& type);

    static constexpr float DefaultFriction = 0.6f;

    float friction = DefaultFriction;  ///< A contact has the geometric mean of the two, so 0 always slides.
    float bounciness = 0;              ///< 0 to 1. A contact has the larger of the two.
};

/// A shape that rays hit and bodies touch. It belongs to the nearest body on or above its object, if there is one.
/// Every change counts for the very next ray. A size that is not finite is refused with an error.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// A trigger reports what overlaps it, and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    Ref<PhysicsMaterial> Material() const { return material; }
    void SetMaterial(Ref<PhysicsMaterial> value) { material = value; }

    Ref<Rigidbody> Body() const;

    /// With the object's scale applied.
    Shape GetShape() const;
    Bounds WorldBounds() const;

protected:
    /// Stores a finite value and has the shape rebuilt.
    void Reshape(float& dimension, float value);
    void Reshape(Vec3& dimension, Vec3 value);
    void Reshape();

private:
    friend class Rigidbody;

    virtual Shape ShapeAt(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;
    Ref<PhysicsMaterial> material;
    std::unique_ptr<ColliderProxy> proxy;  ///< While live.
};

/// A box, which may be flat.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

private:
    Shape ShapeAt(Vec3 scale) const override;

    Vec3 center;
    Vec3 size = Vec3::One;
};

/// A ball, which grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    Shape ShapeAt(Vec3 scale) const override;

    Vec3 center;
    float radius = 0.5f;
};

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }

private:
    Shape ShapeAt(Vec3 scale) const override;

    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

}  // namespace Engine
