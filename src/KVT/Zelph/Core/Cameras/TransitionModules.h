#pragma once

#include <memory>

#include "KVT/Zelph/Core/Cameras/BaseCameraModule.h"

namespace Engine {
class AudioClip;
}
namespace KVT::Zelph::Core::Graphs::Stage {
class StageNode;
}

namespace KVT::Zelph::Core::Cameras {

class BaseTransitionConditionModule : public Engine::Asset {};

/// Decides whether an edge between two stages applies, by the direction of the move and by where the player looks.
class BasicTransitionConditionModule : public BaseTransitionConditionModule {
public:
    /// Moves in both directions, forward ones only, or backward ones only.
    enum class InputConditionType { Any, DoubleClickOrDoubleTap, RightClickOrPinch };

    static void Describe(Engine::Type<BasicTransitionConditionModule>& type);

    virtual bool Eval(Engine::Vec2 inVals, bool movingBackWards) const;

private:
    Engine::Curve UpperCondition = Engine::Curve::Linear(0, 1, 1, 1);  ///< The highest y, by x.
    Engine::Curve LowerCondition = Engine::Curve::Linear(0, 0, 1, 0);  ///< The lowest y, by x.
    InputConditionType InputCondition = InputConditionType::Any;
};

/// Maps the camera values of the stage being left to those with which the next is entered.
class BaseTransformationModule : public Engine::Asset {
public:
    virtual Engine::Vec2 TransformValues(Engine::Vec2 values) const = 0;
};

/// Always the same values.
class BasicTransformationModule : public BaseTransformationModule {
public:
    static void Describe(Engine::Type<BasicTransformationModule>& type);

    Engine::Vec2 TransformValues(Engine::Vec2) const override { return {HorizontalValue, VerticalValue}; }
    void SetInternalValues(Engine::Vec2 values);

private:
    float HorizontalValue = 0.5f;
    float VerticalValue = 0.5f;
};

/// A phase from 0 to 1 moved on by a time, which may be negative. Without a duration it goes straight to an end.
float AdvancedPhase(float phase, float deltaTime, float duration);

/// Carries the camera from one stage's pose to another's.
class BaseTransitionModule : public Engine::Asset {
public:
    enum class TraversingSoundType { Default, None, Custom, MoveForwardOnly };

    static constexpr char ZOOM_IN_SOUND[] = "ui_zoom_in_S";
    static constexpr char ZOOM_OUT_SOUND[] = "ui_zoom_out_S";

    static void Describe(Engine::Type<BaseTransitionModule>& type);

    /// Seconds; with 0 the stage changes at once.
    float GetTransitionDuration() const { return TransitionDuration; }

    /// Captures the two poses and starts from phase 0.
    void InitTransition(const BaseCameraModule& startingStageModule, const BaseCameraModule& endingStageModule,
                        const Graphs::Stage::StageNode& startStageNode, const Graphs::Stage::StageNode& endStageNode);
    /// A negative time retraces the path.
    CameraStep UpdateTransition(float timeDeltaTime);

    float TransitionPhase01() const { return transitionPhase01; }
    TraversingSoundType TraversingSound() const { return traversingSound; }

protected:
    explicit BaseTransitionModule(float defaultDuration) : TransitionDuration(defaultDuration) {}

    /// Called once both ends have been captured.
    virtual void PreparePath() {}
    virtual CameraStep EvaluatePhase(float phase) const = 0;

    CameraStep start;
    CameraStep end;

private:
    bool HasCustomSound() const { return traversingSound == TraversingSoundType::Custom && TransitionAudioClip; }
    void UpdateCustomSound() const;

    float TransitionDuration;
    bool UseDefaultVectorUp = true;  ///< Keeps the camera upright on the way.
    TraversingSoundType traversingSound = TraversingSoundType::Default;
    Engine::Curve TransitionSoundCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};  ///< The custom sound's volume by phase.
    std::shared_ptr<Engine::AudioClip> TransitionAudioClip;
    float TransitionVolumeMod = 1;

    float transitionPhase01 = 0;
};

}  // namespace KVT::Zelph::Core::Cameras
