/*
 * Runs a slider between two points and expresses its place as a phase, by which notches and
 * trigger ranges are found. A release, a free glide or refreshSnap starts a snap when the phase
 * lies in a notch, and MoveFreely then leaves the motion to ApproachNotch. snapsPositions holds
 * the world position of each entry of snapsInfo under the same index, so the two must be kept in
 * step.
 */
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"

#include "Engine/Content/Type.h"
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "KVT/Zelph/Core/InputControl/EvenNotches.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using namespace General::Helpers::MathematicFunctions;
using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

ENGINE_TYPE(SnapLinearBasicMovementCustomDefinedActionObject, BaseCustomTriggerZoneActionObject);

void Slider::SnapInfo::Describe(Type<SnapInfo>& type) {
    type.Field("snapLeft", &SnapInfo::snapLeft)
        .Field("snapPoint", &SnapInfo::snapPoint)
        .Field("snapRight", &SnapInfo::snapRight);
}

void Slider::TriggerInfo::Describe(Type<TriggerInfo>& type) {
    type.Field("triggerLeft", &TriggerInfo::triggerLeft)
        .Field("triggerPoint", &TriggerInfo::triggerPoint)
        .Field("triggerRight", &TriggerInfo::triggerRight)
        .Field("triggerZone", &TriggerInfo::triggerZone);
}

void Slider::Describe(Type<Slider>& type) {
    DescribeSegment(type);
    type.Field("snapsInfo", &Slider::snapsInfo)
        .Field("triggerInfo", &Slider::triggerInfo)
        .Key("notches", &Slider::ReadNotches)
        .Property("Phase", &Slider::GetPhaseofAOFromStartToEnd);
}

float Slider::GetPhaseofAOFromStartToEnd() const {
    const Vec3 start = startPoint->Position(), end = endPoint->Position(), here = Body().Position();
    // Projecting onto a slanted segment can leave the end a rounding error short.
    return here == end && start != end ? 1 : PahseBetweenPoints(start, end, here);
}

std::optional<size_t> Slider::getSnapIndexIfExist(float phase) const {
    // Where ranges overlap, list order decides, not distance. With notches at 0.4 and 0.5 that
    // each reach 0.1, phase 0.48 gives the one at 0.4.
    for (size_t i = 0; snapEnabled && i < snapsInfo.size(); ++i) {
        if (snapsInfo[i].Contains(phase)) return i;
    }
    return std::nullopt;
}

void Slider::refreshSnapsPositions(std::optional<SharedList<SnapInfo>> newSnapInfo) {
    if (newSnapInfo) snapsInfo = *newSnapInfo;
    snapsPositions.clear();
    for (const SnapInfo& snap : snapsInfo) snapsPositions.push_back(PositionAt(snap.snapPoint));
}

void Slider::setObjectPositionByPhase(float phase) {
    // NaN would fail the test for the end in PositionAt and go through Lerp into the body's
    // position, so it is dropped here.
    if (IsFinite(phase)) Body().MovePosition(PositionAt(phase));
}

void Slider::refreshSnap() {
    Rouse();
    if (IsNearNotch()) callStartSnap();
}

void Slider::PointerUp(PointerEvent& eventData) {
    IsNearNotch() ? callStartSnap() : SegmentMovement::PointerUp(eventData);
}

void Slider::MoveFreely() {
    // A snap under way comes first, so that the ordinary glide does not work against it.
    if (inSnap) return ApproachNotch();
    if (checkVelocityEndMoving()) return;
    SegmentMovement::MoveFreely();
    if (IsNearNotch()) callStartSnap();
}

void Slider::checkTriggers() {
    SegmentMovement::checkTriggers();
    checkTriggerZones();
}

void Slider::ReadNotches(const Json& json, ContentReader& reader) {
    // The reach applies on both sides: place 0.5 with reach 0.1 attracts from 0.4 to 0.6. These
    // notches are added to those already in the list.
    for (const auto& [place, reach] : ReadEvenNotches(json, reader)) snapsInfo->push_back({reach, place, reach});
}

void Slider::checkTriggerZones() {
    // Every range is tested, with no stop at the first match, so the part can be in several
    // overlapping ranges at once.
    for (size_t i = 0; i < triggerInfo.size(); ++i) {
        TriggerInfo& range = triggerInfo[i];
        TrackRange(range.triggerZone, range.inZone, range.Contains(GetPhaseofAOFromStartToEnd()));
    }
}

void Slider::ApproachNotch() {
    const auto index = getSnapIndexIfExist(GetPhaseofAOFromStartToEnd());
    // An empty optional compares less than any number, so the second test holds just for a notch
    // that has no stored position, such as index 3 with three positions.
    if ((inCollision && !ignoreCollisionInSnap) || index >= snapsPositions.size()) {
        stopObject(false);
        callEndSnap();
    } else if (index) {
        SnapTowards(snapsPositions[*index]);
    }
}

Vec3 Slider::PositionAt(float phase) const {
    // From 1 on, the end point is returned as it is. A rounding error from Lerp could otherwise
    // defeat the comparison with the end in GetPhaseofAOFromStartToEnd.
    return phase >= 1 ? endPoint->Position() : Lerp(startPoint->Position(), endPoint->Position(), phase);
}

}  // namespace KVT::Zelph::Core::InputControl
