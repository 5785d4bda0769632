/*
 * Follows light from two sources across mirrors by raycasts and stretches one beam object over
 * each segment. updateRays redraws the whole path at once, and FrameStep repeats it each frame
 * while updateRay is set; customRayCor instead lets a ray grow over time for a cut scene. The
 * lever and the dials share one pattern: while something moves, the redraw is on and the beam
 * colliders are off, then the path is drawn a last time, the colliders return and progress is
 * saved. Beam colliders that enter a lamp's trigger come back as zone signals, which are passed to
 * the graph.
 */
#include "MiniGames/ShiftingMirrorMiniGame.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Raycast.h"
#include "KVT/General/Helpers/GeneralMath.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Helpers/Layers.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;
using Managers::CustomCoroutinesManager;

ENGINE_TYPE(ShiftingMirrorMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

namespace {

/// Every flag but Input.
constexpr GameControlingFlagsEnum AllButInput{-33};

// Compares identity, so a dial that is not set matches no action object.
bool Is(const Ref<ShiftingMirrorMiniGame::Dial>& dial, const BaseActionObject& ao) {
    return dial.Get() == &ao;
}

}  // namespace

void ShiftingMirrorMiniGame::MainMirror::Describe(Type<MainMirror>& type) {
    type.Field("mirror", &MainMirror::mirror)
        .Field("startPosition", &MainMirror::startPosition)
        .Field("endPosition", &MainMirror::endPosition)
        .Field("currentPosition", &MainMirror::currentPosition)
        .Field("currentRotation", &MainMirror::currentRotation)
        .Field("movePositionTime", &MainMirror::movePositionTime)
        .Field("moveCurve", &MainMirror::moveCurve)
        .Field("rotationTime", &MainMirror::rotationTime)
        .Field("rotationCurve", &MainMirror::rotationCurve);
}

// The order of shiftingCogs matters: handleLeverProcess turns neighbours in the list in opposite
// directions, so they must be listed as they mesh.
void ShiftingMirrorMiniGame::MirrorDescription::Describe(Type<MirrorDescription>& type) {
    type.Field("observerMoveMirror", &MirrorDescription::observerMoveMirror)
        .Field("rod", &MirrorDescription::rod)
        .Field("startRodPosition", &MirrorDescription::startRodPosition)
        .Field("shiftingCogs", &MirrorDescription::shiftingCogs);
}

// Ties a lamp's trigger to the one mirror whose beam may set it off. Wake matches
// parentReflectionCollider against reflectionColliders, so a collider absent from that list leaves
// the trigger without a beam.
void ShiftingMirrorMiniGame::FinishCycloLampPairs::Describe(Type<FinishCycloLampPairs>& type) {
    type.Field("triggerCollider", &FinishCycloLampPairs::triggerCollider)
        .Field("parentReflectionCollider", &FinishCycloLampPairs::parentReflectionCollider);
}

// Two sets of names differ by one letter: shiftingMiror with a single r in the middle names the
// dials the player turns, and shiftingMirror names the value nodes that keep their angles.
// OnEndSnappingActionObject pairs them.
void ShiftingMirrorMiniGame::Describe(Type<ShiftingMirrorMiniGame>& type) {
    using Self = ShiftingMirrorMiniGame;
    type.Field("mirrorLever", &Self::mirrorLever)
        .Field("mainMirror", &Self::mainMirror)
        .Field("moveAndRotate", &Self::moveAndRotate)
        .Field("move", &Self::move)
        .Field("beamPrefab", &Self::beamPrefab)
        .Field("reflectionColliders", &Self::reflectionColliders)
        .Field("lightSpeed", &Self::lightSpeed)
        .Field("speedCurve", &Self::speedCurve)
        .Field("IReceiveSignalHandlerFinishLeftRayCutScene", &Self::IReceiveSignalHandlerFinishLeftRayCutScene)
        .Field("startLeftRayGO", &Self::startLeftRayGO)
        .Field("targetCameraLeftRay", &Self::targetCameraLeftRay)
        .Field("IReceiveSignalHandlerFinishRightRayCutScene", &Self::IReceiveSignalHandlerFinishRightRayCutScene)
        .Field("startRightRayGO", &Self::startRightRayGO)
        .Field("targetCameraRightRay", &Self::targetCameraRightRay)
        .Field("mainMirrorByLeverOpen", &Self::mainMirrorByLeverOpen)
        .Field("shiftingMirrorRotation", &Self::shiftingMirrorRotation)
        .Field("shiftingMirrorPosition", &Self::shiftingMirrorPosition)
        .Field("shiftingMirorLeftRotation", &Self::shiftingMirorLeftRotation)
        .Field("shiftingMirorLeftPosition", &Self::shiftingMirorLeftPosition)
        .Field("shiftingMirrorLeftRotation", &Self::shiftingMirrorLeftRotation)
        .Field("shiftingMirrorLeftPosition", &Self::shiftingMirrorLeftPosition)
        .Field("shiftingMirorRightRotation", &Self::shiftingMirorRightRotation)
        .Field("shiftingMirorRightPosition", &Self::shiftingMirorRightPosition)
        .Field("shiftingMirrorRightRotation", &Self::shiftingMirrorRightRotation)
        .Field("shiftingMirrorRightPosition", &Self::shiftingMirrorRightPosition)
        .Field("finishPairLamps", &Self::finishPairLamps)
        .Field("firstCycloHead", &Self::firstCycloHead)
        .Field("secondCycloHead", &Self::secondCycloHead)
        .Field("thirdCycloHead", &Self::thirdCycloHead)
        .Field("fourthCycloHead", &Self::fourthCycloHead)
        .Field("fifthCycloHead", &Self::fifthCycloHead)
        .Field("offsetScaleToHitLamp", &Self::offsetScaleToHitLamp)
        .Property("MainMirrorByLeverOpen", &Self::MainMirrorByLeverOpen)
        .Method("loadShiftinMirrorPosition", &Self::loadShiftinMirrorPosition)
        .Method("loadShiftinMirrorRotation", &Self::loadShiftinMirrorRotation)
        .Method("startLeftRay", &Self::startLeftRay)
        .Method("startRightRay", &Self::startRightRay)
        .Method("loadLeftRay", &Self::loadLeftRay)
        .Method("loadRightRay", &Self::loadRightRay)
        .Method("enableRayUpdate", &Self::enableRayUpdate, "enable");
}

void ShiftingMirrorMiniGame::Wake() {
    BaseMiniGame::Wake();
    for (const Ref<Collider>& collider : reflectionColliders) {
        // Each mirror gets a beam of its own as a child, so the prefab must have a first child:
        // that child is what gets aimed and stretched, while the copy itself stays at the mirror's
        // origin.
        const auto copy = Instantiate(beamPrefab, collider->GetTransform());
        copy->GetTransform().SetLocalPosition(Vec3::Zero);
        copy->GetTransform().SetLocalRotation(Quat::Identity);
        const Ref<Transform> beam = copy->GetTransform().Child(0);
        const auto beamCollider = beam->Get<Collider>();
        for (const FinishCycloLampPairs& pair : finishPairLamps) {
            if (pair.parentReflectionCollider.Get() != collider.Get()) continue;
            // The trigger reacts to the beam of its own mirror. Only beams paired with a lamp
            // enter colliderBeams, so EnableBeamColliders leaves the rest alone.
            pair.triggerCollider->reactOnColliders.push_back(beamCollider);
            colliderBeams.push_back(beamCollider);
        }
        reflectionBeams.emplace_back(collider, beam);
    }
    currentGraphHandler = Get<IReceiveSignalHandler>();
    // The authored direction is the source's up axis and must be read before the first Aim, which
    // turns the source so that its negative right axis points along the ray.
    if (startLeftRayGO) leftRayAuthored = startLeftRayGO->Up();
    if (startRightRayGO) rightRayAuthored = startRightRayGO->Up();
}

void ShiftingMirrorMiniGame::EnablePieces(bool enabled) {
    PuzzleKit::Enable(*mirrorLever, enabled);
}

void ShiftingMirrorMiniGame::FrameStep() {
    // Whoever sets updateRay also has to clear it after a last updateRays, or the whole path is
    // cast again every frame.
    if (updateRay) updateRays();
}

// A null result means that the collider is no mirror, which is how a walk ends at a lamp or a
// wall.
Ref<Transform> ShiftingMirrorMiniGame::BeamOf(const Collider& collider) const {
    const auto entry =
        std::ranges::find_if(reflectionBeams, [&](const auto& pair) { return pair.first.Get() == &collider; });
    return entry == reflectionBeams.end() ? nullptr : entry->second;
}

std::optional<ShiftingMirrorMiniGame::Shone> ShiftingMirrorMiniGame::Cast(const Transform& beam, Vec3 direction) const {
    // Only the mini-game's own layer is tested, so mirrors, lamps and whatever else should stop
    // the light must be on it.
    const auto hit =
        Raycast({beam.Position(), direction}, LayerMask::Named(KVT::Zelph::Helpers::Layers::CUSTOM_MINIGAME_LAYER));
    if (!hit) return std::nullopt;
    return Shone{hit->collider, hit->point, hit->normal, hit->distance};
}

// After this the beam's negative right axis equals the direction, and updateRays relies on that to
// read a source's direction back from its pose.
void ShiftingMirrorMiniGame::Aim(Transform& beam, Vec3 direction, Vec3 from, float distance) {
    beam.SetPosition(from);
    beam.LookAt(from + direction * distance);
    // A beam is stretched along its local x, and shines along its negative right axis.
    beam.SetLocalRotation(beam.LocalRotation() * Quat::AngleAxis(90, Vec3::Up));
}

// Lights one segment, then calls itself for the mirror it struck. A cast that hits nothing ends
// the walk and leaves this beam as it was.
void ShiftingMirrorMiniGame::startRayFrom(Ref<Transform> beam, Vec3 direction, Vec3 from, Colliders& hitColliders) {
    const auto hit = Cast(*beam, direction);
    if (!hit) return;
    Aim(*beam, direction, from, hit->distance);
    // A beam of scale 1 is expected to be one unit long. At a distance of 2 and an offset of 0.1
    // the scale is 2.1, so the tip reaches past the surface and into a lamp's trigger.
    beam->SetLocalScale({hit->distance + offsetScaleToHitLamp, 1, 1});
    const auto next = BeamOf(*hit->collider);
    // Each mirror is lit once a walk, which also ends a ring of mirrors that face one another.
    if (!next || PuzzleKit::Lists(hitColliders, *hit->collider)) return;
    hitColliders.push_back(hit->collider);
    // Light along (1, 0, 0) that strikes a surface with the normal (-0.71, 0.71, 0) goes on along
    // (0, 1, 0), starting from the point of the hit.
    startRayFrom(next, Reflect(direction, hit->normal), hit->point, hitColliders);
}

void ShiftingMirrorMiniGame::updateRays() {
    tmpHitColliders.clear();
    // Both sources share the list: a mirror that the left beam lit keeps the left beam's path.
    for (const auto& source : {startLeftRayGO, startRightRayGO}) {
        // Takes the direction from the source's present pose, so a load or a ray start must have
        // aimed the source before.
        if (source) startRayFrom(source, -source->Right(), source->Position(), tmpHitColliders);
    }
    for (const auto& [collider, beam] : reflectionBeams) {
        // A mirror that no walk reached keeps its beam object but at no length, ready for the next
        // redraw.
        if (!PuzzleKit::Lists(tmpHitColliders, *collider)) beam->SetLocalScale({0, 1, 1});
    }
}

// Draws the finished ray at once from the authored direction. The list of lit mirrors is not
// cleared first, so a loadRightRay that follows leaves the mirrors of this walk as they are.
void ShiftingMirrorMiniGame::loadLeftRay() {
    startRayFrom(startLeftRayGO, leftRayAuthored, startLeftRayGO->Position(), tmpHitColliders);
}

void ShiftingMirrorMiniGame::loadRightRay() {
    startRayFrom(startRightRayGO, rightRayAuthored, startRightRayGO->Position(), tmpHitColliders);
}

// Uses the authored direction, as the source may not have been aimed yet. The source must be set.
void ShiftingMirrorMiniGame::startLeftRay() {
    StartRoutine(customRayCor(startLeftRayGO, leftRayAuthored, startLeftRayGO->Position(), "FINISH_RAY",
                              IReceiveSignalHandlerFinishLeftRayCutScene, targetCameraLeftRay));
}

void ShiftingMirrorMiniGame::startRightRay() {
    StartRoutine(customRayCor(startRightRayGO, rightRayAuthored, startRightRayGO->Position(), "FINISH_RAY",
                              IReceiveSignalHandlerFinishRightRayCutScene, targetCameraRightRay));
}

// Off while mirrors move, so that a beam sweeping across a lamp does not count as a hit; on again
// once the light has settled.
void ShiftingMirrorMiniGame::EnableBeamColliders(bool enable) {
    PuzzleKit::Switch(colliderBeams, enable);
}

bool ShiftingMirrorMiniGame::IsLeftDial(const BaseActionObject& ao) const {
    return Is(shiftingMirorLeftRotation, ao) || Is(shiftingMirorLeftPosition, ao);
}

bool ShiftingMirrorMiniGame::IsRightDial(const BaseActionObject& ao) const {
    return Is(shiftingMirorRightRotation, ao) || Is(shiftingMirorRightPosition, ao);
}

void ShiftingMirrorMiniGame::OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject&) {
    // The zone's name alone chooses the mechanism, and other names are ignored. The routine keeps
    // the address of a member, so this component has to outlive it.
    if (triggerZone == "MOVE") {
        StartRoutine(handleLeverProcess(&move, MirrorDescription::OperationMirror::Move));
    } else if (triggerZone == "ROT_MOVE") {
        StartRoutine(handleLeverProcess(&moveAndRotate, MirrorDescription::OperationMirror::MoveAndRotate));
    }
}

