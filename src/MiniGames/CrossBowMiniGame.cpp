/*
 * Aims a crossbow with the camera and fires arrows while its lever stays in the firing zone.
 * LateStep turns the mount each frame, and the lever's zone events start and stop the
 * startShooting loop. Each shot casts its ray at once, then lets a routine fly the arrow while the
 * effects chosen by Strike wait for the computed arrival time. Arrow, flight and effects are thus
 * separate routines tied only by time, and an effect must cope with an arrow that is already gone.
 */
#include "MiniGames/CrossBowMiniGame.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Raycast.h"
#include "KVT/General/Helpers/GeneralMath.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Helpers/Layers.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;
using Managers::CustomCoroutinesManager;

ENGINE_TYPE(CrossBowMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

namespace {

/// The layer that rays never hit.
constexpr int IgnoreRaycastLayer = 2;
/// How long after the first jug of a pair the second one breaks.
constexpr float SecondJugDelay = 0.3f;

/// The layer that arrows hit.
LayerMask ArrowTargets() {
    return LayerMask::Named(KVT::Zelph::Helpers::Layers::CUSTOM_MINIGAME_LAYER);
}

}  // namespace

void CrossBowMiniGame::WineJug::Describe(Type<WineJug>& type) {
    type.Field("hitCollider", &WineJug::hitCollider)
        .Field("animWig", &WineJug::animWig)
        .Field("activateTransform", &WineJug::activateTransform)
        .Field("barelValueNode", &WineJug::barelValueNode);
}

void CrossBowMiniGame::Describe(Type<CrossBowMiniGame>& type) {
    using Self = CrossBowMiniGame;
    type.Field("mainLever", &Self::mainLever)
        .Field("leverToLoad", &Self::leverToLoad)
        .Field("crossBowLoaded", &Self::crossBowLoaded)
        .Field("magazinePlaced", &Self::magazinePlaced)
        .Field("crossBowVerticalAxis", &Self::crossBowVerticalAxis)
        .Field("crossBowHorizontalAxis", &Self::crossBowHorizontalAxis)
        .Field("tmpPoint", &Self::tmpPoint)
        .Field("zoomPoint", &Self::zoomPoint)
        .Field("refreshAOLever", &Self::refreshAOLever)
        .Field("crosbowAnimator", &Self::crosbowAnimator)
        .Field("waitForNextShotInSeconds", &Self::waitForNextShotInSeconds)
        .Field("crossbowCounter", &Self::crossbowCounter)
        .Field("crossbowMagazineHelper", &Self::crossbowMagazineHelper)
        .Field("arrows", &Self::arrows)
        .Field("durationCrossbowMagazine", &Self::durationCrossbowMagazine)
        .Field("phaseCurveCrossBowMagazine", &Self::phaseCurveCrossBowMagazine)
        .Field("durationCrossbowLock", &Self::durationCrossbowLock)
        .Field("phaseCurveCrossBowLock", &Self::phaseCurveCrossBowLock)
        .Field("enviromentHitColliders", &Self::enviromentHitColliders)
        .Field("shootingSpeedMS", &Self::shootingSpeedMS)
        .Field("speedCurve", &Self::speedCurve)
        .Field("destroyTimeArrowSeconds", &Self::destroyTimeArrowSeconds)
        .Field("prefabArrow", &Self::prefabArrow)
        .Field("parentArrow", &Self::parentArrow)
        .Field("offsetCircle", &Self::offsetCircle)
        .Field("canalNodeGrides", &Self::canalNodeGrides)
        .Field("bellDrop", &Self::bellDrop)
        .Field("bell", &Self::bell)
        .Field("bellRb", &Self::bellRb)
        .Field("powerBellTorque", &Self::powerBellTorque)
        .Field("targetDisc", &Self::targetDisc)
        .Field("wineJugsPresent", &Self::wineJugsPresent)
        .Field("wineJugs", &Self::wineJugs)
        .Method("addShotWineJuge", &Self::addShotWineJuge)
        .Method("setSpoutReady", &Self::setSpoutReady, "enable");
}

void CrossBowMiniGame::enterMiniGame() {
    BaseMiniGame::enterMiniGame();
    PuzzleKit::Activate(*mainLever);
    if (const auto cameras = Managers::CameraManager::Instance(true)) {
        // The point takes the camera's exact place; the local pose is cleared after the change of
        // parent because it is relative to that parent. LateStep then only has to turn it.
        tmpPoint->SetParent(cameras->CameraSourceActualT());
        tmpPoint->SetLocalPosition(Vec3::Zero);
        tmpPoint->SetLocalRotation(Quat::Identity);
        tmpPoint->SetLocalScale(Vec3::One);
    }
    enableMiniGame = true;
    SwitchEnvironment();
}

void CrossBowMiniGame::exitMiniGame() {
    BaseMiniGame::exitMiniGame();
    PuzzleKit::Release(*mainLever);
    enableMiniGame = false;
    SwitchEnvironment();
}

void CrossBowMiniGame::SwitchEnvironment() {
    // Both ways: the arrows' own targets alone take part in the shooting.
    PuzzleKit::Switch(enviromentHitColliders, false);
}

void CrossBowMiniGame::LateStep() {
    if (!enableMiniGame) return;
    // The aim runs from the camera's place to zoomPoint, so the mount follows what the player
    // looks at and not its own position.
    tmpPoint->LookAt(zoomPoint->Position());
    const Vec3 aim = tmpPoint->EulerAngles();
    const Vec3 horizontal = crossBowHorizontalAxis->EulerAngles();
    // The half turn fits a mount whose arrows leave along their negative forward axis, as in
    // createArrow: an aim of 30 sets the mount to 210.
    crossBowHorizontalAxis->SetEulerAngles({horizontal.x, aim.y + 180, horizontal.z});
    // Read after the horizontal axis has been set, so an axis that hangs below it keeps the new
    // heading when its own x and y are written back.
    const Vec3 vertical = crossBowVerticalAxis->EulerAngles();
    crossBowVerticalAxis->SetEulerAngles({vertical.x, vertical.y, offsetCircle - aim.x});
    // The lever turns with the mount, so it measures its angle from where it now stands.
    if (refreshAOLever) mainLever->hardInitAO();
}

void CrossBowMiniGame::addShotWineJuge() {
    // Jugs disappear in list order, whichever one was struck. With three listed, the third call
    // hides index 2 and a fourth does nothing.
    if (countShootedJugs >= static_cast<int>(wineJugsPresent.size())) return;
    Hide(wineJugsPresent[countShootedJugs]);
    ++countShootedJugs;
}

void CrossBowMiniGame::OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) {
    if (mainLever.Get() == &currentAO) {
        const bool loaded = PuzzleKit::IsSet(crossBowLoaded);
        const bool placed = PuzzleKit::IsSet(magazinePlaced);
        if (loaded && placed) {
            StartRoutine(startShooting());
            return;
        }
        // A shot that can't be fired puts the lever out of use and signals what is lacking.
        // Loading is reported first: with neither condition met, the signal is QTX_NOT_LOADED.
        mainLever->deactivateAO(false, false, true, false);
        sendCustomSignal(loaded ? "QTX_NOT_ARROWS" : "QTX_NOT_LOADED");
    } else if (leverToLoad.Get() == &currentAO) {
        sendCustomSignal("LOADED_CROSSBOW", true);
    }
}

