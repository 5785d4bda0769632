/*
 * Moves a cart along a network of straight rails towards the pointer, on one rail at a time. In
 * each fixed update while the user holds it, FollowPointer takes a step along CurrentLine, and
 * ChangeRail may then replace that line at one of its ends. CurrentLine is first chosen on waking,
 * by the cart's own position; without it the cart does not follow the pointer.
 */
#include "KVT/Zelph/Core/InputControl/SnapClassicMultilinearWithCollisionActionObject.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "KVT/General/Helpers/MathematicFunctions.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using namespace General::Helpers::MathematicFunctions;
using Cart = SnapClassicMultilinearWithCollisionActionObject;

namespace {

/// Of equals, the first.
Ref<MultilinearLine> Nearest(const std::vector<Ref<MultilinearLine>>& lines, Vec3 point) {
    const auto distance = [&](const Ref<MultilinearLine>& line) { return Distance(line->ClosestPoint(point), point); };
    // The test for an empty list must come first, since std::ranges::min requires at least one
    // element.
    return lines.empty() ? nullptr : std::ranges::min(lines, {}, distance);
}

}  // namespace

ENGINE_TYPE(SnapClassicMultilinearWithCollisionActionObject, BaseTriggerSnapActionObject);

void Cart::Describe(Type<Cart>& type) {
    type.Field("minDistanceToMove", &Cart::minDistanceToMove).Field("MultiLinearGraph", &Cart::MultiLinearGraph);
}

void Cart::RefreshCurrentLine() {
    CurrentLine = Nearest(MultiLinearGraph->allGraphLines, GetTransform().Position());
}

void Cart::EnterTriggerOccur(Collider*) {
    stopObject(false);
    CallHitCollisionEvent();
}

void Cart::Wake() {
    BaseTriggerSnapActionObject::Wake();
    RefreshCurrentLine();
}

void Cart::InitializePotentialDrag(PointerEvent&) {
    callEndSnap();
    stopObject(false);
}

void Cart::PhysicFixedUpdateZAO() {
    if (!controlByUser || !CurrentLine) return;
    FollowPointer();
    ChangeRail();
}

void Cart::FollowPointer() {
    const Vec3 here = Body().Position(), target = CurrentLine->ClosestPoint(PointerPoint());
    const float gap = Distance(here, target);
    if (gap <= minDistanceToMove) return;

    const Vec3 pull = ClosestPointOnLine(CurrentLine->APos(), CurrentLine->BPos(), PointerPoint()) - here;
    lastSpeed = SpeedAt(pull.Length());
    const float step = lastSpeed * Time::FixedStep;
    // The step is capped at the gap so that the cart cannot overshoot. With a step of 0.1, a gap
    // of 0.25 moves it by 0.1, and a gap of 0.04 puts it right on the target.
    Body().MovePosition(gap > step ? here + pull.Normalized() * step : target);
}

void Cart::ChangeRail() {
    const float toA = Distance(Body().Position(), CurrentLine->APos()),
                toB = Distance(Body().Position(), CurrentLine->BPos());
    if (toA == toB || std::min(toA, toB) >= minDistanceToMove) return;

    // This is a copy, so erasing the ignored lines leaves the rail's own connections intact. If
    // none remains, the cart keeps its rail.
    auto joined = toA < toB ? CurrentLine->ConnectionFromPointA : CurrentLine->ConnectionFromPointB;
    std::erase_if(joined, [](const Ref<MultilinearLine>& line) { return line->lineIgnored; });
    if (const auto next = Nearest(joined, PointerPoint())) CurrentLine = next;
}

}  // namespace KVT::Zelph::Core::InputControl
