/*
 * Blends the depth of field, bloom, grading and fog of one stage into those of the next.
 * InitTransition has to run first: it rewinds the phase, stores the duration and takes the values
 * now on the camera as the start and the entered stage's as the end. UpdateTransition then moves
 * the phase and passes it to EvaluatePhase, which mixes the two sets and places the focal point.
 * The mix goes back to the caller in a Step, while the look-up table and blur type are set on the
 * camera directly.
 */
#include "KVT/Zelph/Core/Cameras/PostProcessModules.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Texture.h"
#include "KVT/Zelph/Core/Cameras/TransitionModules.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {

void StagePostProcessModule::Describe(Type<StagePostProcessModule>& type) {
    type.Field("DOFType", &StagePostProcessModule::DOFType)
        .Field("DOFSpread", &StagePostProcessModule::DOFSpread)
        .Field("DOFStrength", &StagePostProcessModule::DOFStrength)
        .Field("DOFFocalPoint", &StagePostProcessModule::DOFFocalPoint)
        .Field("BLOOMStrength", &StagePostProcessModule::BLOOMStrength)
        .Field("CCStrength", &StagePostProcessModule::CCStrength)
        .Field("CCLookUpTexture", &StagePostProcessModule::CCLookUpTexture)
        .Field("FOGStrength", &StagePostProcessModule::FOGStrength)
        .Field("FOGMinDistance", &StagePostProcessModule::FOGMinDistance)
        .Field("FOGMaxDistance", &StagePostProcessModule::FOGMaxDistance)
        .Field("FOGColor", &StagePostProcessModule::FOGColor);
}

ENGINE_TYPE(StagePostProcessModule, Asset);
ENGINE_TYPE(BaseTransitionPostProcessModule, Asset);

// The stages are ignored here. An override still has to call this, or a module used again would
// carry on with the phase and duration of its last blend.
void BaseTransitionPostProcessModule::InitTransition(float dur, const StagePostProcessModule&,
                                                     const StagePostProcessModule&) {
    transitionPhase01 = 0;
    transitionDuration = dur;
}

// The phase is kept between calls, so the caller passes only the time since the last one. The
// result depends on the phase and not on the previous Step, so blending back retraces the same
// mix.
BaseTransitionPostProcessModule::Step BaseTransitionPostProcessModule::UpdateTransition(float timeDeltaTime) {
    transitionPhase01 = AdvancedPhase(transitionPhase01, timeDeltaTime, transitionDuration);
    return EvaluatePhase(transitionPhase01);
}

/// Blends each value along a curve of its own. The look-up table and the kind of blur switch at the start.
class BasicTransitionPostProcessModule : public BaseTransitionPostProcessModule {
public:
    static void Describe(Type<BasicTransitionPostProcessModule>& type) {
        type.Field("overridePPEDuration", &BasicTransitionPostProcessModule::overridePPEDuration)
            .Field("DOFStrength", &BasicTransitionPostProcessModule::DOFStrength)
            .Field("DOFSpread", &BasicTransitionPostProcessModule::DOFSpread)
            .Field("DOFFocalPointPosition", &BasicTransitionPostProcessModule::DOFFocalPointPosition)
            .Field("BLOOMStrength", &BasicTransitionPostProcessModule::BLOOMStrength)
            .Field("CCStrength", &BasicTransitionPostProcessModule::CCStrength)
            .Field("FOGStrength", &BasicTransitionPostProcessModule::FOGStrength)
            .Field("FOGMinDistance", &BasicTransitionPostProcessModule::FOGMinDistance)
            .Field("FOGMaxDistance", &BasicTransitionPostProcessModule::FOGMaxDistance)
            .Field("FOGColor", &BasicTransitionPostProcessModule::FOGColor);
    }

    float GetTransitionDurationOVERRIDE() const override { return overridePPEDuration; }

