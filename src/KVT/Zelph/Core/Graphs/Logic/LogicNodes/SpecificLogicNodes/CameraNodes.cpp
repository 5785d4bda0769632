/*
 * Defines the logic-graph nodes that concern the camera. The effect nodes share CameraEffectNode:
 * on start it looks up the CameraManager and hands it to the kind's own StartEffect, which passes
 * the node's settings on in one call. The module nodes go through CurrentModule instead, and wait
 * for, compare, animate or overwrite the pair of values of the current stage's camera module, or
 * set the look limits of a point module. Both groups look their target up at the moment of use and
 * leave the camera alone when it is missing.
 */
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Cameras/SimplePointCameraModule.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

using Managers::CameraManager;

/// That of the stage which the player is at or is moving to; empty without one.
Ref<Cameras::BaseCameraModule> CurrentModule() {
    // The manager, the stage control and the stage itself may each be missing, and any gap gives
    // an empty reference, so callers have to test the result before they use it.
    const auto stages = Managers::StageManager::Instance(true);
    const auto stage = stages ? stages->GetCurrentStageControl() : nullptr;
    return stage && stage->ControledStage ? stage->ControledStage->StageCameraModule : nullptr;
}

}  // namespace

/// Starts a screen effect, which runs for its own `duration` however long the node lasts.
class CameraEffectNode : public BaseLogicNode {
private:
    // Gets a manager that is known to exist, so the kinds need no null test. It is const: a kind
    // only reads its settings here and keeps no state of the run.
    virtual void StartEffect(CameraManager& camera) const = 0;

    // Without a camera manager the effect is skipped without a word, and the node still fires S1,
    // so the graph never stalls on it.
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        if (const auto camera = CameraManager::Instance()) StartEffect(*camera);
    }
    NodeSlotEnum NodeExecutionFinish() override { return S1; }
};

class CameraBLOOM : public NodeKind<CameraBLOOM, CameraEffectNode> {
public:
    // AtLeast limits the field named just before it, here `duration`. Keep the two together when
    // fields are added or moved.
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraBLOOM", Categories::Camera})
            .About("Changes the bloom over `duration`, without waiting.")
            .Field("duration", &Self::duration)
            .AtLeast(0)
            .Field("bloomStrength", &Self::bloomStrength)
            .Field("phaseCurve", &Self::phaseCurve);
    }

private:
    // The duration goes last here, while the fog call takes it first and the fading call second.
    // Two of the arguments are plain floats, so the compiler would not notice if strength and
    // duration were swapped.
    void StartEffect(CameraManager& camera) const override {
        camera.StartCameraBloom(bloomStrength, phaseCurve, duration);
    }

    float duration = 1;
    float bloomStrength = 0;
    Curve phaseCurve = LinearCurve();
};
ENGINE_TYPE(CameraBLOOM, BaseLogicNode);

// Besides the two amounts it carries a blur type, and `changeTypeOnStart` travels with it to the
// manager, which receives both in the same call as the amounts.
class CameraDOF : public NodeKind<CameraDOF, CameraEffectNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraDOF", Categories::Camera})
            .About("Changes the depth of field over `duration`, without waiting.")
            .Field("duration", &Self::duration)
            .AtLeast(0)
            .Field("dofSpread", &Self::dofSpread)
            .Field("dofStrength", &Self::dofStrength)
            .Field("dofType", &Self::dofType)
            .Field("changeTypeOnStart", &Self::changeTypeOnStart)
            .Field("phaseCurve", &Self::phaseCurve);
    }

private:
    // Spread comes before strength. Both are floats, as is the duration at the end, so a wrong
    // order would compile and only show on screen.
    void StartEffect(CameraManager& camera) const override {
        camera.StartCameraDOF(dofSpread, dofStrength, dofType, changeTypeOnStart, phaseCurve, duration);
    }

    float duration = 1;
    float dofSpread = 0;
    float dofStrength = 0;
    CameraManager::DOFType dofType = CameraManager::DOFType::BlurFar;
    bool changeTypeOnStart = true;
    Curve phaseCurve = LinearCurve();
};
ENGINE_TYPE(CameraDOF, BaseLogicNode);

