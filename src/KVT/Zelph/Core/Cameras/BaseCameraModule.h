#pragma once

#include "Engine/Core/Flags.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Curve.h"

namespace KVT::Zelph::Core::Cameras {

/// Where the camera stands, what it looks at and which way is up, in world space.
struct CameraPose {
    Engine::Vec3 source;
    Engine::Vec3 target;
    Engine::Vec3 up = Engine::Vec3::Up;
};

/// What a module or a transition asks of the camera for one frame.
struct CameraStep {
    CameraPose pose;
    float fov = -1;  ///< Degrees; 0 or less leaves the field of view as it is.
};

/// The ends of a module's values: x at 0 and at 1, y at 0 and at 1.
enum class CameraBounceType { Left = 1, Right = 2, Up = 4, Down = 8 };
ENGINE_FLAGS(CameraBounceType);

/// How the player can look around at a stage: two values, normally in [0, 1], and the pose that they stand for.
/// Stages that share a module share its values.
class BaseCameraModule : public Engine::Asset {
public:
    static void Describe(Engine::Type<BaseCameraModule>& type);

    Engine::Vec2 InternalModuleValues() const { return internalModuleValues; }
    /// Each kind clamps or wraps in its own way.
    virtual void SetInternalModuleValues(Engine::Vec2 values) { internalModuleValues = values; }

    /// Finds the module's scene objects. Called once, by its stage control.
    virtual void InitInGameCameraModule() = 0;
    /// Called each time this becomes the camera's module.
    virtual void InitWhenEntered() {}

    virtual CameraPose GetCameraPositionsBasedOnCurrentValues() const = 0;
    /// This frame's step from the current pose. Unless overridden, it goes straight to the destination.
    virtual CameraStep ExecuteNextStep(float deltaTime, const CameraPose& current, const CameraPose& destination);

    /// Looks around. A drag over the screen's height comes to 50 times ResolutionNormalizator.
    virtual void DeltaMovement(Engine::Vec2 delta) = 0;

    /// For authoring: the values whose pose comes nearest to the two objects.
    virtual Engine::Vec2 InversCalc(const Engine::SceneObject& source, const Engine::SceneObject& target) const;

    bool IsBounce(CameraBounceType b) const { return (PossibleBounces & b) == b; }

    float ResolutionNormalizator = 1;
    float InStageZoomModifikatorPositiveX = 0.4f;  ///< The share of the way to the target that a full zoom covers.
    float InStageZoomModifikatorNegative = 0;      ///< The same for zooming out.
    Engine::Curve HorizontalZoomInModCurve = Engine::Curve::Linear(0, 1, 1, 1);  ///< Weakens the zoom by x.
    Engine::Curve VerticalZoomInModCurve = Engine::Curve::Linear(0, 1, 1, 1);    ///< Weakens the zoom by y.
    Engine::Curve InertiaCalcCurve{{{0, 0.5f, 0, 1}, {1, 1, 0, 0}}};  ///< The drift's length by its first speed.
    float InertiaCurve_X_MagClamp = 7.5f;                             ///< The fastest drift, in drag units a frame.
    float InertiaCurve_Y_FinTime = 1;                                 ///< The longest drift, in seconds.
    Engine::Curve InertiaMagOverTime{{{0, 1, 0, -8}, {0.2f, 0.3f, -1.3f, -1.3f}, {1, 0, 0, 0}}};
    CameraBounceType PossibleBounces = CameraBounceType::Left | CameraBounceType::Right;
    float BounceDampModifikator = 0.06f;  ///< The share of the drift that survives a bounce.

protected:
    /// Clamps both to [0, 1], or wraps x when looped.
    static Engine::Vec2 Confined(Engine::Vec2 values, bool looped);
    /// Adds each axis of the delta as a share of its range. An axis without a range stays.
    void MoveWithin(Engine::Vec2 delta, Engine::Vec2 range);

    Engine::Vec2 internalModuleValues{0.5f, 0.5f};
};

}  // namespace KVT::Zelph::Core::Cameras