void CrossBowMiniGame::OnExitTriggerZoneHandlerActionObject(const std::string&, BaseActionObject&) {
    // The loop reads this after its wait, so the arrow already fired flies on and the next one is
    // not made.
    shootCondition = false;
}

void CrossBowMiniGame::OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject&) {
    // Keeps LateStep from taking a new zero for the lever in every frame while it is being pulled,
    // which would wipe out the angle gained. The end of the snap turns this on again.
    refreshAOLever = false;
    if (const auto cameras = Managers::CameraManager::Instance(true)) cameras->stopCameraMove();
}

void CrossBowMiniGame::OnStartSnappingActionObject(bool, BaseActionObject&) {
    // Paired with the unlock in OnEndSnappingActionObject; a change to one needs the same change
    // to the other.
    PuzzleKit::LockEverything();
}

void CrossBowMiniGame::OnEndSnappingActionObject(bool, BaseActionObject&) {
    refreshAOLever = true;
    PuzzleKit::UnlockEverything();
}

// Fires one arrow per pass until the lever leaves its zone or the magazine is empty. indexOfArrow
// numbers the coming shot from 1 and outlives the routine, so a volley broken off after shot 2
// goes on with shot 3.
Routine CrossBowMiniGame::startShooting() {
    shootCondition = true;
    while (shootCondition) {
        createArrow();
        if (indexOfArrow == MAX_ARROWS) {
            if (crosbowAnimator) crosbowAnimator->Play("DuringThird", 0, 0.f);
            sendCustomSignal("LAST_SHOT");
            // Ends the loop after this pass; the rest of the pass still runs, so the last arrow is
            // hidden and the count wraps to 1.
            shootCondition = false;
            mainLever->deactivateAO(false, false, true, false);
        } else if (crosbowAnimator) {
            crosbowAnimator->Play("DuringSecond", 0, 0.f);
        }
        const auto motions = CustomCoroutinesManager::Instance();
        if (crossbowMagazineHelper)
            motions->rotationCustom(crossbowMagazineHelper, durationCrossbowMagazine, phaseCurveCrossBowMagazine, 0, 5,
                                    0, false, true, false, false);
        if (crossbowCounter)
            motions->rotationCustom(crossbowCounter, durationCrossbowLock, phaseCurveCrossBowLock, 0, 45, 0, false,
                                    true, false, false);
        // Shot 1 hides entry 0. The list may be shorter than the magazine, in which case the later
        // shots hide nothing.
        if (indexOfArrow - 1 < static_cast<int>(arrows.size())) Hide(arrows[indexOfArrow - 1]);
        indexOfArrow = indexOfArrow == MAX_ARROWS ? 1 : indexOfArrow + 1;
        co_await Seconds{waitForNextShotInSeconds};
    }
}

