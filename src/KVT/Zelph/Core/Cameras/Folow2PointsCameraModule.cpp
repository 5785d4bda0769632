/*
 * Drives the camera from two scene objects whose positions are read anew for each pose. Entering
 * the module restarts its clock, stores the camera's present pose and, if an ending blend is set,
 * works out the pose in which the next stage will open. Each step then advances the clock and
 * returns a blend from the stored pose, the plain followed pose, or a blend towards the next
 * stage, depending on the time elapsed. The scene objects must have been found by
 * InitInGameCameraModule before any of this.
 */
#include <optional>

#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"
#include "KVT/Zelph/Core/Cameras/BaseCameraModule.h"
#include "KVT/Zelph/Core/Cameras/ModuleLookUp.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {
namespace {

// One phase drives all three parts, but each has its own curve, so the target can settle before
// the source does, for instance.
CameraPose Blend(const CameraPose& from, const CameraPose& to, float phase, const Curve& source, const Curve& target,
                 const Curve& up) {
    return {Lerp(from.source, to.source, source.Evaluate(phase)), Lerp(from.target, to.target, target.Evaluate(phase)),
            Lerp(from.up, to.up, up.Evaluate(phase))};
}

}  // namespace

/// A cut scene: follows two moving objects for a set time, easing in from where the camera was and out to the pose of
/// the stage that comes next.
class Folow2PointsCameraModule : public BaseCameraModule {
public:
    enum class VectorUpSource { CameraSourceLocalCoordinates, GlobalCoordinates };
    enum class VectorUpList { ForwardPlus, ForwardMinus, RightPlus, RightMinus, UpPlus, UpMinus };

    static void Describe(Type<Folow2PointsCameraModule>& type) {
        type.Field("vectorUpSource", &Folow2PointsCameraModule::vectorUpSource)
            .Field("vectorUpIfLocal", &Folow2PointsCameraModule::vectorUpIfLocal)
            .Field("SourcePointID", &Folow2PointsCameraModule::SourcePointID)
            .Field("TargetPointID", &Folow2PointsCameraModule::TargetPointID)
            .Field("FOVCameraOverrideID", &Folow2PointsCameraModule::FOVCameraOverrideID)
            .Field("InitialBlendingTime", &Folow2PointsCameraModule::InitialBlendingTime)
            .Field("SourceModification", &Folow2PointsCameraModule::SourceModification)
            .Field("TargetModification", &Folow2PointsCameraModule::TargetModification)
            .Field("VectorUpModification", &Folow2PointsCameraModule::VectorUpModification)
            .Field("EndingBlendingTime", &Folow2PointsCameraModule::EndingBlendingTime)
            .Field("TotalStageTime", &Folow2PointsCameraModule::TotalStageTime)
            .Field("BlendingEndsInStageID", &Folow2PointsCameraModule::BlendingEndsInStageID)
            .Field("BlendingEndsInStageWithVals", &Folow2PointsCameraModule::BlendingEndsInStageWithVals)
            .Field("WhenBlendingSourceModification", &Folow2PointsCameraModule::WhenBlendingSourceModification)
            .Field("WhenBlendingTargetModification", &Folow2PointsCameraModule::WhenBlendingTargetModification)
            .Field("WhenBlendingVectorUpModification", &Folow2PointsCameraModule::WhenBlendingVectorUpModification);
    }

    void InitInGameCameraModule() override {
        SourcePointTransform = Require<Transform>(SourcePointID, "Folow2PointsCameraModule nevyplneny SourcePointID!");
        TargetPointTransform = Require<Transform>(TargetPointID, "Folow2PointsCameraModule nevyplneny TargetPointID!");
        // Both references come from the same ID, because the object may have no camera.
        // FieldOfView prefers the camera and falls back on the transform.
        CameraFOVOverride = ComponentOf<Camera>(FOVCameraOverrideID);
        CameraFOVOverrideFromGameobjectPosition = ComponentOf<Transform>(FOVCameraOverrideID);
    }

    void InitWhenEntered() override {
        TotalStageElapsedTime = 0;
        // Taken on entry, since the blend needs a fixed start; the camera's pose changes with the
        // first step.
        startPose = Managers::CameraManager::Instance()->ActualPose();
        // The module can be entered again, so a pose from an earlier visit must go before the
        // early return below, or it would still be blended to.
        endPose.reset();
        if (EndingBlendingTime == 0) return;
        if (const auto next = ComponentOf<Graphs::Stage::StageControl>(BlendingEndsInStageID)) {
            // Comes before the pose is asked for, as a module can give one only after its scene
            // objects have been found.
            next->PerformInit();
            BaseCameraModule& module = *next->ControledStage->StageCameraModule;
            // Writes into the next stage's own module, not a copy, so the values are still there
            // when that stage takes over, unless something sets them in between. This is what lets
            // the blend end where the stage begins.
            module.SetInternalModuleValues(BlendingEndsInStageWithVals);
            // Computed once: objects of the next stage that move during the cut scene do not shift
            // the end of the blend.
            endPose = module.GetCameraPositionsBasedOnCurrentValues();
        }
    }

