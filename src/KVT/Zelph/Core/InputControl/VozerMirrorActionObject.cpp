/*
 * Moves a body along a spline towards the pointer and keeps its place as a single distance along
 * that curve. Each fixed step turns the pointer into a target distance, goes part of the way at
 * the allowed speed, and drops the move if it would end in a blocked stretch or pass over one.
 * SetManualyPosition changes the stored distance and the body together, while RefreshInternalState
 * reads the distance back from the transform. The curve must be set before Wake, which already
 * uses it.
 */
#include "KVT/Zelph/Core/InputControl/VozerMirrorActionObject.h"

#include <algorithm>

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

ENGINE_TYPE(VozerMirrorActionObject, BaseActionObject);

void VozerMirrorActionObject::BlockOnLine::Describe(Type<BlockOnLine>& type) {
    type.Field("startPointDistance", &BlockOnLine::startPointDistance)
        .Field("blockDistance", &BlockOnLine::blockDistance);
}

void VozerMirrorActionObject::Describe(Type<VozerMirrorActionObject>& type) {
    type.Field("followedCurve", &VozerMirrorActionObject::followedCurve)
        .Field("stepsInVector", &VozerMirrorActionObject::stepsInVector)
        .Field("minDistanceToMove", &VozerMirrorActionObject::minDistanceToMove)
        .Field("BlocksOnLine", &VozerMirrorActionObject::BlocksOnLine)
        .Property("currentLengthOnCurve", &VozerMirrorActionObject::CurrentLengthOnCurve);
}

// Blocks are not looked at here, so a caller can place the rider inside one.
void VozerMirrorActionObject::SetManualyPosition(float distance) {
    currentLengthOnCurve = distance;
    Body().MovePosition(followedCurve->PositionAtDistance(distance));
}

void VozerMirrorActionObject::RefreshInternalState() {
    currentLengthOnCurve = followedCurve->ClosestTo(GetTransform().Position()).distance;
}

// The first stretch that holds the rider decides. For a stretch from 2 to 5, a rider at 4 and an
// offset of -0.1, it lands at 1.9. An offset from 0 up to the stretch's length leaves it blocked,
// as both ends count, and the new place is not tested against the other stretches.
void VozerMirrorActionObject::SetPositionToSafeFromBlock(float offsetFromStart) {
    for (const BlockOnLine& block : BlocksOnLine) {
        if (block.IsInBlock(currentLengthOnCurve))
            return SetManualyPosition(block.startPointDistance + offsetFromStart);
    }
}

void VozerMirrorActionObject::Wake() {
    BaseActionObject::Wake();
    // Without this the distance would start at 0, and the first step would pull the body to the
    // curve's beginning.
    RefreshInternalState();
}

void VozerMirrorActionObject::PhysicFixedUpdate() {
    if (!controlByUser) return;
    const float target = TargetLenghtOnCurve(), gap = std::abs(target - currentLengthOnCurve);
    if (gap <= minDistanceToMove) return;
    // The step never passes the target: from 5 towards 6, at speed 2 and a fixed step of 0.02,
    // next is 5.04.
    const float next = MoveTowards(currentLengthOnCurve, target, SpeedAt(gap) * Time::FixedStep);
    // A refused step is dropped whole, so the rider stops short of the edge instead of touching
    // it. A rider already inside a stretch stays put as long as its step would also end inside.
    if (!IsInAnyOfBlocks(next) && !JumpsABlock(next)) SetManualyPosition(next);
}

// With stepsInVector at 4 the samples lie at a quarter, half, three quarters and all of the way to
// the pointer. A smaller value reaches beyond it: at 2, the last sample lies twice as far. It must
// not be 0. Where the curve bends back near itself, the nearer samples help to keep the rider on
// its own branch. Equal gaps go to the earlier sample.
float VozerMirrorActionObject::TargetLenghtOnCurve() const {
    const auto sample = [&](float step) {
        return followedCurve->ClosestTo(LerpUnclamped(Body().Position(), PointerPoint(), step / stepsInVector))
            .distance;
    };
    return std::ranges::min({sample(1), sample(2), sample(3), sample(4)}, {},
                            [&](float distance) { return std::abs(distance - currentLengthOnCurve); });
}

bool VozerMirrorActionObject::IsInAnyOfBlocks(float distance) const {
    return std::ranges::any_of(BlocksOnLine, [&](const BlockOnLine& block) { return block.IsInBlock(distance); });
}

// Catches a step so long that neither end lies in the stretch: from 1.9 to 2.2 over a stretch from
// 2 to 2.1. Taking min and max makes it work in both directions.
bool VozerMirrorActionObject::JumpsABlock(float distance) const {
    return std::ranges::any_of(BlocksOnLine, [&](const BlockOnLine& block) {
        return std::min(distance, currentLengthOnCurve) < block.startPointDistance &&
               std::max(distance, currentLengthOnCurve) > block.startPointDistance + block.blockDistance;
    });
}

}  // namespace KVT::Zelph::Core::InputControl
