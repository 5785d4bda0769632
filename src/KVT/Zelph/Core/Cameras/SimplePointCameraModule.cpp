/*
 * Turns a pair of values, x for yaw and y for pitch, into a camera pose around one point of the
 * scene. InitInGameCameraModule has to run before any pose is asked for, as it finds the point's
 * transform, puts the designer's limits in force and picks the distance for the screen. RotationAt
 * maps the values onto the limits, and PoseAt lays the line of sight from or towards the point.
 * InversCalc goes the other way and searches for the values whose pose fits given objects.
 */
#include "KVT/Zelph/Core/Cameras/SimplePointCameraModule.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/Cameras/ModuleLookUp.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {

void SimplePointCameraModule::ARAndDist::Describe(Type<ARAndDist>& type) {
    type.Field("AspectRatio", &ARAndDist::AspectRatio).Field("Distance", &ARAndDist::Distance);
}

// Gives about 1.78 for 16x9 and 2.17 for 39x18; any other value counts as 4x3, about 1.33.
float SimplePointCameraModule::ARAndDist::Helper(AspectRatioType t) {
    switch (t) {
    case AspectRatioType::AR_16x9: return 16.f / 9;
    case AspectRatioType::AR_39x18: return 39.f / 18;
    default: return 4.f / 3;
    }
}

void SimplePointCameraModule::Describe(Type<SimplePointCameraModule>& type) {
    type.Field("CameraType", &SimplePointCameraModule::CameraType)
        .Field("CameraOrientation", &SimplePointCameraModule::CameraOrientation)
        .Field("ARCamDistances", &SimplePointCameraModule::ARCamDistances)
        .Field("positiveHorizontalAngle", &SimplePointCameraModule::positiveHorizontalAngle)
        .Field("negativeHorizontalAngle", &SimplePointCameraModule::negativeHorizontalAngle)
        .Field("positiveVerticalAngle", &SimplePointCameraModule::positiveVerticalAngle)
        .Field("negativeVerticalAngle", &SimplePointCameraModule::negativeVerticalAngle)
        .Field("NearingTargetSpeed", &SimplePointCameraModule::NearingTargetSpeed)
        .Field("NearingSourceSpeed", &SimplePointCameraModule::NearingSourceSpeed)
        .Field("SimplePointID", &SimplePointCameraModule::SimplePointID);
}

ENGINE_TYPE(SimplePointCameraModule, BaseCameraModule);

void SimplePointCameraModule::Check(Checker& checker) const {
    if (!SimplePointID) checker.Report(*this, "has no SimplePointID");
}

// Exact comparison works because the setters clamp to just these bounds. Only with a full circle
// do x = 0 and x = 1 give the same view.
bool SimplePointCameraModule::LoopedHorizontaly() const {
    return internalPositiveHorizontalAngle == 180 && internalNegativeHorizontalAngle == -180;
}

void SimplePointCameraModule::SetInternalModuleValues(Vec2 values) {
    internalModuleValues = Confined(values, LoopedHorizontaly());
}

void SimplePointCameraModule::InitInGameCameraModule() {
    SimplePointTransform = Require<Transform>(SimplePointID, "Simple Point Camera Module nevyplneny SimplePointID!");
    internalPositiveHorizontalAngle = positiveHorizontalAngle;
    internalNegativeHorizontalAngle = negativeHorizontalAngle;
    internalPositiveVerticalAngle = positiveVerticalAngle;
    internalNegativeVerticalAngle = negativeVerticalAngle;

    const float aspect = static_cast<float>(Screen::Width()) / Screen::Height();
    const auto misfit = [&](const ARAndDist& entry) { return std::abs(ARAndDist::Helper(entry.AspectRatio) - aspect); };
    // Picks the entry nearest in shape, the first one on a tie: a 1920 x 1080 screen misses 16x9
    // by 0 and 4x3 by 0.44. An empty list gives index 0, which PoseAt must not use without its own
    // check.
    cachedARIndex = std::ranges::min_element(ARCamDistances, {}, misfit) - ARCamDistances.begin();
}

