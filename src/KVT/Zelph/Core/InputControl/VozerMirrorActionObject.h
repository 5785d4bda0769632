#pragma once

#include "Engine/Splines/Spline.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"

namespace KVT::Zelph::Core::InputControl {

/// Rides one curve, on which stretches can be blocked. It sends no reports of its motion.
class VozerMirrorActionObject : public BaseActionObject {
public:
    /// In metres along the curve, both ends included.
    struct BlockOnLine {
        static void Describe(Engine::Type<BlockOnLine>& type);
        bool IsInBlock(float currentDistance) const {
            return currentDistance >= startPointDistance && currentDistance <= startPointDistance + blockDistance;
        }

        float startPointDistance = 0;
        float blockDistance = 0;
    };

    static void Describe(Engine::Type<VozerMirrorActionObject>& type);

    float CurrentLengthOnCurve() const { return currentLengthOnCurve; }
    void SetManualyPosition(float distance);
    /// Must follow a move by anything else.
    void RefreshInternalState();

    void SetNewBlocksOnLineList(std::vector<BlockOnLine> newList) { BlocksOnLine = std::move(newList); }
    /// Moves a rider that stands in a blocked stretch to that far from the stretch's start.
    void SetPositionToSafeFromBlock(float offsetFromStart);

private:
    void Wake() override;
    void PhysicFixedUpdate() override;
    bool isAOMoving() const override { return false; }
    bool isAOEndMoving() const override { return false; }

    /// Of a few points on the way to the pointer, the one that asks for the shortest ride.
    float TargetLenghtOnCurve() const;
    bool IsInAnyOfBlocks(float distance) const;
    bool JumpsABlock(float distance) const;

    Engine::Ref<Engine::Spline> followedCurve;
    float stepsInVector = 4;  ///< The points lie one to four such parts of the way to the pointer.
    float minDistanceToMove = 0.001f;
    std::vector<BlockOnLine> BlocksOnLine;
    float currentLengthOnCurve = 0;
};

}  // namespace KVT::Zelph::Core::InputControl
