/*
 * Turns a module's two values into a camera pose with the help of splines. One kind moves source
 * and target along a spline each and swings the view with the other value; the other kind slides
 * the target along one spline and stands beside it. In both, a drag changes the values through
 * MoveWithin, and the pose is worked out from them only when it is asked for. The splines are
 * found by InitInGameCameraModule, which has to run before the first pose.
 */
#include "Engine/Content/Type.h"
#include "Engine/Splines/Spline.h"
#include "KVT/Zelph/Core/Cameras/BaseCameraModule.h"
#include "KVT/Zelph/Core/Cameras/ModuleLookUp.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {

/// What the modules have in common that carry the camera's target along a spline.
class CurveCameraModule : public BaseCameraModule {
public:
    static void Describe(Type<CurveCameraModule>& type) {
        type.Field("TargetMod", &CurveCameraModule::TargetMod)
            .Field("HorizontalRange", &CurveCameraModule::HorizontalRange)
            .Field("VerticalRange", &CurveCameraModule::VerticalRange)
            .Field("TargetCurveID", &CurveCameraModule::TargetCurveID)
            .Field("LoopedHorizontaly", &CurveCameraModule::LoopedHorizontaly)
            .Field("VectorUp", &CurveCameraModule::VectorUp);
    }

    // Both drags and direct writes pass through here, so y stays in [0, 1] and x either stops at
    // the ends or comes round again.
    void SetInternalModuleValues(Vec2 values) override { internalModuleValues = Confined(values, LoopedHorizontaly); }

protected:
    Curve TargetMod = Curve::Linear(0, 0, 1, 1);  ///< From the moving value to the share of the spline's length.
    float HorizontalRange = 50;                   ///< Drag units that take x from 0 to 1.
    float VerticalRange = 50;                     ///< Drag units that take y from 0 to 1.
    Ref<ObjectID> TargetCurveID;
    bool LoopedHorizontaly = false;
    Vec3 VectorUp = Vec3::Up;

    // Set by the derived class in InitInGameCameraModule and used without a null check when a pose
    // is computed.
    Ref<Spline> targetMath;
};

ENGINE_TYPE(CurveCameraModule, BaseCameraModule);

/// One value moves the source and the target along a spline each; the other swings the view.
class FloatingPointCameraModule : public CurveCameraModule {
public:
    // FromSource turns the view about the camera's own place; ToTarget carries the camera around
    // the target.
    enum class FloatingPointCameraModulType { FromSource, ToTarget };
    /// Which value moves along the splines.
    enum class FloatingPointCameraModulRestrictionType { Horizontal, Vertical };
    /// Whether an orbit swings about the view's own axes or the world's.
    enum class HotFixType { Original, Hotfix1 };

    static void Describe(Type<FloatingPointCameraModule>& type) {
        type.Field("CameraType", &FloatingPointCameraModule::CameraType)
            .Field("Orientation", &FloatingPointCameraModule::Orientation)
            .Field("HotFix", &FloatingPointCameraModule::HotFix)
            .Field("SourceMod", &FloatingPointCameraModule::SourceMod)
            .Field("positiveHorizontalAngle", &FloatingPointCameraModule::positiveHorizontalAngle)
            .Field("negativeHorizontalAngle", &FloatingPointCameraModule::negativeHorizontalAngle)
            .Field("positiveVerticalAngle", &FloatingPointCameraModule::positiveVerticalAngle)
            .Field("negativeVerticalAngle", &FloatingPointCameraModule::negativeVerticalAngle)
            .Field("SourceCurveID", &FloatingPointCameraModule::SourceCurveID);
    }

    void InitInGameCameraModule() override {
        sourceMath = Require<Spline>(SourceCurveID, "FloatingPointCameraModule - missing SourceCurveID!");
        targetMath = Require<Spline>(TargetCurveID, "FloatingPointCameraModule - missing TargetCurveID!");
    }

