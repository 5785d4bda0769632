#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Flags.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class SolverBody;

/// Axes that a body keeps still: positions along the world's, rotations about its own.
enum class Freeze {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};
ENGINE_FLAGS(Freeze);

/// Moves its object under forces and contacts. The pose is the transform's, so a body follows a parent that is moved.
/// Units are metres, kilograms, seconds and radians. A value that is not finite is refused with an error.
class Rigidbody final : public Component, private TransformWatcher {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    Vec3 Position() const { return GetTransform().Position(); }
    Quat Rotation() const { return GetTransform().Rotation(); }
    /// Puts the body there at once, except along frozen axes, and adds no velocity. A kinematic body pushes what lies
    /// on the way in the next step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// A kinematic body reads zero. Writing anything but zero wakes the body.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);

    /// In world space, for the length of the next fixed step.
    void AddForce(Vec3 value);
    void AddTorque(Vec3 value);

    /// A body falls asleep once it has all but stood still for a moment, which zeroes its velocities.
    bool IsSleeping() const { return asleep; }
    void Sleep();
    void WakeUp();

    /// A kinematic body moves only when it is told to.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    Freeze Frozen() const { return freeze; }
    void SetFrozen(Freeze value);

    /// A body of mass 0 is merely very light.
    float Mass() const { return mass; }
    void SetMass(float value);
    /// The share of its velocity that the body loses in a second, taken step by step.
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);

    /// In the object's own space. Until it is set, the centre of the body's colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 value);
    void ResetCenterOfMass();

private:
    friend class ColliderProxy;
    friend class Simulation;
    friend class SolverBody;

    /// How one kilogram is spread over the colliders, along the object's axes.
    struct MassSpread {
        Vec3 center;
        Vec3 gyration;
    };

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    void Request(Pose pose);
    /// Moves the transform without taking that for a disturbance.
    void Place(Pose pose);
    void Stir(Vec3& quantity, Vec3 value);
    void RegroupColliders();
    const MassSpread& Spread() const;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    float gyrationRadius = 0;  ///< Above 0 the body turns as if its mass lay that far out, whatever its colliders.
    bool useGravity = true;
    bool isKinematic = false;
    Freeze freeze = Freeze::None;
    std::optional<Vec3> centerOfMass;

    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;
    Vec3 torque;
    int stillSteps = 0;
    bool asleep = false;
    bool placing = false;
    std::optional<Pose> sweepStart;  ///< Where a kinematic body stood before it was asked to move.
    mutable std::optional<MassSpread> spread;
    std::unique_ptr<SolverBody> solverBody;  ///< While live.
};

}  // namespace Engine