// The target is settled by a ray at the moment of firing, so whatever moves into the path during
// the flight is not struck.
void CrossBowMiniGame::createArrow() {
    const Ref<SceneObject> arrow = Instantiate(prefabArrow, parentArrow);
    Transform& pose = arrow->GetTransform();
    pose.SetLocalPosition(Vec3::Zero);
    pose.SetLocalRotation(Quat::Identity);
    const Vec3 direction = -pose.Forward();
    const auto hit = Raycast({pose.Position(), direction}, ArrowTargets());
    if (!hit) {
        // A miss flies for the arrow's whole lifetime: 3 seconds at speed 20 cover 60.
        const RoutineHandle flight =
            StartRoutine(moveArrowHit(arrow, destroyTimeArrowSeconds, destroyTimeArrowSeconds * shootingSpeedMS));
        StartRoutine(destroyArrow(arrow, flight));
        return;
    }
    // The speed must not be zero. A target 10 away at speed 20 is reached after 0.5 seconds, and
    // that figure times both the flight and the effects.
    const float arrival = hit->distance / shootingSpeedMS;
    const RoutineHandle flight = StartRoutine(moveArrowHit(arrow, arrival, hit->distance));
    Strike(*hit, direction, arrival, arrow);
    StartRoutine(destroyArrow(arrow, flight));
}

// Picks the effects by the collider that was hit. The tests don't exclude each other, so a
// collider found in several places gets the effects of each.
void CrossBowMiniGame::Strike(const RaycastHit& hit, Vec3 direction, float arrival, const Ref<SceneObject>& arrow) {
    const Collider& target = *hit.collider;
    if (const size_t jug = JugOf(target); jug < wineJugs.size()) {
        destroyWineJug(arrival, jug, arrow);
        // The jug behind it breaks a moment later, once this one is out of the way of rays.
        target.Owner().SetLayer(IgnoreRaycastLayer);
        // The second ray starts at the hit point and would meet the same jug again had its layer
        // not changed. Only a jug counts here, and only the nearest thing behind: with an arrival
        // of 0.5 it breaks at 0.8.
        const auto behind = Raycast({hit.point, direction}, ArrowTargets());
        if (behind && behind->collider) {
            if (const size_t next = JugOf(*behind->collider); next < wineJugs.size())
                destroyWineJug(arrival + SecondJugDelay, next, arrow);
        }
    }
    if (PuzzleKit::Lists(canalNodeGrides, target)) {
        Later(arrival, [this, arrow] {
            Hide(arrow);
            sendCustomSignal("CANAL_GRILE_NODE");
        });
    }
    if (PuzzleKit::Lists(bellDrop, target)) {
        if (bellRb) {
            // The body is stilled at the moment of firing; only hiding the arrow and sending the
            // signal wait for the arrival.
            bellRb->SetVelocity(Vec3::Zero);
            bellRb->SetAngularVelocity(Vec3::Zero);
        }
        Later(arrival, [this, arrow] {
            Hide(arrow);
            sendCustomSignal("BELL_DROP");
        });
    }
    if (bell.Get() == &target) {
        Later(arrival, [this, arrow] {
            // As a child of the bell the arrow swings along with it until destroyArrow removes it.
            if (arrow) arrow->GetTransform().SetParent(bell->GetTransform());
            if (bellRb) bellRb->AddTorque(bell->GetTransform().Up() * powerBellTorque);
        });
    }
    if (targetDisc.Get() == &target) {
        // Taken when the arrow is fired, so a change of spoutIsReady during the flight does not
        // alter this shot.
        const bool spout = spoutIsReady;
        Later(arrival, [this, arrow, spout] {
            Hide(arrow);
            sendCustomSignal("SPOUT_PARTICLE");
            if (spout) sendCustomSignal("SPOUT");
        });
    }
}

