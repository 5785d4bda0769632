#pragma once

#include <vector>

#include "KVT/Zelph/Core/Cameras/BaseCameraModule.h"
#include "KVT/Zelph/Core/ObjectID.h"

namespace KVT::Zelph::Core::Cameras {

/// Looks out from one point of the scene, or orbits it: x is the yaw and y the pitch, at one degree a drag unit.
class SimplePointCameraModule : public BaseCameraModule {
public:
    enum class PointCameraModulType { FromSource, ToTarget };
    /// Whether the angles turn about the world's axes or the point's own.
    enum class PointCameraModulOrientation { World, Local };
    enum class AspectRatioType { AR_4x3 = 1, AR_16x9, AR_39x18 };

    /// The distance from source to target on screens of about one shape.
    struct ARAndDist {
        static void Describe(Engine::Type<ARAndDist>& type);
        /// Width over height.
        static float Helper(AspectRatioType t);

        AspectRatioType AspectRatio = AspectRatioType::AR_4x3;
        float Distance = 1;
    };

    static void Describe(Engine::Type<SimplePointCameraModule>& type);
    void Check(Engine::Checker& checker) const override;

    void SetInternalModuleValues(Engine::Vec2 values) override;
    void InitInGameCameraModule() override;
    CameraPose GetCameraPositionsBasedOnCurrentValues() const override { return PoseAt(internalModuleValues); }
    CameraStep ExecuteNextStep(float deltaTime, const CameraPose& current, const CameraPose& destination) override;
    void DeltaMovement(Engine::Vec2 delta) override;
    Engine::Vec2 InversCalc(const Engine::SceneObject& source, const Engine::SceneObject& target) const override;

    Engine::Ref<Engine::Transform> SimplePointProp() const { return SimplePointTransform; }
    bool LoopedHorizontaly() const;

    /// The limits in force. The setters keep yaws within 180 degrees and pitches within 89, on their side of 0.
    float PositiveHorizontalAngle() const { return internalPositiveHorizontalAngle; }
    float NegativeHorizontalAngle() const { return internalNegativeHorizontalAngle; }
    float PositiveVerticalAngle() const { return internalPositiveVerticalAngle; }
    float NegativeVerticalAngle() const { return internalNegativeVerticalAngle; }
    void SetPositiveHorizontalAngle(float angle) { internalPositiveHorizontalAngle = Engine::Clamp(angle, 0, 180); }
    void SetNegativeHorizontalAngle(float angle) { internalNegativeHorizontalAngle = Engine::Clamp(angle, -180, 0); }
    void SetPositiveVerticalAngle(float angle) { internalPositiveVerticalAngle = Engine::Clamp(angle, 0, 89); }
    void SetNegativeVerticalAngle(float angle) { internalNegativeVerticalAngle = Engine::Clamp(angle, -89, 0); }

    /// The designer's limits, which come into force when the module is initialised.
    float PositiveHorizontalAssetValueAngle() const { return positiveHorizontalAngle; }
    float NegativeHorizontalAssetValueAngle() const { return negativeHorizontalAngle; }
    float PositiveVerticalAssetValueAngle() const { return positiveVerticalAngle; }
    float NegativeVerticalAssetValueAngle() const { return negativeVerticalAngle; }
    void SetPositiveHorizontalAssetValueAngle(float angle) { positiveHorizontalAngle = Engine::Clamp(angle, 0, 180); }
    void SetNegativeHorizontalAssetValueAngle(float angle) { negativeHorizontalAngle = Engine::Clamp(angle, -180, 0); }
    void SetPositiveVerticalAssetValueAngle(float angle) { positiveVerticalAngle = Engine::Clamp(angle, 0, 89); }
    void SetNegativeVerticalAssetValueAngle(float angle) { negativeVerticalAngle = Engine::Clamp(angle, -89, 0); }

    /// The limits in force, unchecked.
    float internalPositiveHorizontalAngle = 10;
    float internalNegativeHorizontalAngle = -10;
    float internalPositiveVerticalAngle = 10;
    float internalNegativeVerticalAngle = -10;

private:
    CameraPose PoseAt(Engine::Vec2 values) const;
    Engine::Quat RotationAt(Engine::Vec2 values) const;
    bool Orbits() const { return CameraType == PointCameraModulType::ToTarget; }

    PointCameraModulType CameraType = PointCameraModulType::FromSource;
    PointCameraModulOrientation CameraOrientation = PointCameraModulOrientation::Local;
    std::vector<ARAndDist> ARCamDistances;  ///< Without any, the distance is 1.
    float positiveHorizontalAngle = 10;
    float negativeHorizontalAngle = -10;
    float positiveVerticalAngle = 10;
    float negativeVerticalAngle = -10;
    float NearingTargetSpeed = 1;  ///< Metres a second at which an orbit follows its point.
    float NearingSourceSpeed = 1;  ///< The same for a view from the point.
    Engine::Ref<ObjectID> SimplePointID;

    size_t cachedARIndex = 0;
    Engine::Ref<Engine::Transform> SimplePointTransform;
};

}  // namespace KVT::Zelph::Core::Cameras
