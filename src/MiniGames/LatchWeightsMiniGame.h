#pragma once

#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleWithPieces.h"

/// Latches hang on one another from a wheel, and sliders carry weights along lines beside them. Turning the wheel
/// lifts the latches; a slider that snaps drops its weight onto the latch below it, and a latch group that nothing
/// holds up any more falls back towards where it began. It is solved when every latch stands high enough. The tree of
/// latches and loads is the scene's: the puzzle re-parents them by casting rays downwards, and keeps no copy.
class LatchWeightsMiniGame : public PuzzleWithPieces,
                             public KVT::Zelph::Core::InputControl::IEndSnappingHandlerActionObject,
                             public KVT::Zelph::Core::InputControl::IStartSnappingHandlerActionObject,
                             public KVT::Zelph::Core::InputControl::IMovingHandlerActionObject,
                             public KVT::Zelph::Core::InputControl::IEnterTriggerZoneHandleActionObject {
public:
    using Wheel = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;
    using Slider = KVT::Zelph::Core::InputControl::SnapLinearBasicMovementCustomDefinedActionObject;
    using BaseActionObject = KVT::Zelph::Core::InputControl::BaseActionObject;

    /// A latch that hangs on another while the ray below its origin meets something.
    struct BetweenPoints {
        static void Describe(Engine::Type<BetweenPoints>& type);

        Engine::Ref<Engine::Transform> rayCastOrigin;
        Engine::Ref<Engine::Transform> child;
        Engine::Ref<Engine::Transform> parent;
    };

    struct LatchPoints {
        static void Describe(Engine::Type<LatchPoints>& type);

        Engine::Ref<Engine::Transform> rayCastOrigin;  ///< What lies below it rides on the latch.
        Engine::Ref<Engine::Transform> latch;
        Engine::Ref<Engine::Transform> startLatchPosition;  ///< Where the latch rests at the start.
    };

    static void Describe(Engine::Type<LatchWeightsMiniGame>& type);

private:
    using Group = std::vector<Engine::Ref<Engine::Transform>>;

    void EnablePieces(bool enabled) override;
    bool IsMiniGameFinished() override;

    void OnEndSnappingActionObject(bool controledByUser, BaseActionObject& currentAO) override;
    void OnStartSnappingActionObject(bool controledByUser, BaseActionObject& currentAO) override;
    void OnMovingActionObject(bool controlledByUser, BaseActionObject& currentAO) override;
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override;

    bool checkCorrectHeightLatches() const;
    void setParentByBetweenPoints();
    void handleLatchPoints();
    std::vector<Group> BuildGroups() const;
    void returnGroupByCorrectParent(const Engine::Ref<Engine::Transform>& latch, Group& group) const;
    float findNearestDistanceLatch(const Group& group) const;
    /// Whether the group is one that falls: it is not the anchor's, and lies far enough from where it began.
    bool Falls(const Group& group) const;
    bool checkIfLatchWillBeDown() const;
    void checkControllersLines();
    /// The world position of the last line piece that continues the slider's line that way.
    Engine::Vec3 LineEnd(const Slider& slider, Engine::Vec3 direction) const;
    static void recreateSnaps(Slider& slider);
    void checkBoundaries();

    void SetSliders(bool active);
    void SetColliders(bool enabled);

    Engine::Routine setLatchDownIfNeccesary();
    Engine::Routine waitForCorrectPosition();

    Engine::Ref<Wheel> mainCircle;
    std::vector<Engine::Ref<Engine::Collider>> minigameLinesColliders;  ///< Empty entries are skipped.
    Engine::Ref<Engine::Collider> topCollider;
    Engine::Ref<Engine::Collider> bottomCollider;
    std::vector<BetweenPoints> betweenPoints;  ///< The first entry's parent is the anchor, which never falls.
    std::vector<LatchPoints> latchPoints;
    Engine::Curve speedCurveDrop = Engine::Curve::Linear(0, 0, 1, 1);
    float durationDrop = 0.2f;  ///< Seconds.
    std::vector<Engine::Ref<Slider>> controllers;
    float distanceForNextPath = 0.2f;          ///< The widest gap between pieces of one line, in metres.
    float distanceCollisionTopBottom = 0.05f;  ///< How near a boundary counts as touching it, in metres.
    std::vector<Engine::Ref<Engine::Collider>> tmpColliders;
    float finishDistance = 0.54f;                   ///< The world height that every latch must pass.
    float minimumDistanceToMoveLatchDown = 0.001f;  ///< Metres.

    Engine::Ref<Slider> lastCollision;                  ///< The slider that stops the wheel going forwards.
    Engine::Ref<Engine::Transform> lastLatchCollision;  ///< The latch that stops it going back.
};
