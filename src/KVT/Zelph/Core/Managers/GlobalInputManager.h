#pragma once

#include <memory>
#include <vector>

#include "Engine/Input/PointerEvent.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"

namespace Engine {
class Image;
struct Touch;
}  // namespace Engine

namespace KVT::Zelph::Core::Managers {

/// Polls the keyboard, the mouse and the touch screen, and turns them into events and two-finger gestures.
class GlobalInputManager : public General::DesingPatterns::MonoSingleton<GlobalInputManager> {
public:
    using InputSimpleEvent = Engine::Event<>;
    using InputEvent = Engine::Event<>;
    /// The two fingers' first positions, then their current ones, in pixels.
    using InputEventDoubleTouching = Engine::Event<Engine::Vec3, Engine::Vec3, Engine::Vec3, Engine::Vec3>;
    using InputEventDoubleTouchingStarted = Engine::Event<Engine::Vec3, Engine::Vec3>;

    /// Images that take presses only while a control flag is free.
    struct UIAndFlagContainer {
        static void Describe(Engine::Type<UIAndFlagContainer>& type);
        bool IsMouseInUIParts(Engine::Vec3 position) const;

        GameControlingFlagsEnum Flag{};
        std::vector<Engine::Ref<Engine::Image>> UIParts;
    };

    static constexpr int leftClickPointerID = Engine::PointerEvent::LeftButtonId;
    /// Screen heights by which two fingers must close to go back, or part to go forward.
    static constexpr float MIN_PINCH_DISTANCE = 0.05f;
    static constexpr float MIN_REVERSEPINCH_DISTANCE = 0.05f;

    static void Describe(Engine::Type<GlobalInputManager>& type);

    /// Whether a press at that pixel is the game's, rather than that of an important image whose flag is free.
    bool CallGlobalInputEvent_Question(Engine::Vec3 position) const;
    void RefreshUIAndFlagContainer(const UIAndFlagContainer& container) const;

    InputSimpleEvent BackButtonClicked;  ///< Escape, or the device's back button.
    InputEvent ClickedDown, ClickedUp;   ///< The left button or the first finger.
    InputEvent RightClick;               ///< The back gesture: the right button or a pinch.
    Engine::Event<> ArrowUPDown, ArrowDownDown;
    Engine::Event<> LeftArrowDown, LeftArrowHold, LeftArrowUp;
    Engine::Event<> RightArrowDown, RightArrowHold, RightArrowUp;
    Engine::Event<> EnterDown, EnterUP, TabDown;
    InputEventDoubleTouchingStarted DoubleTouchingStarted;
    InputEventDoubleTouching DoubleTouching;  ///< In every later frame with exactly two fingers down.
    InputEvent DoubleTouchingEnded;

    std::vector<UIAndFlagContainer> ImportantUIElements;

private:
    void Init() override;
    void FrameStep() override;

    void OnFlagChanged(GameControlingFlagsEnum flag, LogicControllerManager::Operation, GameControlingFlagsEnum);
    void PollKeys() const;
    void PollPresses() const;
    void PollTwoFingers(const Engine::Touch& a, const Engine::Touch& b);
    void ContinuePinch(Engine::Vec3 Pinch1CurrentPos, Engine::Vec3 Pinch2CurrentPos);
    void stageLeaveHandler() const;
    void resolveReversePinchOnStage(Engine::Vec2 position);

    Engine::Key ChromeBookReturn = Engine::Key::LineFeed;  ///< A third Enter key.

    Engine::Vec3 Pinch1StartPos, Pinch2StartPos;
    bool PinchUsed = false;
    bool ReversePinchUsed = false;
    std::vector<Engine::PointerHit> results;
    std::shared_ptr<Engine::PointerEvent> pointerData = std::make_shared<Engine::PointerEvent>();
};

}  // namespace KVT::Zelph::Core::Managers