void ShiftingMirrorMiniGame::OnReceiveSignalZone(Component& from, ZoneOperation zoneOperation, const std::string&,
                                                 bool) {
    // Leaving a zone is not reported here: the loss of light is announced by the CycleHeadLeave
    // signals when a mirror starts to move.
    if (zoneOperation != ZoneOperation::EnterZone) return;
    const std::pair<const Ref<SceneObject>&, const char*> heads[] = {{firstCycloHead, "FirstCycleHeadHit"},
                                                                     {secondCycloHead, "SecondCycleHeadHit"},
                                                                     {thirdCycloHead, "ThirdCycleHeadHit"},
                                                                     {fourthCycloHead, "FourthCycleHeadHit"},
                                                                     {fifthCycloHead, "FifthCycleHeadHit"}};
    for (const auto& [head, signal] : heads) {
        // The sender's object is matched by identity, so a head that is not set is never the
        // match.
        if (head.Get() == &from.Owner()) {
            SendToGraph(signal);
            return;
        }
    }
}

void ShiftingMirrorMiniGame::OnMovingActionObject(bool, BaseActionObject& currentAO) {
    const auto loading = Managers::LoadingGameManager::Instance(true);
    // A dial also moves while a save is loaded and during hardRefresh. Neither is the player's
    // doing, so neither may tell the graph that a head has lost its light.
    if ((loading && loading->InLoadPhase()) || excludeStartMovingEvent) return;
    if (IsLeftDial(currentAO)) {
        SendToGraph("CycleHeadLeaveByShiftinLeftMirror");
    } else if (IsRightDial(currentAO)) {
        SendToGraph("CycleHeadLeaveByShiftinRightMirror");
    }
    // Reached by other action objects too: they send no signal but still start the redraw.
    EnableBeamColliders(false);
    updateRay = true;
}

