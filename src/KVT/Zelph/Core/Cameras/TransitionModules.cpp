/*
 * Decides whether a move between two camera stages applies, maps the camera values across the
 * change, and moves the camera while it lasts. InitTransition has to run first: it captures both
 * end steps and lets the concrete module prepare its path. UpdateTransition then shifts a phase
 * between 0 and 1 and asks the module for the camera step at that phase. The phase and both ends
 * are kept in the module itself, so one module serves one run at a time.
 */
#include "KVT/Zelph/Core/Cameras/TransitionModules.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Type.h"
#include "Engine/Splines/Spline.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageNode.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {

using Graphs::Stage::StageNode;
using Managers::CameraManager;

ENGINE_TYPE(BaseTransitionConditionModule, Asset);

void BasicTransitionConditionModule::Describe(Type<BasicTransitionConditionModule>& type) {
    type.Field("UpperCondition", &BasicTransitionConditionModule::UpperCondition)
        .Field("LowerCondition", &BasicTransitionConditionModule::LowerCondition)
        .Field("InputCondition", &BasicTransitionConditionModule::InputCondition);
}

ENGINE_TYPE(BasicTransitionConditionModule, BaseTransitionConditionModule);

bool BasicTransitionConditionModule::Eval(Vec2 inVals, bool movingBackWards) const {
    using enum InputConditionType;
    // The direction is matched against the one input kind that stands for it. Moving backwards
    // gives RightClickOrPinch, so a condition set to DoubleClickOrDoubleTap fails whatever the
    // values are.
    const InputConditionType move = movingBackWards ? RightClickOrPinch : DoubleClickOrDoubleTap;
    // Both bounds are inclusive and are read at the same x. With the default curves (0, 1) passes
    // as well as (0, 0), while (0, 1.2) fails. Where the lower curve lies above the upper one, no
    // y passes.
    return (InputCondition == Any || InputCondition == move) && LowerCondition.Evaluate(inVals.x) <= inVals.y &&
           inVals.y <= UpperCondition.Evaluate(inVals.x);
}

ENGINE_TYPE(BaseTransformationModule, Asset);

void BasicTransformationModule::Describe(Type<BasicTransformationModule>& type) {
    type.Field("HorizontalValue", &BasicTransformationModule::HorizontalValue)
        .Field("VerticalValue", &BasicTransformationModule::VerticalValue);
}

ENGINE_TYPE(BasicTransformationModule, BaseTransformationModule);

// Overwrites the values set in the asset; whoever calls TransformValues on this module afterwards
// gets the new ones.
void BasicTransformationModule::SetInternalValues(Vec2 values) {
    HorizontalValue = values.x;
    VerticalValue = values.y;
}

/// Takes each value through a curve.
class CurvedTransformationModule : public BaseTransformationModule {
public:
    static void Describe(Type<CurvedTransformationModule>& type) {
        type.Field("HorizontalTransformation", &CurvedTransformationModule::HorizontalTransformation)
            .Field("VerticalTransformation", &CurvedTransformationModule::VerticalTransformation);
    }

    Vec2 TransformValues(Vec2 values) const override {
        return {HorizontalTransformation.Evaluate(values.x), VerticalTransformation.Evaluate(values.y)};
    }

private:
    // The default curves run from (0, 0) to (1, 1), so values within that range pass unchanged:
    // (0.3, 0.8) stays (0.3, 0.8).
    Curve HorizontalTransformation = Curve::Linear(0, 0, 1, 1);
    Curve VerticalTransformation = Curve::Linear(0, 0, 1, 1);
};

ENGINE_TYPE(CurvedTransformationModule, BaseTransformationModule);

// Drops the incoming values and answers with a default Vec2.
class EmptyTransformationModule : public BaseTransformationModule {
public:
    Vec2 TransformValues(Vec2) const override { return {}; }
};

ENGINE_TYPE(EmptyTransformationModule, BaseTransformationModule);

float AdvancedPhase(float phase, float deltaTime, float duration) {
    // Keeps the division below from meeting a zero. A time of exactly 0 counts as forward, so the
    // phase goes to 1 even then.
    if (duration == 0) return deltaTime >= 0 ? 1 : 0;
    // From phase 0.9, 0.5 seconds of a 2-second transition would give 1.15, which is clamped to 1.
    // From 0.5, a time of -0.25 with a duration of 1 gives 0.25.
    return Clamp01(phase + deltaTime / duration);
}