// Gives wineJugs.size() when the collider belongs to no jug, so callers compare with the size
// before they use the index.
size_t CrossBowMiniGame::JugOf(const Collider& collider) const {
    const auto jug = PuzzleKit::FindEntry(wineJugs, &WineJug::hitCollider, collider);
    return static_cast<size_t>(jug - wineJugs.begin());
}

void CrossBowMiniGame::destroyWineJug(float delay, size_t jug, const Ref<SceneObject>& arrow) {
    // Brings the marks level with the jug list; marks already set are kept and new ones start as
    // false.
    jugBroken.resize(wineJugs.size());
    if (jugBroken[jug]) {
        // A jug already struck breaks no second time: this arrow only stops there.
        Later(delay, [arrow] { Hide(arrow); });
        return;
    }
    // Marked at firing, not at arrival, so a second arrow shot while the first is in the air can't
    // break and count the jug twice.
    jugBroken[jug] = true;
    Later(delay, [this, jug, arrow] {
        const WineJug& broken = wineJugs[jug];
        Hide(broken.hitCollider->Owner());
        if (broken.activateTransform) broken.activateTransform->SetActive(true);
        if (broken.animWig) broken.animWig->Play("During", 0, 0.f);
        if (broken.barelValueNode) broken.barelValueNode->SetValue(1);
        Hide(arrow);
        addShotWineJuge();
    });
}

void CrossBowMiniGame::Hide(const Ref<SceneObject>& object) {
    // An arrow may be gone by the time its effect comes; the rest of the effect still happens.
    if (object) object->SetActive(false);
}

void CrossBowMiniGame::Later(float delay, std::function<void()> effect) {
    StartRoutine(AfterDelay(delay, std::move(effect)));
}

// The effect is taken by value so that it lives in the coroutine through the wait; a reference
// would outlast what it refers to. The effects capture their arrow by value for the same reason.
Routine CrossBowMiniGame::AfterDelay(float delay, std::function<void()> effect) {
    co_await Seconds{delay};
    effect();
}

Routine CrossBowMiniGame::moveArrowHit(Ref<SceneObject> arrow, float duration, float distance) {
    Transform& pose = arrow->GetTransform();
    // Both ends are fixed in world space before the parent changes. Off parentArrow, the arrow no
    // longer follows the aim, and turning the mount does not bend its flight.
    const Vec3 start = pose.Position();
    const Vec3 end = pose.TransformPoint({0, 0, -distance});
    pose.SetParent(GetTransform());
    // Time is added before the arrow is placed, so the last step passes the end: at 0.2 a frame, a
    // flight of 0.5 is placed at 0.2, 0.4 and 0.6. The arrow is tested each round because it may
    // be destroyed between frames.
    for (float elapsed = 0; elapsed <= duration && arrow;) {
        elapsed += Time::Delta();
        // A flight of no length in a frame of no time has arrived.
        const float phase = PuzzleKit::PhaseOf(elapsed, duration);
        arrow->GetTransform().SetPosition(Lerp(start, end, speedCurve.Evaluate(phase)));
        co_await WAIT_FOR_END_OF_FRAME;
    }
}

Routine CrossBowMiniGame::destroyArrow(Ref<SceneObject> arrow, RoutineHandle flight) {
    // The lifetime runs from the shot, not from the hit: with 3 seconds, an arrow that reaches the
    // bell after 0.5 hangs there for 2.5.
    co_await Seconds{destroyTimeArrowSeconds};
    // The flight is stopped first so that it does not go on moving an arrow about to be destroyed.
    StopRoutine(flight);
    if (arrow) Destroy(arrow);
}
