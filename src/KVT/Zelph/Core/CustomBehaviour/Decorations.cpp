#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Splines/Spline.h"

using namespace Engine;

namespace KVT::Zelph::Core::CustomBehaviour {

/// Puts the centre of mass of its object's body where a marker stands.
class CenterOfMassRigidBody : public Behaviour {
public:
    static void Describe(Type<CenterOfMassRigidBody>& type) {
        type.Field("centerOfMass", &CenterOfMassRigidBody::centerOfMass);
    }

private:
    void Start() override {
        Get<Rigidbody>()->SetCenterOfMass(GetTransform().InverseTransformPoint(centerOfMass->Position()));
    }

    Ref<Transform> centerOfMass;
};
ENGINE_TYPE(CenterOfMassRigidBody, Behaviour);

/// Switches its object off once everything on it has woken.
class DeactivateAfterStart : public Behaviour {
    void Start() override { Owner().SetActive(false); }
};
ENGINE_TYPE(DeactivateAfterStart, Behaviour);

/// Counts an animator's integer up whenever it enters the state.
class IncrementValueEnterState : public StateBehaviour {
public:
    static void Describe(Type<IncrementValueEnterState>& type) {
        type.Field("nameCondition", &IncrementValueEnterState::nameCondition);
    }

private:
    void OnStateEnter(Animator& animator, int) override {
        animator.SetInteger(nameCondition, animator.GetInteger(nameCondition) + 1);
    }

    std::string nameCondition = "IdleIndex";
};
ENGINE_TYPE(IncrementValueEnterState, StateBehaviour);

/// Draws an animator's integer anew, from 0, whenever it enters the state.
class RandomState : public StateBehaviour {
public:
    static void Describe(Type<RandomState>& type) {
        type.Field("nameCondition", &RandomState::nameCondition)
            .Field("countRandomStates", &RandomState::countRandomStates)
            .AtLeast(0);
    }

private:
    void OnStateEnter(Animator& animator, int) override {
        animator.SetInteger(nameCondition, WorldRandom().Range(0, countRandomStates));
    }

    std::string nameCondition = "IdleIndex";
    int countRandomStates = 2;
};
ENGINE_TYPE(RandomState, StateBehaviour);

/// Now and then runs a small creature along one of its paths. The creature should start switched off.
class CritterAnimation : public Behaviour {
public:
    struct CritAnimationProfile {
        static void Describe(Type<CritAnimationProfile>& type) {
            using Self = CritAnimationProfile;
            type.Field("duration", &Self::duration)
                .Field("crv", &Self::crv)
                .Field("distanceMod", &Self::distanceMod)
                .Field("maxSpeed", &Self::maxSpeed)
                .Field("animSpeedMod", &Self::animSpeedMod);
        }

        float duration = 5;  ///< Seconds.
        Ref<Spline> crv;
        Curve distanceMod = Curve::Linear(0, 0, 1, 1);  ///< From the phase of the run to the ratio of the path.
        float maxSpeed = 1;                             ///< Of the animator.
        Curve animSpeedMod = Curve::Constant(0, 1, 1);
    };

    static void Describe(Type<CritterAnimation>& type) {
        using Self = CritterAnimation;
        type.Field("objectRoot", &Self::objectRoot)
            .Field("objectAnimator", &Self::objectAnimator)
            .Field("PauseMin", &Self::PauseMin)
            .Field("PauseMax", &Self::PauseMax)
            .Field("DEBUGINDEX", &Self::DEBUGINDEX)
            .Field("possibleAnimations", &Self::possibleAnimations);
    }

private:
    void Start() override {
        if (!possibleAnimations.empty()) StartRoutine(Core());
    }

    Routine Core() {
        while (true) {
            co_await Seconds{WorldRandom().Range(PauseMin, PauseMax)};
            const CritAnimationProfile& run = PickProfile();
            objectRoot->Owner().SetActive(true);
            for (float elapsed = 0; elapsed < run.duration;) {
                Place(run, elapsed / run.duration);
                elapsed += Time::Delta();
                co_await NextFrame{};
            }
            objectRoot->Owner().SetActive(false);
        }
    }

    const CritAnimationProfile& PickProfile() const {
        const int count = static_cast<int>(possibleAnimations.size());
        return possibleAnimations.at(DEBUGINDEX >= 0 ? DEBUGINDEX : WorldRandom().Range(0, count));
    }

    void Place(const CritAnimationProfile& run, float phase) const {
        if (objectAnimator) objectAnimator->SetSpeed(run.animSpeedMod.Evaluate(phase) * run.maxSpeed);
        const float ratio = run.distanceMod.Evaluate(phase);
        objectRoot->SetPose(run.crv->PositionAtRatio(ratio), Quat::LookRotation(run.crv->TangentAtRatio(ratio)));
    }

    Ref<Transform> objectRoot;
    Ref<Animator> objectAnimator;
    float PauseMin = 0, PauseMax = 5;  ///< Seconds between runs.
    int DEBUGINDEX = -1;               ///< From 0, always that profile.
    std::vector<CritAnimationProfile> possibleAnimations;
};
ENGINE_TYPE(CritterAnimation, Behaviour);

}  // namespace KVT::Zelph::Core::CustomBehaviour

/// Keeps each bone at the pose of the object that stands in for it, such as a link under physics.
class Chain : public Behaviour {
public:
    struct BoneLock {
        static void Describe(Type<BoneLock>& type) {
            type.Field("Bone", &BoneLock::Bone).Field("Representation", &BoneLock::Representation);
        }

        Ref<Transform> Bone, Representation;
    };

    static void Describe(Type<Chain>& type) { type.Field("BoneLocksInOrder", &Chain::BoneLocksInOrder); }

private:
    void FrameStep() override {
        for (const auto& [bone, link] : BoneLocksInOrder) bone->SetPose(link->Position(), link->Rotation());
    }

    std::vector<BoneLock> BoneLocksInOrder;
};
ENGINE_TYPE(Chain, Behaviour);

/// Keeps an object halfway between two others.
class DynamicLerping : public Behaviour {
public:
    static void Describe(Type<DynamicLerping>& type) {
        type.Field("obj", &DynamicLerping::obj)
            .Field("first", &DynamicLerping::first)
            .Field("second", &DynamicLerping::second);
    }

private:
    static constexpr float lerpVal = 0.5f;

    void FrameStep() override { obj->SetPosition(Lerp(first->Position(), second->Position(), lerpVal)); }

    Ref<Transform> obj, first, second;
};
ENGINE_TYPE(DynamicLerping, Behaviour);

/// Spins its object about an axis of its own.
class RotatePortalParticles : public Behaviour {
public:
    static void Describe(Type<RotatePortalParticles>& type) {
        type.Field("axis", &RotatePortalParticles::axis).Field("rotSpeed", &RotatePortalParticles::rotSpeed);
    }

private:
    void FrameStep() override { GetTransform().Rotate(axis, rotSpeed * Time::Delta()); }

    Vec3 axis = Vec3::Forward;
    float rotSpeed = 45;  ///< Degrees a second.
};
ENGINE_TYPE(RotatePortalParticles, Behaviour);
