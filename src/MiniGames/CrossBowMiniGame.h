#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Curve.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Raycast.h"
#include "Engine/Physics/Rigidbody.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"

/// A crossbow on a mount that follows the player's gaze. Pulling its lever into the firing range looses a burst of
/// arrows from a magazine of ten; each flies along a ray and, when it arrives, breaks wine jugs, swings or drops the
/// bell, or strikes the canal's grid or the target disc, which the graph hears as signals and values. The graph decides
/// when the puzzle is done.
class CrossBowMiniGame : public KVT::Zelph::Core::MiniGames::BaseMiniGame,
                         public KVT::Zelph::Core::InputControl::IEndSnappingHandlerActionObject,
                         public KVT::Zelph::Core::InputControl::IEnterTriggerZoneHandleActionObject,
                         public KVT::Zelph::Core::InputControl::IInitializePotentialDragHandlerActionObject,
                         public KVT::Zelph::Core::InputControl::IStartSnappingHandlerActionObject,
                         public KVT::Zelph::Core::InputControl::IExitTriggerZoneHandleActionObject {
public:
    using Lever = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;
    using BaseActionObject = KVT::Zelph::Core::InputControl::BaseActionObject;
    using ValueNode = KVT::Zelph::Core::Graphs::Value::ValueNode;

    static constexpr int MAX_ARROWS = 10;  ///< Shots in a magazine.

    struct WineJug {
        static void Describe(Engine::Type<WineJug>& type);

        Engine::Ref<Engine::Collider> hitCollider;
        Engine::Ref<Engine::Animator> animWig;               ///< The spout, which plays "During" when the jug breaks.
        Engine::Ref<Engine::SceneObject> activateTransform;  ///< Shown when the jug breaks.
        Engine::Ref<ValueNode> barelValueNode;               ///< 1 once the jug is broken.
    };

    static void Describe(Engine::Type<CrossBowMiniGame>& type);

    void enterMiniGame() override;
    void exitMiniGame() override;

    /// Restores one broken jug after a load by hiding the next marker; more calls than markers do nothing.
    void addShotWineJuge();
    void setSpoutReady(bool enable) { spoutIsReady = enable; }

private:
    void LateStep() override;
    bool IsMiniGameFinished() override { return correctStageUsage(); }

    void OnEndSnappingActionObject(bool controledByUser, BaseActionObject& currentAO) override;
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override;
    void OnInitializePotentialDragActionObject(Engine::PointerEvent& eventData, BaseActionObject& current) override;
    void OnStartSnappingActionObject(bool controledByUser, BaseActionObject& currentAO) override;
    void OnExitTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override;

    void SwitchEnvironment();
    /// Looses the next arrow along the crossbow's aim.
    void createArrow();
    /// Sets off what the arrow does once it arrives at what it hits: it breaks the jug and the one behind it, drops or
    /// swings the bell, or strikes the canal's grid or the target disc.
    void Strike(const Engine::RaycastHit& hit, Engine::Vec3 direction, float arrival,
                const Engine::Ref<Engine::SceneObject>& arrow);
    /// Breaks a jug that is not broken yet, after the delay.
    void destroyWineJug(float delay, size_t jug, const Engine::Ref<Engine::SceneObject>& arrow);
    /// The jug whose collider that is, or the count of jugs.
    size_t JugOf(const Engine::Collider& collider) const;
    void Later(float delay, std::function<void()> effect);
    static void Hide(const Engine::Ref<Engine::SceneObject>& object);

    Engine::Routine startShooting();
    Engine::Routine moveArrowHit(Engine::Ref<Engine::SceneObject> arrow, float duration, float distance);
    Engine::Routine destroyArrow(Engine::Ref<Engine::SceneObject> arrow, Engine::RoutineHandle flight);
    Engine::Routine AfterDelay(float delay, std::function<void()> effect);

    Engine::Ref<Lever> mainLever;
    Engine::Ref<Lever> leverToLoad;
    Engine::Ref<ValueNode> crossBowLoaded;
    Engine::Ref<ValueNode> magazinePlaced;
    Engine::Ref<Engine::Transform> crossBowVerticalAxis;
    Engine::Ref<Engine::Transform> crossBowHorizontalAxis;
    Engine::Ref<Engine::Transform> tmpPoint;   ///< Rides on the camera while the player is here.
    Engine::Ref<Engine::Transform> zoomPoint;  ///< What the camera aims at.
    bool refreshAOLever = true;
    Engine::Ref<Engine::Animator> crosbowAnimator;
    float waitForNextShotInSeconds = 0.3f;
    Engine::Ref<Engine::Transform> crossbowCounter;         ///< Turns 45 degrees a shot.
    Engine::Ref<Engine::Transform> crossbowMagazineHelper;  ///< Turns 5 degrees a shot.
    std::vector<Engine::Ref<Engine::SceneObject>> arrows;   ///< Those in the magazine, in the order they are shot.
    float durationCrossbowMagazine = 0.2f;                  ///< Seconds.
    Engine::Curve phaseCurveCrossBowMagazine = Engine::Curve::Linear(0, 0, 1, 1);
    float durationCrossbowLock = 0.3f;  ///< Seconds.
    Engine::Curve phaseCurveCrossBowLock = Engine::Curve::Linear(0, 0, 1, 1);
    std::vector<Engine::Ref<Engine::Collider>> enviromentHitColliders;  ///< Off whenever the player comes or goes.
    float shootingSpeedMS = 10;                                         ///< Metres a second.
    Engine::Curve speedCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float destroyTimeArrowSeconds = 3;  ///< An arrow's life, and the flight of one that meets nothing.
    Engine::Ref<Engine::SceneObject> prefabArrow;
    Engine::Ref<Engine::Transform> parentArrow;  ///< Where an arrow leaves from.
    float offsetCircle = 1;                      ///< Degrees of roll of the vertical axis.
    std::vector<Engine::Ref<Engine::Collider>> canalNodeGrides;
    std::vector<Engine::Ref<Engine::Collider>> bellDrop;
    Engine::Ref<Engine::Collider> bell;
    Engine::Ref<Engine::Rigidbody> bellRb;
    float powerBellTorque = 5;
    Engine::Ref<Engine::Collider> targetDisc;
    std::vector<Engine::Ref<Engine::SceneObject>> wineJugsPresent;  ///< Markers of the jugs left, hidden in order.
    std::vector<WineJug> wineJugs;

    int countShootedJugs = 0;
    bool spoutIsReady = true;
    int indexOfArrow = 1;  ///< The next shot in the magazine, from 1.
    bool shootCondition = false;
    bool enableMiniGame = false;
    std::vector<bool> jugBroken;  ///< A jug breaks once, though a second arrow may strike it before it does.
};
