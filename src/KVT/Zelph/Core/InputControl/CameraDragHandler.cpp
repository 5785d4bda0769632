/*
 * Passes left-button drags to the camera manager as a start, a run of deltas and an end.
 */
#include "KVT/Zelph/Core/InputControl/CameraDragHandler.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::InputControl {

using Managers::CameraManager;

ENGINE_TYPE(CameraDragHandler, Component);

void CameraDragHandler::OnInitializePotentialDrag(PointerEvent& eventData) {
    if (eventData.button != MouseButton::Left) return;
    CameraManager::Instance()->StartCameraLookAround();
    wasInteruped = false;
}

void CameraDragHandler::OnDrag(PointerEvent& eventData) {
    if (eventData.button != MouseButton::Left) return;
    if (Input::Touches().size() > 1) {
        // The flag lasts until the next press, even if the second finger lifts. With a mouse there
        // are no touches, so the delta goes through.
        wasInteruped = true;
    } else {
        CameraManager::Instance()->UpdateCameraDelta(eventData.delta);
    }
}

void CameraDragHandler::OnEndDrag(PointerEvent& eventData) {
    if (eventData.button == MouseButton::Left) CameraManager::Instance()->EndCameraLookAround(wasInteruped);
}

}  // namespace KVT::Zelph::Core::InputControl
