/*
 * Carries the player between stages along the transitions of the stage graph. SetNewStage sorts a
 * request into a first entry, an instant change that involves an item, or an ordinary move, which
 * takes time or is done at once depending on the transition's duration. A timed move keeps its
 * origin in CurrentStageControl and its target in MovingToStageControl until CoreTimingUpdate sees
 * the phase reach 1, or 0 after a reversal. Signals and events can call back into this class, so
 * several steps test the state again after sending one.
 */
#include "KVT/Zelph/Core/Managers/StageManager.h"

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Cameras/PostProcessModules.h"
#include "KVT/Zelph/Core/Cameras/TransitionModules.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Cameras;
using namespace KVT::Zelph::Core::Graphs::Stage;
using KVT::General::Debugging::Logging;
using KVT::Zelph::Core::Persistence::GamePersistentBlock;

namespace KVT::Zelph::Core::Managers {
namespace {

// Nothing is checked on the way: the control, its stage and the stage's camera module must all
// exist.
BaseCameraModule& ModuleOf(const Ref<StageControl>& control) {
    return *control->ControledStage->StageCameraModule;
}

// Stages are compared by address, so two nodes that share a name are still different. An empty
// entry in the list joins nothing.
bool Joins(const Ref<StageTransition>& edge, const StageNode& fromStage, const StageNode& toStage) {
    return edge && edge->StageOrigin == &fromStage && edge->StageDestination == &toStage;
}

// Several edges may join the same two stages under different conditions. The first in list order
// whose condition accepts the camera values and the direction wins, so reordering the list can
// change which transition plays.
Ref<StageTransition> GetStageTransition(const StageNode& fromStage, const StageNode& toStage, bool movingBackwards,
                                        Vec2 curStageModVals) {
    for (const Ref<StageTransition>& edge : fromStage.StageTransitions) {
        if (!Joins(edge, fromStage, toStage)) continue;
        const auto condition = edge->TransitionConditionModule.As<BasicTransitionConditionModule>();
        if (condition->Eval(curStageModVals, movingBackwards)) return edge;
    }
    return {};
}

// Conditions are not evaluated here: the move is already under way, and its reversal needs no more
// than an edge that leads back.
Ref<StageTransition> GetStageTransitionForReverse(const StageNode& fromStage, const StageNode& toStage) {
    for (const Ref<StageTransition>& edge : fromStage.StageTransitions) {
        if (Joins(edge, fromStage, toStage)) return edge;
    }
    return {};
}

void PlayTraversingSound(const BaseTransitionModule& module, bool movingBackward) {
    using enum BaseTransitionModule::TraversingSoundType;
    const auto sound = module.TraversingSound();
    const auto audio = AudioManager::Instance();
    if (!audio || (sound != Default && sound != MoveForwardOnly)) return;
    audio->PlayAudioSound(sound == Default && movingBackward ? module.ZOOM_OUT_SOUND : module.ZOOM_IN_SOUND);
}

// Stops both sounds, so the caller need not know which one the move started.
void StopTraversingSounds() {
    const auto audio = AudioManager::Instance();
    if (!audio) return;
    audio->StopAudioSound(BaseTransitionModule::ZOOM_IN_SOUND);
    audio->StopAudioSound(BaseTransitionModule::ZOOM_OUT_SOUND);
}

/// A cut may have led into the other time, and the other-world camera must know within the frame.
void RefreshPlayersTime() {
    if (const auto powers = PowersManager::Instance(true)) powers->RecalculateBetweenWorldPosition();
}

void Save(GamePersistentBlock block) {
    if (const auto persistence = PersistenceManager::Instance()) persistence->saveBlocks(block);
}

}  // namespace

ENGINE_TYPE(StageManager, Behaviour);

void StageManager::Describe(Type<StageManager>& type) {
    type.Field("ChapterStageGraph", &StageManager::ChapterStageGraph)
        .Field("StartingStageControlID", &StageManager::StartingStageControlID)
        .Field("InitStageInStart", &StageManager::InitStageInStart);
}

void StageManager::Check(Checker& checker) const {
    if (checker.IsWholeScene() && InitStageInStart && !(ChapterStageGraph && StartingStageControlID)) {
        checker.Report(*this, "the first stage needs a ChapterStageGraph and a StartingStageControlID.");
    }
}

void StageManager::Init() {
    CoreTimingManager::Instance()->Register(this, CoreTimingManager::CoreTimingPriorityTableUpdate::StageManager);
}

void StageManager::Start() {
    if (InitStageInStart) initStage();
}

void StageManager::initStage() {
    // The stored name yields nothing if it is empty or if no active control has that stage; the
    // starting control then takes its place.
    Control first = ChapterStageGraph
                        ? GetStageControlFromSceneByStageName(ChapterStageGraph->GetStoredLastVisitedStage())
                        : nullptr;
    if (!first) first = Identified(StartingStageControlID).As<StageControl>();
    SetNewStage(first);
    StageInited.Raise();
}

void StageManager::SetNewStage(Control moveToStageControl, bool movingBackward, bool dontTrackPreviousStage,
                               bool JumpBetweenItems) {
    if (!moveToStageControl) return Log::Error("{}: there is no stage to move to.", Whereabouts());
    moveToStageControl->PerformInit();
    if (!CurrentStageControl) return EnterFirstStage(moveToStageControl, dontTrackPreviousStage);
    const bool fromItem = CurrentStageControl->IsInventoryStage, toItem = moveToStageControl->IsInventoryStage;
    // Without `JumpBetweenItems`, going from a main stage to an item or back is instant, while
    // main to main and item to item go on to Move. With it, item to item is instant and any other
    // pair is ignored without a message.
    if (JumpBetweenItems ? fromItem && toItem : fromItem != toItem) return ChangeItemStage(moveToStageControl);
    if (!JumpBetweenItems) Move(moveToStageControl, movingBackward, dontTrackPreviousStage);
}

void StageManager::SetNewStageAsPreviousStage(bool movingbackward) {
    if (!CurrentStageControl) return;
    const StageNode& stage = *CurrentStageControl->ControledStage;
    // The direct reference is preferred; the stored ID serves when there is none.
    const Control target = stage.PreviousStageControl ? stage.PreviousStageControl
                                                      : Identified(stage.PreviousStageBackupID).As<StageControl>();
    if (!target) return Logging::LogError("STAGE: " + stage.StageName + " MISSING PREVIOUS STAGE INFO!");
    // The last argument keeps the way back intact. After A to B, returning to A must not record B
    // as A's previous stage, or going back again would bounce between the two.
    SetNewStage(target, movingbackward, true);
}

void StageManager::SendBackSignalToCurrentStage() {
    if (!PauseManager::IsMenuShown()) handleTransition();
}

StageManager::Control StageManager::GetStageControlFromSceneByStageName(std::string_view stageName) {
    if (stageName.empty()) return {};
    for (const Control& control : SceneObject::FindAllAnywhere<StageControl>()) {
        if (control->ControledStage && control->ControledStage->StageName == stageName) return control;
    }
    return {};
}

void StageManager::SendSignalToStageControl(Control sc, const std::string& signal) {
    if (sc) sc->SendSignal(signal);
}

Vec2 StageManager::GetInternalModuleValues() const {
    // In a forward transition these are already the values of the target's module, not of the
    // stage being left.
    return ModuleOf(GetCurrentStageControl()).InternalModuleValues();
}

void StageManager::changeInternalModuleValues(Vec2 newValues) {
    ModuleOf(GetCurrentStageControl()).SetInternalModuleValues(newValues);
}

// Needs both stages and the module, so it has no effect when no transition is set up.
void StageManager::RefreshCurrentTransitionModule() {
    if (!CurrentTransitionModule || !CurrentStageControl || !MovingToStageControl) return;
    CurrentTransitionModule->InitTransition(ModuleOf(CurrentStageControl), ModuleOf(MovingToStageControl),
                                            *CurrentStageControl->ControledStage,
                                            *MovingToStageControl->ControledStage);
}

void StageManager::CoreTimingUpdate() {
    if (!inTransition) return;
    const float phase = CurrentTransitionModule->TransitionPhase01();
    // The direction decides which end counts. A forward move starts near 0 and must not be taken
    // for finished there; one reversed at 0.4 ends when the phase has come back down to 0.
    if (!transitionReversed && phase >= 1) {
        TransitionForwardFinish();
    } else if (transitionReversed && phase <= 0) {
        TransitionBackwardFinish();
    }
}

void StageManager::EnterFirstStage(Control target, bool dontTrackPreviousStage) {
    Cut(target, GetDefaultCamModuleValues(target));
    // With no stage to come from, no previous stage is recorded, whatever `dontTrackPreviousStage`
    // says.
    ResolvePersistanceBeforeEnteringNewStage(nullptr, target, dontTrackPreviousStage, false);
    Announce();
    RefreshPlayersTime();
}

void StageManager::Move(Control target, bool movingBackward, bool dontTrackPreviousStage) {
    if (inTransition) {
        // During a move CurrentStageControl is still its origin. If a backward move from B to A is
        // running, a request for B turns it around; any other request is dropped until the move
        // has ended.
        if (transitionStartedWithMovingBackward && target == CurrentStageControl) ReverseTransition();
        return;
    }
    if (!LogicControllerManager::Instance()->CheckControl(GameControlingFlagsEnum::MoveBetweenStages)) return;
    const StageNode &from = *CurrentStageControl->ControledStage, &to = *target->ControledStage;
    const Ref<Edge> edge = GetStageTransition(from, to, movingBackward, GetInternalModuleValues());
    if (!edge) return Logging::LogError("Transition not found: " + from.StageName + " --> " + to.StageName);
    PlayTraversingSound(*edge->TransitionModule, movingBackward);
    if (edge->TransitionModule->GetTransitionDuration() > 0) {
        StartTransition(target, *edge, movingBackward, dontTrackPreviousStage);
    } else {
        ChangeAtOnce(target, *edge, dontTrackPreviousStage);
    }
}

// Sets up the whole journey first, then tells the origin, locks control, saves, and tells the
// target. The move counts as running only from TransitionForwardStart on.
void StageManager::StartTransition(Control target, const Edge& edge, bool movingBackward, bool dontTrackPreviousStage) {
    const float travelTime = edge.TransitionModule->GetTransitionDuration();
    MovingToStageControl = target;
    CurrentTransitionModule = edge.TransitionModule;
    // Kept in case an item is opened during the move: TakeEntryValues then stores these as the
    // values to return to.
    cameraModuleInternalValuesFromNextStage = GetDefaultCamModuleValues(target);
    // The inner call still reads the origin's module, because inTransition is not set yet. Its
    // values, transformed by the edge, become the pose in which the target is entered.
    ModuleOf(target).SetInternalModuleValues(edge.Transformation->TransformValues(GetInternalModuleValues()));
    // Must follow the lines above: it returns early if either stage or the module is unset, and it
    // takes both camera modules as they now stand.
    RefreshCurrentTransitionModule();
    BlendLook(edge, travelTime);
    CameraManager::Instance()->SetTransitionModule(CurrentTransitionModule);

    // A graph that answers either signal with another change of stage takes over from this move.
    SendSignalToStageControl(CurrentStageControl, StageLeaveSignal);
    // A timed move begun by the graph has set inTransition, and an instant one has cleared
    // MovingToStageControl. In both cases the rest of this move would lock and save over the newer
    // one.
    if (inTransition || MovingToStageControl != target) return;
    TransitionForwardStart(edge.CancelingTransitionDisabled);
    // Not reset when the move ends, as it is read only while inTransition is true.
    transitionStartedWithMovingBackward = movingBackward;
    ResolvePersistanceBeforeEnteringNewStage(CurrentStageControl, target, dontTrackPreviousStage,
                                             edge.DoNotStorePreviousStageAtTheEndOfTransition);
    SendSignalToStageControl(target, StageEnterSignal);
    if (transitionReversed || MovingToStageControl != target) return;
    CameraManager::Instance()->SetFarClipPlane(target->ControledStage->StageFarPlane);
    EnteredStage.Raise(target, travelTime);
}

// The change without travel: inTransition stays false throughout, and no control flags are locked.
void StageManager::ChangeAtOnce(Control target, const Edge& edge, bool dontTrackPreviousStage) {
    SendSignalToStageControl(CurrentStageControl, StageLeaveSignal);
    ResolvePersistanceBeforeEnteringNewStage(CurrentStageControl, target, dontTrackPreviousStage,
                                             edge.DoNotStorePreviousStageAtTheEndOfTransition);
    // Read before MakeCurrent, after which the current stage's module would be the target's own.
    const Vec2 values = edge.Transformation->TransformValues(ModuleOf(CurrentStageControl).InternalModuleValues());
    // A travel time of 0 still allows a gradual change of look if the edge's post-process module
    // has a duration of its own.
    BlendLook(edge, 0);
    MakeCurrent(target);
    const auto camera = CameraManager::Instance();
    camera->InstantTransitionToCurrentModuleWithValues(values);
    camera->FinishPostProcessingInStageControl(*target);
    Announce();
    RefreshPlayersTime();
}

// Breaks off a running transition, if there is one. Nothing is saved here, so a change to or from
// an item alters neither the last visited stage nor any previous stage.
void StageManager::ChangeItemStage(Control target) {
    UnlockTransitionFlags();
    // Comes before the leave signal and before Cut: the graph could change the camera values, and
    // Cut clears the inTransition flag that this call depends on.
    const Vec2 values = TakeEntryValues(*target);
    SendSignalToStageControl(CurrentStageControl, StageLeaveSignal);
    Cut(target, values);
    Announce();
}

/// Remembers how the current stage is being left, and returns the camera values with which the target is entered.
Vec2 StageManager::TakeEntryValues(const StageControl& target) {
    // Say a main stage is left at (2, 1) for an item whose default is (0, 0): the item is entered
    // at (0, 0) and (2, 1) is remembered. If the item is put away at (5, 0), the main stage is
    // entered at (2, 1), and (5, 0) becomes the item's default, so it reopens as it was left.
    const Vec2 leftWith = ModuleOf(CurrentStageControl).InternalModuleValues();
    const Vec2 entry = target.IsInventoryStage ? target.ControledStage->defaultInternalValuesForCamerModule
                                               : cameraModuleInternalValuesFromMainStage;
    if (CurrentStageControl->IsInventoryStage) {
        CurrentStageControl->ControledStage->defaultInternalValuesForCamerModule = leftWith;
    } else {
        // In mid-move `leftWith` belongs to the stage of origin, so the values noted for the
        // target are stored instead.
        cameraModuleInternalValuesFromMainStage = inTransition ? cameraModuleInternalValuesFromNextStage : leftWith;
    }
    return entry;
}

// The edge's own duration wins unless it is 0, which means taking the travel time. Own 0 and
// travel 2 blend over 2 seconds; own 0.5 and travel 0 blend over half a second although the camera
// jumps; with both at 0 the look is applied at once.
void StageManager::BlendLook(const Edge& edge, float travelTime) const {
    const auto camera = CameraManager::Instance();
    const StagePostProcessModule& look = *edge.StageDestination->StagePostProcessModule;
    const float ownTime = edge.TransitionPostProcessModule->GetTransitionDurationOVERRIDE();
    const float duration = ownTime != 0 ? ownTime : travelTime;
    if (duration == 0) return camera->ApplyInstantPostProcessingFromModule(look);
    edge.TransitionPostProcessModule->InitTransition(duration, *edge.StageOrigin->StagePostProcessModule, look);
    camera->SetTransitionPostProcessModule(edge.TransitionPostProcessModule);
}

void StageManager::MakeCurrent(Control target) {
    CurrentStageControl = target;
    EndTransition();
    CameraManager::Instance()->SetCameraModule(ModuleOf(target));
    // Only a move that a graph began from inside this change can still hold any.
    UnlockTransitionFlags();
}

/// Puts the camera at the target at once, with the target's look.
void StageManager::Cut(Control target, Vec2 values) {
    // First, because the camera calls below work on the module that this makes current.
    MakeCurrent(target);
    const auto camera = CameraManager::Instance();
    camera->InstantTransitionToCurrentModuleWithValues(values);
    camera->ApplyInstantPostProcessingFromModule(*target->ControledStage->StagePostProcessModule);
    camera->FinishPostProcessingInStageControl(*target);
}

/// Each step reads the current stage again, so a graph that changes it redirects the rest.
void StageManager::Announce() {
    SendSignalToStageControl(CurrentStageControl, StageEnterSignal);
    // With no travel in between, both signals go out back to back, so a graph that waits for the
    // arrival is served by instant entries too.
    SendSignalToStageControl(CurrentStageControl, StageEnterAfterTrSignal);
    ApplyLens();
    EnteredStage.Raise(CurrentStageControl, 0);
    EnteredStageAfterTransition.Raise(CurrentStageControl);
}

void StageManager::ApplyLens() const {
    const auto camera = CameraManager::Instance();
    camera->SetFarClipPlane(CurrentStageControl->ControledStage->StageFarPlane);
    camera->SetFieldOfView(CurrentStageControl->ControledStage->StageFOV);
}

// Makes up to three separate saves: the last visited stage, the first visit, and the way back. The
// way back is recorded on the new stage, and only if there is a stage to come from and neither
// flag forbids it.
void StageManager::ResolvePersistanceBeforeEnteringNewStage(Control fromStage, Control newStage,
                                                            bool dontTrackPreviousStage, bool dontStorePreviousStage) {
    StageNode& stage = *newStage->ControledStage;
    if (stage.StoreLastVisitedStage && ChapterStageGraph) {
        ChapterStageGraph->SetStoredLastVisitedStage(stage.StageName);
        Save(GamePersistentBlock::LastVisitedStage);
    }
    // The exchange returns the old value, so the first visit finds false and saves, and later ones
    // find true and skip it. A stage that does not store this never has its flag touched.
    if (stage.StoreStageOnceVisitedValue && !std::exchange(stage.StageOnceVisited, true)) {
        Save(GamePersistentBlock::AtLeastOnceVisitedStage);
    }
    if (fromStage && !dontTrackPreviousStage && !dontStorePreviousStage) {
        stage.PreviousStageControl = fromStage;
        Save(GamePersistentBlock::PreviousVisitedStage);
    }
}

// At rest the stage's graph decides what going back means. A forward move is turned around, and
// one that already goes backward is left to finish.
void StageManager::handleTransition() {
    if (!inTransition) {
        SendSignalToStageControl(CurrentStageControl, StageBackSignal);
    } else if (!transitionStartedWithMovingBackward) {
        ReverseTransition();
    }
}

void StageManager::ReverseTransition() {
    if (transitionReversed ||
        !LogicControllerManager::Instance()->CheckControl(GameControlingFlagsEnum::CancelingTransition))
        return;
    StopTraversingSounds();
    // Searched from the target to the origin. Without such an edge the move carries on forward.
    const Ref<Edge> wayBack =
        GetStageTransitionForReverse(*MovingToStageControl->ControledStage, *CurrentStageControl->ControledStage);
    if (wayBack) TransitionBackwardStart(wayBack->DoNotStorePreviousStageAtTheEndOfTransition);
}

void StageManager::TransitionForwardStart(bool cancelTransitionDisabled) {
    inTransition = true;
    // Remembered so that exactly the set locked here is unlocked later, whichever of the two it
    // was.
    lockedFlags = cancelTransitionDisabled ? ControllFlags_FlagsForTransitionsWithoutCancelTr
                                           : ControllFlags_FlagsForTransitionsWithCancelTr;
    LogicControllerManager::Instance()->lockControl(lockedFlags);
}

void StageManager::TransitionForwardFinish() {
    // Has to precede Arrive, which works on the current stage. A reversed move skips this, since
    // CurrentStageControl never stopped being its origin.
    CurrentStageControl = MovingToStageControl;
    CameraManager::Instance()->SetCameraModule(ModuleOf(CurrentStageControl));
    Arrive();
}

void StageManager::TransitionBackwardStart(bool dontStorePreviousStage) {
    SendSignalToStageControl(MovingToStageControl, StageLeaveSignal);
    // The graph may have ended the move or already turned it around in answer to the signal.
    if (!inTransition || transitionReversed) return;
    // From here GetCurrentStageControl names the origin again, so signals and camera values go to
    // the stage being returned to.
    transitionReversed = true;
    // Passing true for `dontTrackPreviousStage` leaves the origin's previous stage as it was
    // before the move; the origin can still become the last visited stage again.
    ResolvePersistanceBeforeEnteringNewStage(MovingToStageControl, CurrentStageControl, true, dontStorePreviousStage);
    SendSignalToStageControl(CurrentStageControl, StageEnterSignal);
    if (!inTransition) return;
    ApplyLens();
    EnteredStage.Raise(CurrentStageControl, 0);
}

void StageManager::EndTransition() {
    inTransition = transitionReversed = false;
    MovingToStageControl = nullptr;
    CurrentTransitionModule = nullptr;
    CameraManager::Instance()->SetTransitionModule(nullptr);
}

/// The camera has come to rest at the current stage, whichever way it went.
void StageManager::Arrive() {
    EndTransition();
    CameraManager::Instance()->FinishPostProcessingInStageControl(*CurrentStageControl);
    // Done before the signal and the event, since either may start another move. That move puts
    // its own set into lockedFlags, which a later unlock would release.
    UnlockTransitionFlags();
    SendSignalToStageControl(CurrentStageControl, StageEnterAfterTrSignal);
    EnteredStageAfterTransition.Raise(CurrentStageControl);
}

void StageManager::UnlockTransitionFlags() {
    // Empties lockedFlags while handing its value over, so a second call does not unlock the same
    // set twice.
    LogicControllerManager::Instance()->unlockControl(std::exchange(lockedFlags, {}));
}

}  // namespace KVT::Zelph::Core::Managers
