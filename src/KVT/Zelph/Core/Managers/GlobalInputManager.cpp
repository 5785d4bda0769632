/*
 * Turns each frame's keys, mouse buttons and touches into events that the rest of the game joins.
 * Presses pass a filter first: one that lands on an important image whose control flag is free
 * belongs to that image and raises nothing here. Two fingers are measured against the positions
 * where they started, and closing or parting far enough leaves the stage or acts as a double
 * click, once per gesture. Both directions are refused while the player firmly holds a part. Flag
 * changes also switch the images' own pointer handling, so that the filter and the images agree.
 */
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Image.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"
#include "KVT/Zelph/Core/InputControl/DoubleClickHandler.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

using General::InputControl::PhysicRayCaster;

/// A scene that ends while a node holds a flag frees it after its control manager has gone.
bool IsFree(GameControlingFlagsEnum flag) {
    const auto controls = LogicControllerManager::Instance(true);
    return !controls || controls->CheckControl(flag);
}

/// A part that has been held for longer than a moment keeps the player at this stage.
bool HoldsPartFirmly() {
    const auto caster = PhysicRayCaster::Instance(true);
    return caster && caster->isAOUnderControl() && !caster->isAOTimerActive();
}

/// A second finger that follows the first closely means a pinch, not a grab.
void ReleaseFreshGrab() {
    const auto caster = PhysicRayCaster::Instance(true);
    int multiInputAOCount = 0;
    // The operands run from left to right, so the count is compared only after the call that it is
    // passed to.
    if (caster && caster->isAOTimerActive() && caster->isAOUnderControl(multiInputAOCount) && multiInputAOCount <= 1) {
        caster->ReleaseAllAOsForInStageZoom();
    }
}

}  // namespace

void GlobalInputManager::UIAndFlagContainer::Describe(Type<UIAndFlagContainer>& type) {
    type.Field("Flag", &UIAndFlagContainer::Flag).Field("UIParts", &UIAndFlagContainer::UIParts);
}

bool GlobalInputManager::UIAndFlagContainer::IsMouseInUIParts(Vec3 position) const {
    return std::ranges::any_of(
        UIParts, [&](const Ref<Image>& image) { return image && image->GetRect().ContainsWorldPoint(position); });
}

void GlobalInputManager::Describe(Type<GlobalInputManager>& type) {
    type.Field("ImportantUIElements", &GlobalInputManager::ImportantUIElements)
        .Field("ChromeBookReturn", &GlobalInputManager::ChromeBookReturn);
}

ENGINE_TYPE(GlobalInputManager, Behaviour);

void GlobalInputManager::Init() {
    // The event tells only of later changes, so the loop below sets the state that the images
    // start with.
    LogicControllerManager::Instance()->FlagChanged.Join(this, &GlobalInputManager::OnFlagChanged);
    for (const UIAndFlagContainer& container : ImportantUIElements) RefreshUIAndFlagContainer(container);
}

void GlobalInputManager::OnFlagChanged(GameControlingFlagsEnum flag, LogicControllerManager::Operation,
                                       GameControlingFlagsEnum) {
    for (const UIAndFlagContainer& container : ImportantUIElements) {
        // Several containers may share a flag, so the search goes on after a match. The state is
        // read afresh from the manager, and the operation itself is not needed.
        if (container.Flag == flag) RefreshUIAndFlagContainer(container);
    }
}

void GlobalInputManager::RefreshUIAndFlagContainer(const UIAndFlagContainer& container) const {
    for (const Ref<Image>& image : container.UIParts) {
        if (image) image->raycastTarget = IsFree(container.Flag);
    }
}

// An image whose flag is held does not block: the press goes through it to the game. With no
// important images every press is the game's.
bool GlobalInputManager::CallGlobalInputEvent_Question(Vec3 position) const {
    return std::ranges::none_of(ImportantUIElements, [&](const UIAndFlagContainer& container) {
        return IsFree(container.Flag) && container.IsMouseInUIParts(position);
    });
}

void GlobalInputManager::FrameStep() {
    PollKeys();
    PollPresses();
    // With any other number of fingers the gesture stands still: nothing is raised, and the start
    // positions stay as they are.
    if (const auto touches = Input::Touches(); touches.size() == 2) PollTwoFingers(touches[0], touches[1]);
}

