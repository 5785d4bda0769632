/*
 * Recognises a double click from the event's click count, or a double tap from two ended touches
 * with a short routine running between them. Both end in ServeDoubleClick, which StageEnterHandler
 * answers by switching to its paired stage.
 */
#include "KVT/Zelph/Core/InputControl/DoubleClickHandler.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::InputControl {

ENGINE_TYPE(DoubleClickHandler, Behaviour);

void DoubleClickHandler::OnPointerClick(PointerEvent& eventData) {
    if (eventData.pointerId == Managers::GlobalInputManager::leftClickPointerID && eventData.clickCount > 1) {
        ServeDoubleClick(eventData);
    }
    const auto touches = Input::Touches();
    // The size test comes first, as an empty list has no front.
    if (touches.size() != 1 || touches.front().phase != Touch::Phase::Ended) return;
    if (couritine) {
        StopRoutine(couritine);
        ServeDoubleClick(eventData);
    } else {
        couritine = StartRoutine(AwaitSecondTap());
    }
}

Routine DoubleClickHandler::AwaitSecondTap() {
    for (float doubleTapTimer = 0; doubleTapTimer <= MAX_WAIT_TIME_FOR_DOUBLECLICK;) {
        // Time is added before the wait: at 0.125 s a frame the timer reaches 0.375 after three
        // frames and the loop ends.
        doubleTapTimer += Time::Delta();
        co_await NextFrame{};
    }
}

void StageEnterHandler::Describe(Type<StageEnterHandler>& type) {
    type.Field("PairedStageControl", &StageEnterHandler::PairedStageControl);
}

void StageEnterHandler::ServeDoubleClick(PointerEvent&) {
    if (PairedStageControl) Managers::StageManager::Instance()->SetNewStage(PairedStageControl);
}

ENGINE_TYPE(StageEnterHandler, DoubleClickHandler);

}  // namespace KVT::Zelph::Core::InputControl