    CameraPose GetCameraPositionsBasedOnCurrentValues() const override {
        return {SourcePointTransform->Position(), TargetPointTransform->Position(), Up()};
    }

    CameraStep ExecuteNextStep(float deltaTime, const CameraPose&, const CameraPose& destination) override {
        // The clock moves before the blend is computed, so the first step is already a little way
        // along. Only steps advance it; asking for a pose does not.
        TotalStageElapsedTime += deltaTime;
        // The field of view takes no part in the blends, so an override applies in full from the
        // first step.
        return {Blended(destination), FieldOfView()};
    }

    // Drags are ignored, as the pose depends on the two objects and not on the module's values.
    void DeltaMovement(Vec2) override {}

private:
    CameraPose Blended(const CameraPose& destination) const {
        // The opening blend is tested first and wins if the two blends overlap. With
        // InitialBlendingTime at 0 the test fails and the division by it is not reached.
        if (TotalStageElapsedTime < InitialBlendingTime) {
            return Blend(startPose, destination, TotalStageElapsedTime / InitialBlendingTime, SourceModification,
                         TargetModification, VectorUpModification);
        }
        // Seconds since the ending blend began, negative before that. With a total of 5 and an
        // ending of 2, it begins at 3 seconds; at 4 seconds this is 1 and the phase 0.5.
        const float ending = TotalStageElapsedTime - (TotalStageTime - EndingBlendingTime);
        // An end pose exists only if EndingBlendingTime is not 0, so this test also guards the
        // division below.
        if (!endPose || ending <= 0) return destination;
        // The destination is still the live pose, so the camera goes on following the objects
        // while it eases away from them.
        return Blend(destination, *endPose, ending / EndingBlendingTime, WhenBlendingSourceModification,
                     WhenBlendingTargetModification, WhenBlendingVectorUpModification);
    }

    Vec3 Up() const {
        // The local choice makes the camera roll with the source object; the global one keeps the
        // horizon level however that object turns.
        if (vectorUpSource == VectorUpSource::GlobalCoordinates) return Vec3::Up;
        switch (vectorUpIfLocal) {
        case VectorUpList::ForwardPlus: return SourcePointTransform->Forward();
        case VectorUpList::ForwardMinus: return -SourcePointTransform->Forward();
        case VectorUpList::RightPlus: return SourcePointTransform->Right();
        case VectorUpList::RightMinus: return -SourcePointTransform->Right();
        case VectorUpList::UpMinus: return -SourcePointTransform->Up();
        default: return SourcePointTransform->Up();
        }
    }

    float FieldOfView() const {
        if (CameraFOVOverride) return CameraFOVOverride->fieldOfView;
        // A negative value leaves the camera's field of view unchanged.
        if (!CameraFOVOverrideFromGameobjectPosition) return -1;
        // An x of 1 gives about 57.3 degrees, and so does -1, as the sign is dropped.
        return std::abs(CameraFOVOverrideFromGameobjectPosition->LocalPosition().x * RadToDeg);
    }

    VectorUpSource vectorUpSource = VectorUpSource::GlobalCoordinates;
    VectorUpList vectorUpIfLocal = VectorUpList::UpPlus;
    Ref<ObjectID> SourcePointID;
    Ref<ObjectID> TargetPointID;
    Ref<ObjectID> FOVCameraOverrideID;  ///< A camera, or any object whose local x is the angle in radians.
    float InitialBlendingTime = 0;
    Curve SourceModification = Curve::EaseInOut(0, 0, 1, 1);
    Curve TargetModification = Curve::EaseInOut(0, 0, 1, 1);
    Curve VectorUpModification = Curve::EaseInOut(0, 0, 1, 1);
    float EndingBlendingTime = 0;  ///< The last seconds of TotalStageTime.
    float TotalStageTime = 5;
    Ref<ObjectID> BlendingEndsInStageID;
    Vec2 BlendingEndsInStageWithVals;
    Curve WhenBlendingSourceModification = Curve::EaseInOut(0, 0, 1, 1);
    Curve WhenBlendingTargetModification = Curve::EaseInOut(0, 0, 1, 1);
    Curve WhenBlendingVectorUpModification = Curve::EaseInOut(0, 0, 1, 1);

    Ref<Transform> SourcePointTransform;
    Ref<Transform> TargetPointTransform;
    Ref<Camera> CameraFOVOverride;
    Ref<Transform> CameraFOVOverrideFromGameobjectPosition;
    CameraPose startPose;
    // Empty without an ending blend or when no stage control is found for the ID; the followed
    // pose then holds to the end.
    std::optional<CameraPose> endPose;
    float TotalStageElapsedTime = 0;
};

ENGINE_TYPE(Folow2PointsCameraModule, BaseCameraModule);

}  // namespace KVT::Zelph::Core::Cameras