void ShiftingMirrorMiniGame::OnEndSnappingActionObject(bool, BaseActionObject& currentAO) {
    const std::pair<const Ref<Dial>&, const Ref<ValueNode>&> dials[] = {
        {shiftingMirorLeftRotation, shiftingMirrorLeftRotation},
        {shiftingMirorLeftPosition, shiftingMirrorLeftPosition},
        {shiftingMirorRightRotation, shiftingMirrorRightRotation},
        {shiftingMirorRightPosition, shiftingMirrorRightPosition}};
    const auto dial = std::ranges::find_if(dials, [&](const auto& pair) { return Is(pair.first, currentAO); });
    if (dial == std::end(dials)) return;
    const Ref<Dial> turned = dial->first;
    // Stored before waitForCorrectPosition starts, so the new angle is in the node when progress
    // is saved.
    if (dial->second) dial->second->SetValue(turned->SignedTotalDeltaAngle());
    // hardRefresh can raise the moving event again, and the flag makes OnMovingActionObject ignore
    // it for just this call.
    excludeStartMovingEvent = true;
    turned->hardRefresh();
    excludeStartMovingEvent = false;
    StartRoutine(waitForCorrectPosition());
}

// The text is taken by value because the callers pass a literal: the string made from it dies with
// the call, while this routine reads it many frames later.
Routine ShiftingMirrorMiniGame::customRayCor(Ref<Transform> source, Vec3 direction, Vec3 from, std::string finishSignal,
                                             Ref<SceneObject> receiver, Ref<Transform> cameraTarget) {
    const Ref<LogicControllerManager> controls = LogicControllerManager::Instance();
    controls->lockControl(GameControlingFlagsEnum::UsePowers);
    // The list of reached mirrors is made for this walk and shared by its nested segments.
    // tmpHitColliders would not do, since updateRays clears it.
    const RoutineHandle walk = StartRoutine(
        startRayFromCor(source, direction, from, cameraTarget, std::make_shared<std::vector<Ref<Collider>>>()));
    co_await walk;
    // Without a receiver or a handler on it no signal goes out, but the powers are still unlocked
    // below.
    if (const auto handler = receiver ? receiver->Get<IReceiveSignalHandler>() : nullptr)
        sendCustomSignal(finishSignal, handler, false);
    controls->unlockControl(GameControlingFlagsEnum::UsePowers);
}

