/*
 * Turns wheels by the cart's progress along a stretch, and derives the closed rails from the
 * wheels' angles. On entry a trigger hands itself to the minigame as curTrig and notes the side of
 * approach and the wheel angles. The minigame then feeds it the cart's phase in each active frame
 * and once more on exit. The closed rails are rewritten on exit, on reset and at the start, not
 * while the wheels turn.
 */
#include "MiniGames/CartGarageMinigame.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Math/Scalar.h"
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;

ENGINE_TYPE(CartGarageMinigame, KVT::Zelph::Core::MiniGames::BaseMiniGame);
ENGINE_TYPE(CartGarageTrigger, Behaviour);

void CartGarageMinigame::WheelState::Describe(Type<WheelState>& type) {
    type.Field("zAngle", &WheelState::zAngle)
        .Field("activeLines", &WheelState::activeLines)
        .Field("inActiveLines", &WheelState::inActiveLines);
}

void CartGarageMinigame::Wheel::Describe(Type<Wheel>& type) {
    type.Field("wheelTransform", &Wheel::wheelTransform).Field("allStates", &Wheel::allStates);
}

void CartGarageMinigame::Describe(Type<CartGarageMinigame>& type) {
    using Self = CartGarageMinigame;
    type.Field("mainActionObject", &Self::mainActionObject)
        .Field("resetLever", &Self::resetLever)
        .Field("wheels", &Self::wheels)
        .Field("MultiLinearGraph", &Self::MultiLinearGraph)
        .Field("triggerColliders", &Self::triggerColliders)
        .Field("endPosition", &Self::endPosition)
        .Field("endPositionDistance", &Self::endPositionDistance)
        .Method("AfterResetMinigame", &Self::AfterResetMinigame);
}

void CartGarageMinigame::EnablePieces(bool enabled) {
    PuzzleKit::Enable(*mainActionObject, enabled);
    PuzzleKit::Enable(*resetLever, enabled);
    PuzzleKit::Switch(triggerColliders, enabled);
    // FrameStep tests this flag, so turning by frame and the end check stop together with the
    // pieces.
    minigameActive = enabled;
}

void CartGarageMinigame::AfterResetMinigame() {
    // The rail flags have to match the reset wheels before the cart looks for its line.
    RefreshClosedLines();
    mainActionObject->RefreshCurrentLine();
}

void CartGarageMinigame::OnCartGarageTriggerEnter(CartGarageTrigger& trigger) {
    curTrig = Ref<CartGarageTrigger>(&trigger);
}

void CartGarageMinigame::OnCartGarageTriggerExit(CartGarageTrigger&) {
    // A second exit, of another collider of the cart or from a box that touches the last, finds no stretch left.
    if (curTrig) RefreshWheels();
    curTrig = {};
    // Comes after the last turn above, so the rails follow the angles at which the wheels were
    // left.
    RefreshClosedLines();
}

bool CartGarageMinigame::IsMiniGameFinished() {
    // Both sides are squared, which spares a root: with a limit of 0.1, an offset of (0.06, 0.06,
    // 0) gives 0.0072 against 0.01 and counts as arrived.
    const Vec3 offset = mainActionObject->GetTransform().Position() - endPosition->Position();
    return Dot(offset, offset) < endPositionDistance * endPositionDistance;
}

void CartGarageMinigame::FrameStep() {
    if (!minigameActive) return;
    if (curTrig) RefreshWheels();
    CheckEndMiniGame();
}

void CartGarageMinigame::RefreshClosedLines() {
    if (!MultiLinearGraph) return;
    // Opening every line first means the loop only has to close some, and a line closed by one
    // wheel stays closed whatever the others say.
    MultiLinearGraph->MakeAllNotIgnore();
    for (const Wheel& wheel : wheels) {
        float angle = Round(wheel.wheelTransform->LocalEulerAngles().z);
        // The search is for an exact match, so 359.7, which rounds to 360, has to become 0. A
        // wheel between its states, say at 44 with 0 and 90 listed, closes nothing.
        if (angle == 360) angle = 0;
        const auto state = std::ranges::find(wheel.allStates, angle, &WheelState::zAngle);
        if (state == wheel.allStates.end()) continue;
        for (const auto& line : state->inActiveLines) line->lineIgnored = true;
    }
}

void CartGarageMinigame::RefreshWheels() {
    // Both callers check curTrig first. The two points must lie apart, because their distance is
    // the divisor: 1 along a stretch of 4 gives a phase of 0.25.
    const Vec3 start = curTrig->StartPoint();
    const Vec3 end = curTrig->EndPoint();
    const Vec3 projected = KVT::General::Helpers::MathematicFunctions::ProjectPointOnLineSegment(
        start, end, mainActionObject->GetTransform().Position());
    curTrig->Refresh(Distance(start, projected) / Distance(start, end));
}

void CartGarageTrigger::Wheel::Describe(Type<Wheel>& type) {
    type.Field("wheel", &Wheel::wheel).Field("turnAngle", &Wheel::turnAngle).Field("invert", &Wheel::invert);
}

void CartGarageTrigger::Describe(Type<CartGarageTrigger>& type) {
    type.Field("start", &CartGarageTrigger::start)
        .Field("end", &CartGarageTrigger::end)
        .Field("minigame", &CartGarageTrigger::minigame)
        .Field("connectedWheels", &CartGarageTrigger::connectedWheels)
        .Property("StartPoint", &CartGarageTrigger::StartPoint)
        .Property("EndPoint", &CartGarageTrigger::EndPoint)
        .Method("Refresh", &CartGarageTrigger::Refresh, "phase");
}

void CartGarageTrigger::Start() {
    col = Get<BoxCollider>();
    if (col) col->SetTrigger(true);
}

void CartGarageTrigger::OnTriggerEnter(Collider& other) {
    if (minigame) minigame->OnCartGarageTriggerEnter(*this);
    const Vec3 at = other.GetTransform().Position();
    approachFromStart = Distance(at, StartPoint()) < Distance(at, EndPoint());
    for (Wheel& entry : connectedWheels) entry.startingAngle = entry.wheel->LocalEulerAngles().z;
}

void CartGarageTrigger::OnTriggerExit(Collider&) {
    if (minigame) minigame->OnCartGarageTriggerExit(*this);
}

// Sets each angle from startingAngle instead of adding to the last one, so repeated calls do not
// pile up and a cart that backs out brings the wheels back.
void CartGarageTrigger::Refresh(float phase) {
    float sign = 1;
    if (!approachFromStart) {
        // From the far end the phase is mirrored and the turn reversed: with turnAngle 90, a cart
        // at 0.25 has covered 0.75 of its way and the wheel stands 67.5 below its starting angle.
        phase = Clamp01(1 - phase);
        sign = -1;
    }
    for (const Wheel& entry : connectedWheels) {
        Vec3 angles = entry.wheel->LocalEulerAngles();
        angles.z = entry.startingAngle + (entry.invert ? -1.f : 1.f) * sign * phase * entry.turnAngle;
        entry.wheel->SetLocalEulerAngles(angles);
    }
}