void BaseTransitionModule::Describe(Type<BaseTransitionModule>& type) {
    // The duration is bounded at 0 because a negative one would flip the sign of the step in
    // AdvancedPhase and run the transition the wrong way.
    type.Field("TransitionDuration", &BaseTransitionModule::TransitionDuration)
        .AtLeast(0)
        .Field("UseDefaultVectorUp", &BaseTransitionModule::UseDefaultVectorUp)
        .Field("traversingSound", &BaseTransitionModule::traversingSound)
        .Field("TransitionSoundCurve", &BaseTransitionModule::TransitionSoundCurve)
        .Field("TransitionAudioClip", &BaseTransitionModule::TransitionAudioClip)
        .Field("TransitionVolumeMod", &BaseTransitionModule::TransitionVolumeMod);
}

ENGINE_TYPE(BaseTransitionModule, Asset);

void BaseTransitionModule::InitTransition(const BaseCameraModule& startingStageModule,
                                          const BaseCameraModule& endingStageModule, const StageNode&,
                                          const StageNode& endStageNode) {
    const CameraManager& camera = *CameraManager::Instance();
    // The module outlives a single run, so the phase left by the last one has to be cleared.
    transitionPhase01 = 0;
    if (HasCustomSound()) {
        AudioSource& source = *camera.CameraMovementAudioSource();
        source.SetClip(TransitionAudioClip);
        source.Play();
        // Starts silent; the volume is raised by UpdateCustomSound, which follows the phase from
        // the first update on.
        source.SetVolume(0);
    }
    // The starting field of view is the camera's present one, not that of the stage being left, so
    // the zoom begins without a jump. The final one comes from the stage being entered.
    start = {startingStageModule.GetCameraPositionsBasedOnCurrentValues(), camera.FieldOfView()};
    end = {endingStageModule.GetCameraPositionsBasedOnCurrentValues(), endStageNode.StageFOV};
    // Has to come last, since an override reads both start and end.
    PreparePath();
}

CameraStep BaseTransitionModule::UpdateTransition(float timeDeltaTime) {
    transitionPhase01 = AdvancedPhase(transitionPhase01, timeDeltaTime, TransitionDuration);
    CameraStep step = EvaluatePhase(transitionPhase01);
    if (HasCustomSound()) UpdateCustomSound();
    // Applied after EvaluatePhase, so it replaces whatever up vector the module worked out.
    // VectorUpModification of BasicTransitionModule therefore shows only with this flag off.
    if (UseDefaultVectorUp) step.pose.up = Vec3::Up;
    return step;
}

void BaseTransitionModule::UpdateCustomSound() const {
    AudioSource& source = *CameraManager::Instance()->CameraMovementAudioSource();
    const bool silenced = Managers::PauseManager::IsMenuShown();
    // An open menu mutes the clip but does not pause it. With the default curve and a modifier of
    // 0.4, phase 0.5 gives 1 * 0.4 = 0.4.
    source.SetVolume(silenced ? 0 : TransitionSoundCurve.Evaluate(transitionPhase01) * TransitionVolumeMod);
    // Comparing floats exactly works here because AdvancedPhase clamps, so an end is hit as
    // exactly 0 or 1.
    if (transitionPhase01 == 0 || transitionPhase01 == 1) source.Stop();
}

/// What the transitions have in common that move the camera. A curve that leaves [0, 1] overshoots.
class MovingTransitionModule : public BaseTransitionModule {
public:
    static void Describe(Type<MovingTransitionModule>& type) {
        type.Field("SourceModification", &MovingTransitionModule::SourceModification)
            .Field("TargetModification", &MovingTransitionModule::TargetModification)
            .Field("FOVModification", &MovingTransitionModule::FOVModification);
    }

protected:
    MovingTransitionModule() : BaseTransitionModule(1) {}

    float FieldOfViewAt(float phase) const {
        // Unclamped so that an overshooting curve takes effect: from 60 to 40, a curve value of
        // 1.1 gives 38.
        return LerpUnclamped(start.fov, end.fov, FOVModification.Evaluate(phase));
    }

    // Position, point looked at and field of view have separate curves, so the camera can, for
    // example, turn ahead of its travel. A curve should give 0 at phase 0 and 1 at phase 1, or the
    // move won't meet the captured ends.
    Curve SourceModification = Curve::EaseInOut(0, 0, 1, 1);
    Curve TargetModification = Curve::EaseInOut(0, 0, 1, 1);
    Curve FOVModification = Curve::EaseInOut(0, 0, 1, 1);
};