Routine ShiftingMirrorMiniGame::startRayFromCor(Ref<Transform> beam, Vec3 direction, Vec3 from,
                                                Ref<Transform> cameraTarget, std::shared_ptr<Colliders> reached) {
    const auto hit = Cast(*beam, direction);
    if (!hit) co_return;
    Aim(*beam, direction, from, hit->distance);
    const Vec3 cameraStart = cameraTarget ? cameraTarget->Position() : Vec3::Zero;
    // The camera target runs parallel to the segment and as far as the light does. The next
    // segment starts from wherever it stands then, so the shifts add up along the path.
    const Vec3 cameraEnd = cameraStart + direction * hit->distance;
    // A distance of 3 at a lightSpeed of 1.5 takes 2 seconds; lightSpeed must not be zero.
    const float duration = hit->distance / lightSpeed;
    const float length = hit->distance + offsetScaleToHitLamp;
    float elapsed = 0;
    // The time is added before the beam is drawn, so the last pass lies beyond the duration: with
    // 0.05 seconds and frames of 0.02 it draws at 0.02, 0.04 and 0.06. The loop also ends if the
    // beam is destroyed on the way.
    while (elapsed <= duration && beam) {
        elapsed += Time::Delta();
        // A segment of no length in a frame of no time is whole, not undefined.
        const float phase = PuzzleKit::PhaseOf(elapsed, duration);
        beam->SetLocalScale({phase * length, 1, 1});
        if (cameraTarget) cameraTarget->SetPosition(Lerp(cameraStart, cameraEnd, speedCurve.Evaluate(phase)));
        co_await WAIT_FOR_END_OF_FRAME;
    }
    // Frames have passed since the cast, so the collider that was hit may be gone by now.
    const auto next = hit->collider ? BeamOf(*hit->collider) : nullptr;
    // Mirrors that face one another would pass the light between them for ever.
    if (!next || PuzzleKit::Lists(*reached, *hit->collider)) co_return;
    reached->push_back(hit->collider);
    const RoutineHandle segment =
        StartRoutine(startRayFromCor(next, Reflect(direction, hit->normal), hit->point, cameraTarget, reached));
    // Each segment waits for the one after it, so customRayCor resumes only when the light has run
    // its whole path.
    co_await segment;
}

