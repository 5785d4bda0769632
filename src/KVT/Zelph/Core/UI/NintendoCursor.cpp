/*
 * Moves a cursor image by a stick and hides it after a wait. The position is kept relative to the
 * middle of the screen, and the half-screen limits both clamp it and turn it into screen pixels.
 * Starting a wait drops the one before, so only the latest hides the image.
 */
#include "KVT/Zelph/Core/UI/NintendoCursor.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {
namespace {

Vec2 Limits() {
    return {static_cast<float>(NintendoCursor::LimitWidth()), static_cast<float>(NintendoCursor::LimitHeight())};
}

}  // namespace

ENGINE_TYPE(NintendoCursor, Behaviour);

void NintendoCursor::Describe(Type<NintendoCursor>& type) {
    type.Field("mainCursor", &NintendoCursor::mainCursor).Field("rect", &NintendoCursor::rect);
}

int NintendoCursor::LimitWidth() {
    return Screen::Width() / 2;
}

int NintendoCursor::LimitHeight() {
    return Screen::Height() / 2;
}

Vec2 NintendoCursor::CursorPosition() const {
    return rect->AnchoredPosition() + Limits();
}

void NintendoCursor::RecenterCursorPosition() {
    rect->SetAnchoredPosition({});
}

void NintendoCursor::changePositionCursor(float x, float y, bool holdingA, float waitTimeForDeactivate,
                                          float cursorHeightTraverseDur) {
    mainCursor->SetEnabled(true);
    // On a screen 1080 pixels high with a crossing time of 2 seconds, a full deflection moves 9
    // pixels in a frame of 1/60 second. The height scales both axes, so the speed is the same
    // sideways.
    const Vec2 step = Vec2{x, y} * Time::RealDelta() * Screen::Height() / cursorHeightTraverseDur;
    rect->SetAnchoredPosition(Max(-Limits(), Min(rect->AnchoredPosition() + step, Limits())));
    if (!holdingA) deactivateCursorWithDelay(waitTimeForDeactivate);
}

void NintendoCursor::deactivateCursor() {
    StopAllRoutines();
    mainCursor->SetEnabled(false);
}

void NintendoCursor::deactivateCursorWithDelay(float waitTimeForDeactivate) {
    StopAllRoutines();
    StartRoutine(HideAfter(waitTimeForDeactivate));
}

bool NintendoCursor::isActivatedCursor() const {
    return mainCursor->Enabled();
}

Routine NintendoCursor::HideAfter(float seconds) {
    co_await Seconds{seconds};
    mainCursor->SetEnabled(false);
}

}  // namespace KVT::Zelph::Core::UI
