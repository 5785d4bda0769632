#pragma once

#include <string>
#include <string_view>

#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageGraph.h"
#include "KVT/Zelph/Core/Managers/CoreTimingManager.h"

namespace KVT::Zelph::Core::Managers {

/// Moves the player between stages: picks the transition, starts the camera, locks control while it travels, saves
/// where the player has been and tells the stages' graphs. Any signal or event may ask for another move from inside.
class StageManager : public General::DesingPatterns::MonoSingleton<StageManager>, public IUpdatedFromCoreTiming {
public:
    using Control = Engine::Ref<Graphs::Stage::StageControl>;

    static constexpr char StageEnterSignal[] = "stageEnter";
    static constexpr char StageEnterAfterTrSignal[] = "stageEnterAfterTr";
    static constexpr char StageLeaveSignal[] = "stageLeave";
    static constexpr char StageBackSignal[] = "back";

    static void Describe(Engine::Type<StageManager>& type);

    /// Moves along the first transition that applies, unless one is running or moves are locked. Changes to, from and,
    /// with `JumpBetweenItems`, between the stages of items are instant and always granted.
    void SetNewStage(Control moveToStageControl, bool movingBackward = false, bool dontTrackPreviousStage = false,
                     bool JumpBetweenItems = false);
    /// Goes back to where the current stage was entered from.
    void SetNewStageAsPreviousStage(bool movingbackward);
    /// Enters the last visited stage, or else the starting one.
    void initStage();
    /// The back gesture: sends "back" to the stage, or turns a forward move around.
    void SendBackSignalToCurrentStage();

    /// The stage that the player is at, or on the way to.
    Control GetCurrentStageControl() const {
        return inTransition && !transitionReversed ? MovingToStageControl : CurrentStageControl;
    }
    /// Among the active ones.
    static Control GetStageControlFromSceneByStageName(std::string_view stageName);
    bool InTransition() const { return inTransition; }
    bool TransitionReversed() const { return transitionReversed; }
    Engine::Ref<Graphs::Stage::StageGraph> ChapterStageGraphP() const { return ChapterStageGraph; }

    void SendSignalToCurrentStage(const std::string& signal) {
        SendSignalToStageControl(GetCurrentStageControl(), signal);
    }
    static void SendSignalToStageControl(Control sc, const std::string& signal);

    /// The camera values of the current stage.
    Engine::Vec2 GetInternalModuleValues() const;
    void changeInternalModuleValues(Engine::Vec2 newValues);
    void AddInternalModuleValues(Engine::Vec2 addValue) {
        changeInternalModuleValues(GetInternalModuleValues() + addValue);
    }
    static Engine::Vec2 GetDefaultCamModuleValues(Control sc) {
        return sc->ControledStage->defaultInternalValuesForCamerModule;
    }

    /// Starts the running transition afresh from the two stages' present poses.
    void RefreshCurrentTransitionModule();

    void Check(Engine::Checker& checker) const override;
    void CoreTimingUpdate() override;
    void CoreTimingLateUpdate() override {}

    /// With the seconds that the camera will travel; 0 for an instant entry and for a reversal.
    Engine::Event<Control, float> EnteredStage;
    Engine::Event<Control> EnteredStageAfterTransition;
    Engine::Event<> StageInited;

private:
    using Edge = Graphs::Stage::StageTransition;

    static constexpr GameControlingFlagsEnum ControllFlags_FlagsForTransitionsWithCancelTr{-30};
    static constexpr GameControlingFlagsEnum ControllFlags_FlagsForTransitionsWithoutCancelTr{-22};

    void Init() override;
    void Start() override;

    void EnterFirstStage(Control target, bool dontTrackPreviousStage);
    void Move(Control target, bool movingBackward, bool dontTrackPreviousStage);
    void StartTransition(Control target, const Edge& edge, bool movingBackward, bool dontTrackPreviousStage);
    void ChangeAtOnce(Control target, const Edge& edge, bool dontTrackPreviousStage);
    void ChangeItemStage(Control target);
    Engine::Vec2 TakeEntryValues(const Graphs::Stage::StageControl& target);

    void BlendLook(const Edge& edge, float travelTime) const;
    void MakeCurrent(Control target);
    void Cut(Control target, Engine::Vec2 values);
    void Announce();
    void ApplyLens() const;
    void ResolvePersistanceBeforeEnteringNewStage(Control fromStage, Control newStage, bool dontTrackPreviousStage,
                                                  bool dontStorePreviousStage);

    void handleTransition();
    void ReverseTransition();
    void TransitionForwardStart(bool cancelTransitionDisabled);
    void TransitionForwardFinish();
    void TransitionBackwardStart(bool dontStorePreviousStage);
    void TransitionBackwardFinish() { Arrive(); }
    void EndTransition();
    void Arrive();
    void UnlockTransitionFlags();

    Engine::Ref<Graphs::Stage::StageGraph> ChapterStageGraph;
    Engine::Ref<ObjectID> StartingStageControlID;
    bool InitStageInStart = false;

    Control CurrentStageControl;  ///< During a transition, the stage that it started from.
    Control MovingToStageControl;
    Engine::Ref<Cameras::BaseTransitionModule> CurrentTransitionModule;
    Engine::Vec2 cameraModuleInternalValuesFromMainStage;  ///< To return to when an item is put away.
    Engine::Vec2 cameraModuleInternalValuesFromNextStage;
    bool inTransition = false;
    bool transitionReversed = false;
    bool transitionStartedWithMovingBackward = false;
    GameControlingFlagsEnum lockedFlags{};  ///< What the running transition holds.
};

}  // namespace KVT::Zelph::Core::Managers