ENGINE_TYPE(MovingTransitionModule, BaseTransitionModule);

/// Travels in a straight line.
class BasicTransitionModule : public MovingTransitionModule {
public:
    static void Describe(Type<BasicTransitionModule>& type) {
        type.Field("VectorUpModification", &BasicTransitionModule::VectorUpModification);
    }

private:
    CameraStep EvaluatePhase(float phase) const override {
        return {{LerpUnclamped(start.pose.source, end.pose.source, SourceModification.Evaluate(phase)),
                 LerpUnclamped(start.pose.target, end.pose.target, TargetModification.Evaluate(phase)),
                 LerpUnclamped(start.pose.up, end.pose.up, VectorUpModification.Evaluate(phase))},
                FieldOfViewAt(phase)};
    }

    Curve VectorUpModification = Curve::EaseInOut(0, 0, 1, 1);
};

ENGINE_TYPE(BasicTransitionModule, MovingTransitionModule);

/// Travels along two splines of the scene, whose ends it moves onto the two poses.
class CurvedTransitionModule : public MovingTransitionModule {
public:
    static void Describe(Type<CurvedTransitionModule>& type) {
        type.Field("SourceCurveID", &CurvedTransitionModule::SourceCurveID)
            .Field("TargetCurveID", &CurvedTransitionModule::TargetCurveID)
            .Field("SourceInvertedUsage", &CurvedTransitionModule::SourceInvertedUsage)
            .Field("TargetInvertedUsage", &CurvedTransitionModule::TargetInvertedUsage);
    }

private:
    static void PinEnds(Spline& spline, Vec3 from, Vec3 to, bool inverted) {
        // Has to agree with Along. An inverted spline gets its first point at the destination, and
        // Along reads it at 1 - ratio, so ratio 0 reads position 1, which is the start, and 0.25
        // reads 0.75. The scene's own spline is changed and is not put back here.
        spline.SetEnds(inverted ? to : from, inverted ? from : to);
    }

    /// Without its spline, a point travels in a straight line.
    static Vec3 Along(Ref<Spline> spline, Vec3 from, Vec3 to, float ratio, bool inverted) {
        return spline ? spline->PositionAtRatio(inverted ? 1 - ratio : ratio) : Lerp(from, to, ratio);
    }

    void PreparePath() override {
        // Looked up anew on each start and then kept for EvaluatePhase. An empty reference is
        // allowed: that point then takes the straight line, independently of the other one.
        sourceMath = ComponentOf<Spline>(SourceCurveID);
        targetMath = ComponentOf<Spline>(TargetCurveID);
        if (sourceMath) PinEnds(*sourceMath, start.pose.source, end.pose.source, SourceInvertedUsage);
        if (targetMath) PinEnds(*targetMath, start.pose.target, end.pose.target, TargetInvertedUsage);
    }

    CameraStep EvaluatePhase(float phase) const override {
        const CameraPose &from = start.pose, &to = end.pose;
        // Gives no up vector, so the pose keeps its default one unless UseDefaultVectorUp replaces
        // it.
        return {{Along(sourceMath, from.source, to.source, SourceModification.Evaluate(phase), SourceInvertedUsage),
                 Along(targetMath, from.target, to.target, TargetModification.Evaluate(phase), TargetInvertedUsage)},
                FieldOfViewAt(phase)};
    }

    Ref<ObjectID> SourceCurveID;
    Ref<ObjectID> TargetCurveID;
    bool SourceInvertedUsage = false;  ///< Runs from the spline's last point to its first.
    bool TargetInvertedUsage = false;

    Ref<Spline> sourceMath;
    Ref<Spline> targetMath;
};

ENGINE_TYPE(CurvedTransitionModule, MovingTransitionModule);

/// A cut. Given a duration, it holds the camera still for that long instead.
class EmptyTransitionModule : public BaseTransitionModule {
public:
    // With duration 0, the first update that does not go back in time takes the phase straight to
    // 1.
    EmptyTransitionModule() : BaseTransitionModule(0) {}

private:
    // Returns the start pose even at phase 1, so the end pose never comes from this module.
    CameraStep EvaluatePhase(float) const override { return {start.pose}; }
};

ENGINE_TYPE(EmptyTransitionModule, BaseTransitionModule);

}  // namespace KVT::Zelph::Core::Cameras
