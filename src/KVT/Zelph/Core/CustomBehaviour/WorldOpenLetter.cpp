/*
 * Places a letter at a fixed spot before the game camera and turns pointer drags into a phase from
 * 0 to 1 that slides it along its own up axis. ShowWorldScroll sets the base position, the axis
 * and the phase; FrameStep then changes only the phase and derives the position anew from it.
 * Mouse and touch go through the same pair of pointer positions, whose difference is the drag.
 */
#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::CustomBehaviour {

/// A letter that is held before the camera, with its forward axis toward it, and slid up and down by dragging. It
/// starts hidden. Each opening locks the control flags until its closing.
class WorldOpenLetter : public IdentifiableComponent {
public:
    static void Describe(Type<WorldOpenLetter>& type) {
        using Self = WorldOpenLetter;
        type.Field("distanceFromCamera", &Self::distanceFromCamera)
            .Field("phaseStart_YOffset", &Self::phaseStart_YOffset)
            .Field("phaseEnd_TOffset", &Self::phaseEnd_TOffset)
            .Field("heightEqualsThisMuchPhase", &Self::heightEqualsThisMuchPhase)
            .Field("OpenLetter_AudioItem", &Self::OpenLetter_AudioItem)
            .Field("CloseLetter_AudioItem", &Self::CloseLetter_AudioItem)
            .Field("WorldOpenLetter_LockedFlags", &Self::WorldOpenLetter_LockedFlags)
            .Method("ShowWorldScroll", &Self::ShowWorldScroll)
            .Method("HideWorldScroll", &Self::HideWorldScroll);
    }

    void ShowWorldScroll() {
        // Drops any movement left from an earlier drag, so the letter doesn't jump when it opens.
        InitDelta();
        if (const auto powers = PowersManager::Instance(true)) powers->enabledPower(false);
        Owner().SetActive(true);
        HoldBefore(CameraManager::Instance()->GameCamera()->GetTransform());
        AudioManager::Instance()->PlayAudioSound(OpenLetter_AudioItem);
        // HideWorldScroll unlocks with the same field, so its value must not change while the
        // letter is open, or other flags would be released than were locked.
        LogicControllerManager::Instance()->lockControl(WorldOpenLetter_LockedFlags);
    }

    void HideWorldScroll() {
        AudioManager::Instance()->PlayAudioSound(CloseLetter_AudioItem);
        LogicControllerManager::Instance()->unlockControl(WorldOpenLetter_LockedFlags);
        Owner().SetActive(false);
    }

private:
    void Wake() override {
        // The override replaces the base class's Wake, so that has to be called by hand, here
        // before the deactivation.
        IdentifiableComponent::Wake();
        DeactAfterReg();
    }

    void FrameStep() override {
        const auto touches = Input::Touches();
        // Just one finger counts as a drag; with two or more, touches don't move the letter.
        const bool touching = touches.size() == 1;
        // A new press starts from a difference of zero. Without this, the way from the last
        // pointer position to the new one would count as dragging.
        if (Input::MouseDown(MouseButton::Left) || (touching && touches[0].phase == Touch::Phase::Began)) InitDelta();
        if (Input::MouseHeld(MouseButton::Left) || touching) RefreshPositioning();
    }

    static Vec2 PointerPosition() {
        // A touch takes precedence over the mouse position.
        return Input::Touches().empty() ? Input::MousePosition() : Input::Touches()[0].position;
    }

    void HoldBefore(const Transform& camera) {
        // Base position and up axis are taken once per opening, so the letter stays where it is if
        // the camera moves afterwards.
        worldLetterBasePosition = camera.Position() + camera.Forward() * distanceFromCamera;
        GetTransform().SetPosition(worldLetterBasePosition);
        GetTransform().LookAt(camera.Position(), camera.Up());
        // Must be read after LookAt, which sets the rotation that this axis comes from.
        worldLetterVectorUp = GetTransform().Up();
        currentPhase = 0;
        RefreshPositionBasedOnCurrentPhase();
    }

    void InitDelta() { lastScreenPosition = currentScreenPosition = PointerPosition(); }
    // Moves the current position into the last one and stores the new pointer position in a single
    // step.
    void RefreshDelta() { lastScreenPosition = std::exchange(currentScreenPosition, PointerPosition()); }
    Vec2 DeltaScreenPosition() const { return currentScreenPosition - lastScreenPosition; }

    void RefreshPositioning() {
        if (PauseManager::IsMenuShown()) return;
        RefreshDelta();
        // Dividing by the screen height makes a drag count the same at any resolution. On a screen
        // 1000 high, a change of 100 adds 100 * 3 / 1000 = 0.3, so a third of the height covers
        // the whole range. Movement past either end is dropped.
        currentPhase = Clamp01(currentPhase + DeltaScreenPosition().y * heightEqualsThisMuchPhase / Screen::Size().y);
        RefreshPositionBasedOnCurrentPhase();
    }

    void RefreshPositionBasedOnCurrentPhase() {
        // Phase 0 gives phaseEnd_TOffset and phase 1 gives phaseStart_YOffset, contrary to what
        // the names suggest. With the defaults, a phase of 0.3 gives -0.04 + 0.3 * 0.08 = -0.016.
        const float offset = Lerp(phaseEnd_TOffset, phaseStart_YOffset, currentPhase);
        GetTransform().SetPosition(worldLetterBasePosition + worldLetterVectorUp * offset);
    }

    float distanceFromCamera = 0.2f;
    float phaseStart_YOffset = 0.04f;     ///< Metres up when slid all the way.
    float phaseEnd_TOffset = -0.04f;      ///< Metres up when just opened.
    float heightEqualsThisMuchPhase = 3;  ///< What a drag over the whole height of the screen adds to the phase.
    std::string OpenLetter_AudioItem = "openLetter_S";
    std::string CloseLetter_AudioItem = "closeLetter_S";
    GameControlingFlagsEnum WorldOpenLetter_LockedFlags = LogicControllerManager::Everything;

    float currentPhase = 0;
    Vec2 currentScreenPosition, lastScreenPosition;
    Vec3 worldLetterVectorUp;
    Vec3 worldLetterBasePosition;
};
ENGINE_TYPE(WorldOpenLetter, IdentifiableComponent);

}  // namespace KVT::Zelph::Core::CustomBehaviour