class CameraFading : public NodeKind<CameraFading, CameraEffectNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraFading", Categories::Camera})
            .About("Fades the screen to a colour over `duration`, without waiting.")
            .Field("duration", &Self::duration)
            .AtLeast(0)
            .Field("sort", &Self::sort)
            .Field("fadeEndColor", &Self::fadeEndColor)
            .Field("phaseCurve", &Self::phaseCurve)
            .Field("scaleTime", &Self::scaleTime);
    }

private:
    // Sort and scaleTime come last, after the curve. An int and a bool convert into each other
    // silently, so these two must keep their order.
    void StartEffect(CameraManager& camera) const override {
        camera.StartCameraFading(fadeEndColor, duration, phaseCurve, sort, scaleTime);
    }

    float duration = 1;
    int sort = 10;
    Color fadeEndColor = Color::Black;
    Curve phaseCurve = LinearCurve();
    bool scaleTime = false;  ///< Goes on while the game is paused.
};
ENGINE_TYPE(CameraFading, BaseLogicNode);

class CameraFieldOfView : public NodeKind<CameraFieldOfView, CameraEffectNode> {
public:
    // The limit belongs to `duration`, which is the third field here and not the first as in the
    // other effects; `fieldOfView` itself has no lower bound.
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraFieldOfView", Categories::Camera})
            .About("Changes the field of view over `duration`, without waiting.")
            .Field("fieldOfView", &Self::fieldOfView)
            .Field("phaseCurve", &Self::phaseCurve)
            .Field("duration", &Self::duration)
            .AtLeast(0)
            .Field("AtEndSetFinalVal", &Self::AtEndSetFinalVal);
    }

private:
    // The target angle and the duration are neighbouring floats: the defaults send 45 and then 1,
    // and swapped they would ask for an angle of 1 over 45.
    void StartEffect(CameraManager& camera) const override {
        camera.StartCameraFOV(fieldOfView, duration, phaseCurve, AtEndSetFinalVal);
    }

    float fieldOfView = 45;
    Curve phaseCurve = LinearCurve();
    float duration = 1;
    bool AtEndSetFinalVal = true;
};
ENGINE_TYPE(CameraFieldOfView, BaseLogicNode);

// Strength, near distance, far distance and colour each have a target and a curve of their own,
// but all four share the one `duration`. There is no switch to leave one out, so a field left at
// its default is sent as a target too.
class CameraFOG : public NodeKind<CameraFOG, CameraEffectNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraFOG", Categories::Camera})
            .About("Changes the fog over `duration`, without waiting.")
            .Field("duration", &Self::duration)
            .AtLeast(0)
            .Field("fogStrength", &Self::fogStrength)
            .Field("fogStrengthCurve", &Self::fogStrengthCurve)
            .Field("fogMinDist", &Self::fogMinDist)
            .Field("fogMinDistCurve", &Self::fogMinDistCurve)
            .Field("fogMaxDist", &Self::fogMaxDist)
            .Field("fogMaxDistCurve", &Self::fogMaxDistCurve)
            .Field("fogColor", &Self::fogColor)
            .Field("fogColorCurve", &Self::fogColorCurve);
    }

private:
    // Each target is followed directly by its curve. The pairs for strength, near and far distance
    // have the same types, so their order is the only thing that tells them apart.
    void StartEffect(CameraManager& camera) const override {
        camera.StartCameraFog(duration, fogStrength, fogStrengthCurve, fogMinDist, fogMinDistCurve, fogMaxDist,
                              fogMaxDistCurve, fogColor, fogColorCurve);
    }

    float duration = 1;
    float fogStrength = 0;
    Curve fogStrengthCurve = LinearCurve();
    float fogMinDist = 0;
    Curve fogMinDistCurve = LinearCurve();
    float fogMaxDist = 0;
    Curve fogMaxDistCurve = LinearCurve();
    Color fogColor = Color::Clear;
    Curve fogColorCurve = LinearCurve();
};
ENGINE_TYPE(CameraFOG, BaseLogicNode);

