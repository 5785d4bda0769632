#pragma once

#include <optional>

#include "Engine/Physics/Rigidbody.h"

namespace Engine {

/// Degrees about a hinge's axis, from where it stood when it woke. They may span several turns.
struct HingeLimits {
    static void Describe(Type<HingeLimits>& type);

    float min = 0;
    float max = 0;
    float bounciness = 0;  ///< The share of its speed with which the body comes back.

    bool operator==(const HingeLimits&) const = default;
};

/// Lets its object's body only turn about one axis. The axis is fixed to the connected body, with which this one then
/// does not collide. Without one it is fixed to the object's parent, and moves along when the object is put elsewhere.
class HingeJoint final : public Component, private TransformWatcher {
public:
    static void Describe(Type<HingeJoint>& type);

    /// In the object's own space. Settings never move the object: they pin it where it stands.
    Vec3 Anchor() const { return anchor; }
    void SetAnchor(Vec3 value);
    /// In the object's own space; zero stands for x. A new axis starts at angle 0.
    Vec3 Axis() const { return axis; }
    void SetAxis(Vec3 value);
    Ref<Rigidbody> ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> value);

    bool UsesLimits() const { return useLimits; }
    void SetUseLimits(bool value);
    HingeLimits Limits() const { return limits; }
    void SetLimits(HingeLimits value);

    /// Degrees, counting whole turns.
    float Angle() const;

private:
    friend class HingeConstraint;
    friend class Simulation;

    /// Where the hinge is fixed, in the space of `base`, or of the world.
    struct Mount {
        Ref<Transform> base;
        Vec3 pivot;
        Quat zero;           ///< The object's rotation at angle 0.
        Vec3 localPosition;  ///< The object's, as the last step left it.
    };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override {}
    void OnReparented() override;

    /// Fixes the hinge where the object stands now, and calls that the given angle.
    void Remount(float degrees);
    /// Takes up what was done to the object between steps.
    void Follow();
    /// The pose on the hinge and within its limits that is nearest to the object's; empty if that will do.
    std::optional<std::pair<Vec3, Quat>> Correction();
    void WakeBodies();

    Vec3 UnitAxis() const;
    Quat RotationAt(float degrees) const;
    Vec3 WorldPivot() const;

    Vec3 anchor;
    Vec3 axis = Vec3::Right;
    Ref<Rigidbody> connectedBody;
    bool useLimits = false;
    HingeLimits limits;

    Ref<Rigidbody> body;
    Mount mount;
    float lastAngle = 0;
};

}  // namespace Engine