    CameraPose GetCameraPositionsBasedOnCurrentValues() const override {
        const auto [x, y] = internalModuleValues;
        // Orientation gives one value to the splines and leaves the other for the swing, so each
        // value has a single job.
        const float moving = IsHorizontal() ? x : y;
        // The remaining value picks an angle between the two limits: with -10 and 10, a value of
        // 0.5 gives no swing and 0.75 gives 5.
        const Vec3 swing = IsHorizontal()
                               ? Vec3::Right * LerpUnclamped(negativeVerticalAngle, positiveVerticalAngle, y)
                               : Vec3::Up * LerpUnclamped(negativeHorizontalAngle, positiveHorizontalAngle, x);
        // Both splines are read at the same moving value but through separate curves, so the
        // source can run ahead of the target or lag behind it.
        const Vec3 source = sourceMath->PositionAtRatio(SourceMod.Evaluate(moving));
        const Vec3 target = targetMath->PositionAtRatio(TargetMod.Evaluate(moving));
        // A forward vector as long as the gap between the two points. Rotating it changes the
        // direction of the view but not the distance.
        const Vec3 sight = Vec3::Forward * Distance(source, target);
        const Quat look = Quat::LookRotation(target - source);

        if (CameraType == FloatingPointCameraModulType::FromSource) {
            // The source stays on its spline and the target swings around it. The swing is
            // negated, so the line of sight turns the opposite way to that of an orbit at the same
            // value.
            return {source, source + look * Quat::Euler(-swing) * sight, VectorUp};
        }
        // The order of the product chooses the axes: a swing on the right is applied before the
        // look rotation and so turns about the view's axes, one on the left turns about the
        // world's.
        const Quat swung = HotFix == HotFixType::Original ? look * Quat::Euler(swing) : Quat::Euler(swing) * look;
        // Steps back from the target along the swung line. Without a swing this gives the source's
        // point on its spline again.
        return {target - swung * sight, target, VectorUp};
    }

    void DeltaMovement(Vec2 delta) override {
        // The moving axis is measured in drag units, the swinging one by the span of its angles.
        // Limits of -10 and 10 make a range of 20, so a drag of 5 adds 0.25. Equal limits make a
        // range of zero, which holds that value still.
        MoveWithin({delta.x, -delta.y}, IsHorizontal()
                                            ? Vec2{HorizontalRange, positiveVerticalAngle - negativeVerticalAngle}
                                            : Vec2{positiveHorizontalAngle - negativeHorizontalAngle, VerticalRange});
    }

private:
    bool IsHorizontal() const { return Orientation == FloatingPointCameraModulRestrictionType::Horizontal; }

    FloatingPointCameraModulType CameraType = FloatingPointCameraModulType::ToTarget;
    FloatingPointCameraModulRestrictionType Orientation = FloatingPointCameraModulRestrictionType::Horizontal;
    HotFixType HotFix = HotFixType::Original;
    Curve SourceMod = Curve::Linear(0, 0, 1, 1);
    float positiveHorizontalAngle = 10;
    float negativeHorizontalAngle = -10;
    float positiveVerticalAngle = 10;
    float negativeVerticalAngle = -10;
    Ref<ObjectID> SourceCurveID;

    Ref<Spline> sourceMath;
};

ENGINE_TYPE(FloatingPointCameraModule, CurveCameraModule);

/// Looks at a spline from the side: x slides along it and y raises the view.
class PanningCameraModule : public CurveCameraModule {
public:
    static void Describe(Type<PanningCameraModule>& type) {
        type.Field("PannerRangeMeters", &PanningCameraModule::PannerRangeMeters)
            .Field("Distance", &PanningCameraModule::Distance)
            .Field("InvertCross", &PanningCameraModule::InvertCross);
    }

    void InitInGameCameraModule() override {
        targetMath = Require<Spline>(TargetCurveID, "PanningCameraModule - missing TargetCurveID!");
    }

    CameraPose GetCameraPositionsBasedOnCurrentValues() const override {
        const float ratio = TargetMod.Evaluate(internalModuleValues.x);
        // The cross product is at right angles to both the spline and VectorUp, and turning
        // VectorUp round moves the result to the other side. The tangent must not run parallel to
        // VectorUp, or there is no side to stand on.
        const Vec3 side = Cross(targetMath->TangentAtRatio(ratio), InvertCross ? -VectorUp : VectorUp).Normalized();
        // Maps y from [0, 1] to [-1, 1]: with a range of 1 metre, y at 0 lowers the view by 1, at
        // 0.5 leaves it and at 1 raises it by 1.
        const Vec3 lift = VectorUp * ((2 * internalModuleValues.y - 1) * PannerRangeMeters);
        const Vec3 target = targetMath->PositionAtRatio(ratio) + lift;
        // Starts from the lifted target, so the source rises with it and the view does not tilt.
        return {target + side * Distance, target, VectorUp};
    }

    void DeltaMovement(Vec2 delta) override { MoveWithin({delta.x, -delta.y}, {HorizontalRange, VerticalRange}); }

private:
    float PannerRangeMeters = 1;  ///< The rise and the fall from the middle.
    float Distance = 1;
    bool InvertCross = false;  ///< Stands on the other side of the spline.
};

ENGINE_TYPE(PanningCameraModule, CurveCameraModule);

}  // namespace KVT::Zelph::Core::Cameras