class CameraTimeJumpEffect : public NodeKind<CameraTimeJumpEffect, CameraEffectNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraTimeJumpEffect", Categories::Camera})
            .About("Dissolves the picture into the other time's over `duration`, without waiting.")
            .Field("duration", &Self::duration)
            .AtLeast(0)
            .Field("edgeGrad", &Self::edgeGrad)
            .Field("edgeSize", &Self::edgeSize)
            .Field("dissolveProgress", &Self::dissolveProgress);
    }

private:
    // `dissolveProgress` and `edgeSize` are both curves and stand at opposite ends of the call;
    // exchanged, they would still compile.
    void StartEffect(CameraManager& camera) const override {
        camera.StartTimeJumpEffect(dissolveProgress, duration, edgeGrad, edgeSize);
    }

    float duration = 5;
    Gradient edgeGrad;
    // Flat by default: the value is 0.1 at both ends, so the edge keeps one size for the whole
    // effect unless content gives another curve.
    Curve edgeSize = Curve::Linear(0, 0.1f, 1, 0.1f);
    Curve dissolveProgress = LinearCurve();
};
ENGINE_TYPE(CameraTimeJumpEffect, BaseLogicNode);

class CameraBump : public NodeKind<CameraBump> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraBump STANDALONE PLATFORM", Categories::Camera})
            .About("Carries the settings of a bump, but only passes the signal on.")
            .Field("moveBackDuration", &Self::moveBackDuration)
            .Field("moveForwardDuration", &Self::moveForwardDuration)
            .Field("distance", &Self::distance)
            .Field("moveBackCurve", &Self::moveBackCurve)
            .Field("moveForwardCurve", &Self::moveForwardCurve);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override { return S1; }

    float moveBackDuration = 0.1f;
    float moveForwardDuration = 0.15f;
    float distance = 0.2f;
    Curve moveBackCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve moveForwardCurve = Curve::EaseInOut(0, 1, 1, 0);
};
ENGINE_TYPE(CameraBump, BaseLogicNode);

// The wait has no fixed length. Each update tests the watched value, and the node's duration is
// switched according to the result, so the graph needs no separate event to go on.
class CameraChangeAngleWaiting : public NodeKind<CameraChangeAngleWaiting> {
public:
    enum class CameraAngleTypeEnum { Horizontal, Vertical };

    // Expresses the condition as a length: 99999 while the value is outside the range, which keeps
    // the node running, and 0 as soon as an update has found it inside.
    float NodeDuration() const override { return BreakDurationCondition ? 0 : 99999; }

    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraChangeAngleWaiting", Categories::Camera})
            .About("Waits until one of the camera module's values lies in a range.")
            .Field("angleType", &Self::angleType)
            .Field("phaseAngleMin", &Self::phaseAngleMin)
            .Field("phaseAngleMax", &Self::phaseAngleMax);
    }

private:
    void NodeExecutionUpdate(float) override {
        const auto module = CurrentModule();
        // A missing module counts as met. Otherwise a stage without a camera module would hold the
        // signal back for the whole 99999.
        BreakDurationCondition = !module || IsInRange(module->InternalModuleValues());
    }
    NodeSlotEnum NodeExecutionFinish() override { return S1; }

    // Both ends belong to the range: with 0.2 and 0.4, a value of 0.4 passes and 0.41 does not.
    // The defaults of 0 and 0 accept exactly 0, and a minimum above the maximum accepts nothing.
    bool IsInRange(Vec2 values) const {
        const float watched = angleType == CameraAngleTypeEnum::Horizontal ? values.x : values.y;
        return phaseAngleMin <= watched && watched <= phaseAngleMax;
    }

    CameraAngleTypeEnum angleType = CameraAngleTypeEnum::Horizontal;
    float phaseAngleMin = 0;
    float phaseAngleMax = 0;

    bool BreakDurationCondition = false;
};
ENGINE_TYPE(CameraChangeAngleWaiting, BaseLogicNode);

