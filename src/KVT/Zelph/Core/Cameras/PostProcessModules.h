#pragma once

#include <memory>

#include "Engine/Math/Color.h"
#include "KVT/Zelph/Core/Cameras/TheZelphPostEffect.h"
#include "KVT/Zelph/Core/ObjectID.h"

namespace KVT::Zelph::Core::Cameras {

/// The values of the screen effects that can be blended. A strength of 0 switches its effect off.
struct PostProcessValues {
    float DOFSpread = 0;    ///< 0 to 20.
    float DOFStrength = 0;  ///< 0 to 1.
    float BLOOMStrength = 0;
    float CCStrength = 0;   ///< 0 to 1.
    float FOGStrength = 0;  ///< 0 to 1.
    float FOGMinDistance = 5;
    float FOGMaxDistance = 10;
    Engine::Color FOGColor = Engine::Color::White;
};

/// The look of a stage.
class StagePostProcessModule : public Engine::Asset, public PostProcessValues {
public:
    static void Describe(Engine::Type<StagePostProcessModule>& type);

    TheZelphPostEffect::DOFType DOFType = TheZelphPostEffect::DOFType::BlurFar;
    Engine::Ref<ObjectID> DOFFocalPoint;
    std::shared_ptr<Engine::Texture> CCLookUpTexture;  ///< Without one, the previous stage's stays.
};

/// Carries the screen effects from what is on the screen to the look of the stage being entered.
class BaseTransitionPostProcessModule : public Engine::Asset {
public:
    struct Step {
        PostProcessValues values;
        Engine::Vec3 focalPoint;
    };

    /// Seconds; with 0 the blend lasts as long as the camera's travel.
    virtual float GetTransitionDurationOVERRIDE() const = 0;

    virtual void InitTransition(float dur, const StagePostProcessModule& startingStageModule,
                                const StagePostProcessModule& endingStageModule);
    /// A negative time blends back.
    Step UpdateTransition(float timeDeltaTime);

    float TransitionPhase01() const { return transitionPhase01; }

private:
    virtual Step EvaluatePhase(float phase) const = 0;

    float transitionPhase01 = 0;
    float transitionDuration = 0;
};

}  // namespace KVT::Zelph::Core::Cameras