// Only the end that rests on the point is slowed down; the other end and the up vector are taken
// from the destination at once. At a speed of 2 and a deltaTime of 0.5, the slowed end moves at
// most 1 metre.
CameraStep SimplePointCameraModule::ExecuteNextStep(float deltaTime, const CameraPose& current,
                                                    const CameraPose& destination) {
    CameraPose next = destination;
    if (Orbits()) {
        next.target = MoveTowards(current.target, destination.target, NearingTargetSpeed * deltaTime);
    } else {
        next.source = MoveTowards(current.source, destination.source, NearingSourceSpeed * deltaTime);
    }
    return {next};
}

void SimplePointCameraModule::DeltaMovement(Vec2 delta) {
    // The signs are opposite for the two camera types, since an orbiting camera moves around the
    // point while the other turns on it. The second argument is the width of each range in
    // degrees, 20 for limits of -10 and 10.
    MoveWithin(delta * (Orbits() ? Vec2{1, -1} : Vec2{-1, 1}),
               {internalPositiveHorizontalAngle - internalNegativeHorizontalAngle,
                internalPositiveVerticalAngle - internalNegativeVerticalAngle});
}

// Tries an 11 x 11 grid over the whole range, then a grid ten times finer around the best hit, ten
// passes in all. For a wanted x of 0.537 the passes find 0.5, then 0.54 between 0.45 and 0.55,
// then 0.537. The module's current values are neither used nor changed.
Vec2 SimplePointCameraModule::InversCalc(const SceneObject& source, const SceneObject& target) const {
    const Vec3 wanted = (Orbits() ? source : target).GetTransform().Position();
    Vec2 start, best;
    float step = 0.1f;
    for (int pass = 0; pass < 10; ++pass, step /= 10) {
        float bestDistance = MaxFloat;
        for (float i = 0; i <= 10; ++i) {
            for (float j = 0; j <= 10; ++j) {
                const Vec2 values = Confined(start + Vec2{i, j} * step, false);
                const CameraPose pose = PoseAt(values);
                const float distance = Distance(Orbits() ? pose.source : pose.target, wanted);
                if (distance >= bestDistance) continue;
                bestDistance = distance;
                best = values;
            }
        }
        // Half of the old step to either side is exactly what the next, finer grid spans.
        start = Confined(best - Vec2::One * (step / 2), false);
    }
    return best;
}

CameraPose SimplePointCameraModule::PoseAt(Vec2 values) const {
    const Quat rotation = RotationAt(values);
    const Vec3 point = SimplePointTransform->Position();
    const Vec3 sight = rotation * Vec3::Forward * (ARCamDistances.empty() ? 1 : ARCamDistances[cachedARIndex].Distance);
    const Vec3 up = rotation * Vec3::Up;
    return Orbits() ? CameraPose{point - sight, point, up} : CameraPose{point, point + sight, up};
}

Quat SimplePointCameraModule::RotationAt(Vec2 values) const {
    // An x of 0.75 between -10 and 10 gives a yaw of 5. Nothing is clamped here, so values outside
    // 0 to 1 would pass the limits.
    const float yaw = LerpUnclamped(internalNegativeHorizontalAngle, internalPositiveHorizontalAngle, values.x);
    if (CameraOrientation == PointCameraModulOrientation::Local) {
        const float pitch = LerpUnclamped(internalNegativeVerticalAngle, internalPositiveVerticalAngle, values.y);
        // Multiplying on the right turns the view about the point's own axes, so its tilt and roll
        // carry over.
        return SimplePointTransform->Rotation() * Quat::Euler(pitch, yaw, 0);
    }
    const Vec3 base = SimplePointTransform->LocalEulerAngles();
    // Euler angles may come as 0 to 360, so 350 has to become -10 before it can be compared with
    // the limits.
    const float basePitch = Clamp(base.x > 180 ? base.x - 360 : base.x, -90, 90);
    // Upwards the view may go a little past the zenith.
    const auto limit = [&](float angle) { return Clamp(basePitch + angle, -98, 89); };
    // The limits are clamped before mixing, so y uses its whole travel. A base pitch of 85 with
    // limits of -10 and 10 runs from 75 to 89, and y = 0.5 gives 82.
    const float pitch =
        LerpUnclamped(limit(internalNegativeVerticalAngle), limit(internalPositiveVerticalAngle), values.y);
    // The roll is 0, so the point's own roll is dropped in this mode.
    return Quat::Euler(pitch, base.y + yaw, 0);
}

}  // namespace KVT::Zelph::Core::Cameras