void GlobalInputManager::PollKeys() const {
    if (Input::KeyDown(Key::Escape)) BackButtonClicked.Raise();
    if (Input::KeyDown(Key::UpArrow)) ArrowUPDown.Raise();
    if (Input::KeyDown(Key::DownArrow)) ArrowDownDown.Raise();
    if (Input::KeyDown(Key::LeftArrow)) LeftArrowDown.Raise();
    if (Input::KeyDown(Key::RightArrow)) RightArrowDown.Raise();
    if (Input::KeyHeld(Key::LeftArrow)) LeftArrowHold.Raise();
    if (Input::KeyHeld(Key::RightArrow)) RightArrowHold.Raise();
    if (Input::KeyUp(Key::LeftArrow)) LeftArrowUp.Raise();
    if (Input::KeyUp(Key::RightArrow)) RightArrowUp.Raise();
    const Key enterKeys[] = {Key::KeypadEnter, Key::Return, ChromeBookReturn};
    // The three keys act as one: two pressed in the same frame raise a single EnterDown, but
    // letting go of one raises EnterUP even while another is down.
    if (std::ranges::any_of(enterKeys, Input::KeyDown)) EnterDown.Raise();
    if (std::ranges::any_of(enterKeys, Input::KeyUp)) EnterUP.Raise();
    if (Input::KeyDown(Key::Tab)) TabDown.Raise();
}

void GlobalInputManager::PollPresses() const {
    const auto raiseAt = [this](const InputEvent& event, Vec2 position) {
        if (CallGlobalInputEvent_Question(ToVec3(position))) event.Raise();
    };
    // The right button skips the image filter, since going back does not depend on where the
    // pointer is.
    if (Input::MouseDown(MouseButton::Right)) stageLeaveHandler();
    if (Input::MouseDown(MouseButton::Left)) raiseAt(ClickedDown, Input::MousePosition());
    if (Input::MouseUp(MouseButton::Left)) raiseAt(ClickedUp, Input::MousePosition());

    if (Input::Touches().empty()) return;
    const Touch& first = Input::Touches().front();
    if (first.phase == Touch::Phase::Began) raiseAt(ClickedDown, first.position);
    if (first.phase == Touch::Phase::Ended) raiseAt(ClickedUp, first.position);
}

void GlobalInputManager::PollTwoFingers(const Touch& a, const Touch& b) {
    ReleaseFreshGrab();
    // This test comes first, as a finger that has just landed must set new start positions before
    // any distance is measured, and must make both directions available again.
    if (a.phase == Touch::Phase::Began || b.phase == Touch::Phase::Began) {
        Pinch1StartPos = ToVec3(a.position);
        Pinch2StartPos = ToVec3(b.position);
        PinchUsed = ReversePinchUsed = false;
        DoubleTouchingStarted.Raise(Pinch1StartPos, Pinch2StartPos);
    } else if (!a.IsDown() || !b.IsDown()) {
        DoubleTouchingEnded.Raise();
    } else {
        ContinuePinch(ToVec3(a.position), ToVec3(b.position));
    }
}

// Distances are taken as a share of the screen height, so the gesture feels alike at every
// resolution. On a screen 1000 pixels high, fingers that start 400 apart and close to 340 give -60
// / 1000 = -0.06, which is beyond -0.05 and goes back; parting to 460 gives 0.06 and goes forward.
void GlobalInputManager::ContinuePinch(Vec3 Pinch1CurrentPos, Vec3 Pinch2CurrentPos) {
    const float MainDelta =
        (Distance(Pinch1CurrentPos, Pinch2CurrentPos) - Distance(Pinch1StartPos, Pinch2StartPos)) / Screen::Height();
    if (MainDelta < -MIN_PINCH_DISTANCE) {
        // The mark is set before the handler runs, so a pinch that is refused because of a held
        // part is not tried again until a finger lands anew.
        if (!std::exchange(PinchUsed, true)) stageLeaveHandler();
    } else if (MainDelta > MIN_REVERSEPINCH_DISTANCE && !std::exchange(ReversePinchUsed, true)) {
        // The midpoint of the start positions is what the player aimed at: fingers that landed at
        // (100, 200) and (300, 400) point to (200, 300), however far they have moved since.
        resolveReversePinchOnStage((Pinch1StartPos + Pinch2StartPos).XY() / 2);
    }
    DoubleTouching.Raise(Pinch1StartPos, Pinch2StartPos, Pinch1CurrentPos, Pinch2CurrentPos);
}

void GlobalInputManager::stageLeaveHandler() const {
    if (HoldsPartFirmly()) return;
    // Listeners hear of the gesture even when there is no stage to leave.
    RightClick.Raise();
    const auto stages = StageManager::Instance(true);
    if (stages && stages->GetCurrentStageControl()) stages->SendBackSignalToCurrentStage();
}

void GlobalInputManager::resolveReversePinchOnStage(Vec2 position) {
    if (HoldsPartFirmly() || !EventSystem::Current()) return;
    pointerData->position = position;
    EventSystem::RaycastAll(*pointerData, results);
    if (results.empty()) return;
    // Only the first hit counts, so an object in front without a handler keeps the gesture from
    // those behind it.
    for (const auto& handler : results.front().object->GetAll<InputControl::DoubleClickHandler>()) {
        handler->ServeDoubleClick(*pointerData);
    }
}

}  // namespace KVT::Zelph::Core::Managers
