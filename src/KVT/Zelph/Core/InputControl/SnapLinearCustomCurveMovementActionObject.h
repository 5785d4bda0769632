#pragma once

#include "Engine/Splines/Spline.h"
#include "KVT/Zelph/Core/InputControl/BaseLinearMovementActionObject.h"

namespace KVT::Zelph::Core::InputControl {

/// A notch on a curve. It goes on or below the curve's object.
class CustomSnapForCurvePoint : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomSnapForCurvePoint>& type);

    /// Whether the position is within reach of the notch.
    bool inSnapRadius(Engine::Vec3 position);
    /// Where the notch was when that was last asked.
    Engine::Vec3 StartCalculationSnapPoint() const { return startCalculationSnapPoint; }

private:
    Engine::Ref<Engine::Transform> endCalculationSnapPoint;
    float snapRadius = 0.5f;          ///< The reach, as a share of the way to that point.
    float treshHoldDistance = 0.01f;  ///< Added to the reach.
    Engine::Vec3 startCalculationSnapPoint;
};

/// What the kinds that slide along curves have in common. Let go, they stop at once or snap.
class BaseCurveMovementActionObject : public BaseLinearMovementSnapTriggerActionObject {
public:
    static void Describe(Engine::Type<BaseCurveMovementActionObject>& type);

    /// The notch on which the part rests, if snapping is enabled.
    virtual Engine::Ref<CustomSnapForCurvePoint> getCurrentSnapInfoIfExist() const = 0;

    void EnterTriggerOccur(Engine::Collider* collider) override;
    void ExitTriggerOccur(Engine::Collider*) override { inCollision = false; }

protected:
    /// One step along the curves. A speed of 0 stands for that of following the pointer.
    virtual void moveObject(Engine::Vec3 pointOnPlane, float newSpeed) = 0;

    /// The nearest point of the curves; of equals, that of the later one.
    Engine::Vec3 PointNaKrive(Engine::Vec3 FINALCURSOR) const;
    /// The first notch within reach, or -1.
    int getSnapIndexIfExist(Engine::Vec3 position) const;
    Engine::Ref<CustomSnapForCurvePoint> NotchAt(int index) const;
    void checkCollisionAndMove(Engine::Vec3 movingVector, float newSpeed);
    /// Stops, and refuses steps that way until the contact ends.
    void Block(Engine::Vec3 direction);

    float JumpRadius = 0.01f;  ///< How far ahead the first kind looks for the curve.
    Engine::Vec3 initPotenzialDragVector;
    Engine::Vec3 lastMovingVector;
    int snapIndex = -1;  ///< Of the notch found at the last release.

private:
    void Wake() override;
    void InitializePotentialDrag(Engine::PointerEvent&) override;
    void PointerUp(Engine::PointerEvent&) override;
    void PhysicFixedUpdateZAO() override;
    void ApproachNotch();

    std::vector<Engine::Ref<Engine::Spline>> CurvesList;
    float snapMinimumSQRMagnitude = 0.01f;  ///< The squared distance at which a snap has arrived.
    std::vector<Engine::Ref<CustomSnapForCurvePoint>> snapPoints;
    bool inCollision = false;
    Engine::Vec3 lastCollisionDireciton;
};

/// Feels its way towards the pointer in short hops, so it never takes a short cut from one bend to the next.
class SnapLinearCustomCurveMovementActionObject : public BaseCurveMovementActionObject {
public:
    Engine::Ref<CustomSnapForCurvePoint> getCurrentSnapInfoIfExist() const override;

private:
    void moveObject(Engine::Vec3 pointOnPlane, float newSpeed) override;
    void EnterCollisonOccur(const Engine::Collision&) override;
    void ExitCollisionOccur(const Engine::Collision&) override { ExitTriggerOccur(nullptr); }
};

/// Steers its centre to the point of the curves nearest to the pointer, and keeps more tightly to them.
class SnapLinearCustomCurveMovementActionObjectV1 : public BaseCurveMovementActionObject {
public:
    static void Describe(Engine::Type<SnapLinearCustomCurveMovementActionObjectV1>& type);

    Engine::Ref<CustomSnapForCurvePoint> getCurrentSnapInfoIfExist() const override;

private:
    void moveObject(Engine::Vec3 pointOnPlane, float newSpeed) override;
    bool notDeactivateAO() const override { return inSnap || BaseCurveMovementActionObject::notDeactivateAO(); }
    bool lastTryForDeactivationAO() const override { return true; }

    float SnapBackToCurveTreshold = 0.01f;  ///< Content may set it; it has no effect.
};

}  // namespace KVT::Zelph::Core::InputControl