Routine ShiftingMirrorMiniGame::handleLeverProcess(MirrorDescription* mirror,
                                                   MirrorDescription::OperationMirror operation) {
    using Position = MainMirror::Position;
    using Rotation = MainMirror::Rotation;
    const Ref<LogicControllerManager> controls = LogicControllerManager::Instance();
    const Ref<CustomCoroutinesManager> motions = CustomCoroutinesManager::Instance();
    controls->lockControl(AllButInput);

    // The observer stays off until the new values are written below.
    if (mirror->observerMoveMirror) mirror->observerMoveMirror->enabledObserver = false;
    updateRay = true;
    PuzzleKit::Release(*mirrorLever);
    SendToGraph("CycleHeadLeaveByShiftinMirror");
    EnableBeamColliders(false);

    const float time = mainMirror.movePositionTime;
    if (mirror->rod) motions->move(mirror->rod, mirror->startRodPosition, time, mainMirror.moveCurve, false);
    const bool atRight = mainMirror.currentPosition == Position::Right;
    for (size_t index = 0; index < mirror->shiftingCogs.size(); ++index) {
        // Going from Left, cog 0 turns backwards and cog 1 forwards; going from Right, both are
        // reversed. Neighbours thus turn against each other, and the way back undoes the way
        // there.
        const bool backwards = (index % 2 == 0) != atRight;
        motions->rotationCustom(mirror->shiftingCogs[index], time, mainMirror.moveCurve, 360, 0, 0, backwards, false,
                                false, false);
    }

    // startPosition is the stop on the right and endPosition the one on the left: a mirror at
    // Right goes to endPosition and becomes Left.
    const Ref<Transform> stop = atRight ? mainMirror.endPosition : mainMirror.startPosition;
    // Changed before the slide begins, so the code above must use the earlier atRight.
    mainMirror.currentPosition = atRight ? Position::Left : Position::Right;
    const RoutineHandle slide = motions->move(mainMirror.mirror, stop, time, mainMirror.moveCurve, false);
    if (operation == MirrorDescription::OperationMirror::MoveAndRotate) {
        mainMirror.currentRotation =
            mainMirror.currentRotation == Rotation::Start ? Rotation::Rotated : Rotation::Start;
        const RoutineHandle turn =
            motions->rotationCustom(mainMirror.mirror, mainMirror.rotationTime, mainMirror.rotationCurve, 0, 180, 0,
                                    false, false, false, false);
        // Only the turn is awaited here, so rotationTime must not be shorter than
        // movePositionTime, or the last redraw would come before the slide is over.
        co_await turn;
    } else {
        co_await slide;
    }
    co_await WAIT_FOR_END_OF_FRAME;

    // The enumerators are stored as plain numbers, so changing their values changes what the
    // graphs read.
    if (shiftingMirrorPosition) shiftingMirrorPosition->SetValue(static_cast<float>(mainMirror.currentPosition));
    if (shiftingMirrorRotation) shiftingMirrorRotation->SetValue(static_cast<float>(mainMirror.currentRotation));
    if (mirror->observerMoveMirror) mirror->observerMoveMirror->enabledObserver = true;
    PuzzleKit::Activate(*mirrorLever);
    // The order counts: a last redraw with the mirror at rest, then no more redraws, and only then
    // the colliders, which so come on with the beams in their final places.
    updateRays();
    updateRay = false;
    EnableBeamColliders(true);

    co_await WAIT_FOR_END_OF_FRAME;
    Managers::PersistenceManager::Instance()->saveBlocks(Persistence::GamePersistentBlock::Progress);
    controls->unlockControl(AllButInput);
}

Routine ShiftingMirrorMiniGame::waitForCorrectPosition() {
    // The dial's final pose takes a few frames to settle.
    for (int frame = 0; frame < 3; ++frame) co_await WAIT_FOR_END_OF_FRAME;
    // Ends a dial's move as handleLeverProcess ends the lever's, but takes no control lock.
    updateRays();
    updateRay = false;
    EnableBeamColliders(true);
    co_await WAIT_FOR_END_OF_FRAME;
    Managers::PersistenceManager::Instance()->saveBlocks(Persistence::GamePersistentBlock::Progress);
}