// Takes the module's values at the start, eases from them to the final ones on every update, and
// can write the final ones once more at the end. All writing goes through Write, which decides per
// axis what is really changed.
class CameraModuleAnimateInternalValues : public NodeKind<CameraModuleAnimateInternalValues> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraModuleAnimateInternalValues", Categories::Camera})
            .About("Turns the view to new module values over its `nodeDuration`.")
            .Field("stageLooped", &Self::stageLooped)
            .Field("useX", &Self::useX)
            .Field("finalInternalValX", &Self::finalInternalValX)
            .Field("animCurveX", &Self::animCurveX)
            .Field("useY", &Self::useY)
            .Field("finalInternalValY", &Self::finalInternalValY)
            .Field("animCurveY", &Self::animCurveY)
            .Field("atEndSetFinalValues", &Self::atEndSetFinalValues);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        // Read once, so that the easing runs between two fixed ends. Reading the live values on
        // every update would ease from a point that this node itself keeps moving.
        if (const auto module = CurrentModule()) start = module->InternalModuleValues();
    }

    void NodeExecutionUpdate(float deltaTime) override {
        // One phase serves both axes, and each axis then bends it with its own curve, so x and y
        // may move differently but share the same run.
        const float phase = clock.Advance(deltaTime, NodeDuration());
        const float easedX = animCurveX.Evaluate(phase);
        // LerpAngle works in degrees, hence the factor 360 and the division after it. From 0.9 to
        // 0.1 means from 324 to 36 degrees, and the short way is 72 forward, across the full turn.
        const float x = stageLooped ? LerpAngle(start.x * 360, finalInternalValX * 360, easedX) / 360
                                    : Lerp(start.x, finalInternalValX, easedX);
        // Brings x back after it has passed a full turn. In the case of 0.9 to 0.1, an eased share
        // of 0.75 gives 378 degrees, thus 1.05, and 0.05 is written. Exactly 1 is left as it is.
        Write({x > 1 ? x - 1 : x, Lerp(start.y, finalInternalValY, animCurveY.Evaluate(phase))});
    }

    NodeSlotEnum NodeExecutionFinish() override {
        // A curve need not end at 1, and the last update need not fall on the end, so this write
        // makes the result exact. With the flag off, the view stays where the last update left it.
        if (atEndSetFinalValues) Write({finalInternalValX, finalInternalValY});
        return S1;
    }

    /// An axis that is not used stays the player's.
    void Write(Vec2 values) const {
        const auto module = CurrentModule();
        if (!module) return;
        // The module takes both values at once, so an unused axis is written back just as it was
        // read. With only useX set, values of (0.4, 0.7) over live ones of (0.1, 0.2) give (0.4,
        // 0.2).
        const Vec2 live = module->InternalModuleValues();
        module->SetInternalModuleValues({useX ? values.x : live.x, useY ? values.y : live.y});
    }

    bool stageLooped = true;  ///< Takes x for a share of a full turn, and goes the short way round.
    bool useX = false;
    float finalInternalValX = 0;
    Curve animCurveX = Curve::EaseInOut(0, 0, 1, 1);
    bool useY = false;
    float finalInternalValY = 0;
    Curve animCurveY = Curve::EaseInOut(0, 0, 1, 1);
    bool atEndSetFinalValues = true;

    // State of the run, not settings: Describe does not list `clock` and `start`, so content
    // cannot set them.
    RunClock clock;
    Vec2 start;
};
ENGINE_TYPE(CameraModuleAnimateInternalValues, BaseLogicNode);