    void InitTransition(float dur, const StagePostProcessModule& startingStageModule,
                        const StagePostProcessModule& endingStageModule) override {
        BaseTransitionPostProcessModule::InitTransition(dur, startingStageModule, endingStageModule);
        Managers::CameraManager& camera = *Managers::CameraManager::Instance();
        // Taken from the camera and not from startingStageModule, so a blend that begins before
        // another has finished carries on from what is shown, without a jump.
        start = camera.CurrentPostProcessValues();
        // Copies only the PostProcessValues part of the stage.
        end = endingStageModule;
        startFocalPoint = ComponentOf<Transform>(startingStageModule.DOFFocalPoint);
        endFocalPoint = ComponentOf<Transform>(endingStageModule.DOFFocalPoint);
        // Neither of these can be mixed by a phase and neither is part of a Step, so they change
        // here at once.
        camera.SetCCLookUpTexture(endingStageModule.CCLookUpTexture);
        camera.SetDOFType(endingStageModule.DOFType);
    }

private:
    // The curve's output, not the phase, is the weight. With DOFStrength going from 0.2 to 0.8, a
    // straight curve gives 0.5 at phase 0.5, while a curve that has already reached 1 there gives
    // 0.8.
    Step EvaluatePhase(float phase) const override {
        PostProcessValues values{
            .DOFSpread = Lerp(start.DOFSpread, end.DOFSpread, DOFSpread.Evaluate(phase)),
            .DOFStrength = Lerp(start.DOFStrength, end.DOFStrength, DOFStrength.Evaluate(phase)),
            .BLOOMStrength = Lerp(start.BLOOMStrength, end.BLOOMStrength, BLOOMStrength.Evaluate(phase)),
            .CCStrength = Lerp(start.CCStrength, end.CCStrength, CCStrength.Evaluate(phase)),
            .FOGStrength = Lerp(start.FOGStrength, end.FOGStrength, FOGStrength.Evaluate(phase)),
            .FOGMinDistance = Lerp(start.FOGMinDistance, end.FOGMinDistance, FOGMinDistance.Evaluate(phase)),
            .FOGMaxDistance = Lerp(start.FOGMaxDistance, end.FOGMaxDistance, FOGMaxDistance.Evaluate(phase)),
            .FOGColor = Lerp(start.FOGColor, end.FOGColor, FOGColor.Evaluate(phase)),
        };
        // With no focal point at either end there is nothing to focus on, so the blur is off
        // whatever strength the stages ask for, and the zero vector is only a filler.
        if (!startFocalPoint && !endFocalPoint) {
            values.DOFStrength = 0;
            return {values, Vec3::Zero};
        }
        // A missing end borrows the other's object, so both ends coincide and the focus stays on
        // it. Positions are read at every step, so moving objects are followed.
        const Vec3 from = (startFocalPoint ? startFocalPoint : endFocalPoint)->Position();
        const Vec3 to = (endFocalPoint ? endFocalPoint : startFocalPoint)->Position();
        return {values, Lerp(from, to, DOFFocalPointPosition.Evaluate(phase))};
    }

    float overridePPEDuration = 0;
    // A curve that ends below 1 leaves its value short of the entered stage's.
    Curve DOFStrength = Curve::Linear(0, 0, 1, 1);
    Curve DOFSpread = Curve::Linear(0, 0, 1, 1);
    Curve DOFFocalPointPosition = Curve::Linear(0, 0, 1, 1);
    Curve BLOOMStrength = Curve::Linear(0, 0, 1, 1);
    Curve CCStrength = Curve::Linear(0, 0, 1, 1);
    Curve FOGStrength = Curve::Linear(0, 0, 1, 1);
    Curve FOGMinDistance = Curve::Linear(0, 0, 1, 1);
    Curve FOGMaxDistance = Curve::Linear(0, 0, 1, 1);
    Curve FOGColor = Curve::Linear(0, 0, 1, 1);

    PostProcessValues start;
    PostProcessValues end;
    Ref<Transform> startFocalPoint;
    Ref<Transform> endFocalPoint;
};

ENGINE_TYPE(BasicTransitionPostProcessModule, BaseTransitionPostProcessModule);

}  // namespace KVT::Zelph::Core::Cameras
