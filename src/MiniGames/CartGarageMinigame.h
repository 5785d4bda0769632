#pragma once

#include <vector>

#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/InputControl/MultilinearGraph.h"
#include "KVT/Zelph/Core/InputControl/SnapClassicMultilinearWithCollisionActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleWithPieces.h"

class CartGarageTrigger;

/// A cart is pushed over a network of rails to its goal. Turning wheels close rails: each wheel's angle picks a state
/// that lists the rails closed in it. In some stretches the cart turns wheels as it passes, and when it has left one
/// the closed rails are worked out again.
class CartGarageMinigame : public PuzzleWithPieces {
public:
    using Line = KVT::Zelph::Core::InputControl::MultilinearLine;

    struct WheelState {
        static void Describe(Engine::Type<WheelState>& type);

        float zAngle = 0;  ///< Whole degrees, 0 to 359.
        std::vector<Engine::Ref<Line>> activeLines;
        std::vector<Engine::Ref<Line>> inActiveLines;  ///< Closed in this state.
    };

    struct Wheel {
        static void Describe(Engine::Type<Wheel>& type);

        Engine::Ref<Engine::Transform> wheelTransform;
        std::vector<WheelState> allStates;
    };

    static void Describe(Engine::Type<CartGarageMinigame>& type);

    /// After a reset or a load: closes the rails that the wheels now choose, and puts the cart on its nearest rail.
    void AfterResetMinigame();

    void OnCartGarageTriggerEnter(CartGarageTrigger& trigger);
    void OnCartGarageTriggerExit(CartGarageTrigger& trigger);

protected:
    void EnablePieces(bool enabled) override;
    bool IsMiniGameFinished() override;

private:
    void Start() override { RefreshClosedLines(); }
    void FrameStep() override;

    void RefreshClosedLines();
    /// Turns the wheels of the stretch that the cart is in, by how far along it the cart is.
    void RefreshWheels();

    Engine::Ref<KVT::Zelph::Core::InputControl::SnapClassicMultilinearWithCollisionActionObject> mainActionObject;
    Engine::Ref<KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject> resetLever;
    std::vector<Wheel> wheels;
    Engine::Ref<KVT::Zelph::Core::InputControl::MultilinearGraph> MultiLinearGraph;
    std::vector<Engine::Ref<Engine::Collider>> triggerColliders;
    Engine::Ref<Engine::Transform> endPosition;
    float endPositionDistance = 0.1f;  ///< Metres; the cart must be nearer.
    bool minigameActive = false;
    Engine::Ref<CartGarageTrigger> curTrig;
};

/// A stretch of track in which the passing cart turns wheels. Its box is a trigger, which meets the cart only if one
/// of the two has a body.
class CartGarageTrigger : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    struct Wheel {
        static void Describe(Engine::Type<Wheel>& type);

        Engine::Ref<Engine::Transform> wheel;
        float turnAngle = 0;  ///< Degrees over the whole stretch.
        bool invert = false;
        float startingAngle = 0;  ///< Its local z angle as the passage began.
    };

    static void Describe(Engine::Type<CartGarageTrigger>& type);

    Engine::Vec3 StartPoint() const { return start->Position(); }
    Engine::Vec3 EndPoint() const { return end->Position(); }

    /// Turns the wheels to where a cart at that share of the way from the start has them.
    void Refresh(float phase);

private:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Ref<Engine::BoxCollider> col;
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;
    Engine::Ref<CartGarageMinigame> minigame;
    std::vector<Wheel> connectedWheels;
    bool approachFromStart = true;  ///< The side from which the present passage began.
};