class CameraModuleCompareInternalValues : public NodeKind<CameraModuleCompareInternalValues> {
public:
    /// The last two are the other way round from CompareOperationEnum's.
    enum class ComparsionOperation { Less, LessOrEquals, Equals, Greater, GreaterOrEquals };
    enum class LogicOperation { Or, And };

    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraModuleCompareInternalValues", Categories::Camera})
            .Outputs(2)
            .About("Fires 1 when the camera module's values compare as given, else 2.")
            .Field("checkX", &Self::checkX)
            .Field("comparsionX", &Self::comparsionX)
            .Field("comparedX", &Self::comparedX)
            .Field("checkY", &Self::checkY)
            .Field("comparsionY", &Self::comparsionY)
            .Field("comparedY", &Self::comparedY)
            .Field("logicOperation", &Self::logicOperation);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto module = CurrentModule();
        // No module counts as a comparison that fails, so the signal leaves by output 2 and no
        // error is logged.
        return Branch(module && Holds(module->InternalModuleValues()));
    }

    // With one axis checked, that axis alone decides and `logicOperation` is ignored. With both,
    // it joins them. With neither, there is nothing to compare: an error is logged and the result
    // is false, thus output 2.
    bool Holds(Vec2 values) const {
        // Kept as lambdas so that an axis is compared only when its result is needed; an unchecked
        // axis with a bad operation therefore logs nothing.
        const auto x = [&] { return Compares(values.x, comparsionX, comparedX); };
        const auto y = [&] { return Compares(values.y, comparsionY, comparedY); };
        if (checkX != checkY) return checkX ? x() : y();
        if (checkX && logicOperation == LogicOperation::Or) return x() || y();
        if (checkX && logicOperation == LogicOperation::And) return x() && y();
        return Undefined();
    }

    static bool Compares(float value, ComparsionOperation operation, float reference) {
        switch (operation) {
        case ComparsionOperation::Less: return value < reference;
        case ComparsionOperation::LessOrEquals: return value <= reference;
        // Exact comparison of floats: a value that was reached by easing or by player input may
        // miss the reference by a tiny amount, and then this is false.
        case ComparsionOperation::Equals: return value == reference;
        case ComparsionOperation::Greater: return value > reference;
        case ComparsionOperation::GreaterOrEquals: return value >= reference;
        }
        // Reached only when the operation holds a number outside the enum, since every enumerator
        // returns above.
        return Undefined();
    }

    static bool Undefined() {
        General::Debugging::Logging::LogError("CameraModuleCompareInternalValues undefined functionality.");
        return false;
    }

    bool checkX = true;
    ComparsionOperation comparsionX = ComparsionOperation::Less;
    float comparedX = 0;
    bool checkY = false;
    ComparsionOperation comparsionY = ComparsionOperation::Less;
    float comparedY = 0;
    LogicOperation logicOperation = LogicOperation::Or;
};
ENGINE_TYPE(CameraModuleCompareInternalValues, BaseLogicNode);

class CameraModuleInternalValues : public NodeKind<CameraModuleInternalValues> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraModuleInternalValues", Categories::Camera})
            .About("Sets the camera module's two values.")
            .Field("newInternalValues", &Self::newInternalValues);
    }

private:
    // Replaces both axes in one step, with no easing and no way to keep one of them.
    // CameraModuleAnimateInternalValues is the node that can spare an axis.
    NodeSlotEnum NodeExecutionFinish() override {
        if (const auto module = CurrentModule()) module->SetInternalModuleValues(newInternalValues);
        return S1;
    }

    Vec2 newInternalValues;
};
ENGINE_TYPE(CameraModuleInternalValues, BaseLogicNode);

class CameraSimplePointModuleValues : public NodeKind<CameraSimplePointModuleValues> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CameraSimplePointModuleValues", Categories::Camera})
            .About("Sets how far the stage's point module lets the player look around.")
            .Field("positiveHorizontalAngle", &Self::positiveHorizontalAngle)
            .Field("negativeHorizontalAngle", &Self::negativeHorizontalAngle)
            .Field("positiveVerticalAngle", &Self::positiveVerticalAngle)
            .Field("negativeVerticalAngle", &Self::negativeVerticalAngle);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The cast gives an empty reference when the stage's module is of another kind, so on such
        // a stage nothing is set and the signal still goes on.
        if (const auto module = CurrentModule().As<Cameras::SimplePointCameraModule>()) {
            // All four limits are replaced together. An angle left at its default therefore sets
            // that side to 0 and does not keep the module's former limit.
            module->internalPositiveHorizontalAngle = positiveHorizontalAngle;
            module->internalNegativeHorizontalAngle = negativeHorizontalAngle;
            module->internalPositiveVerticalAngle = positiveVerticalAngle;
            module->internalNegativeVerticalAngle = negativeVerticalAngle;
        }
        return S1;
    }

    float positiveHorizontalAngle = 0;
    float negativeHorizontalAngle = 0;
    float positiveVerticalAngle = 0;
    float negativeVerticalAngle = 0;
};
ENGINE_TYPE(CameraSimplePointModuleValues, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
