#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/HingeJoint.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

/// A hinged flap that swings aside when the part that lists it as a receiver is grabbed, and falls back at the release.
class HingeObject : public Behaviour,
                    public IInitializePotentialDragHandlerActionObject,
                    public IPointerUpHandleActionObject {
public:
    static void Describe(Type<HingeObject>& type) {
        type.Field("time", &HingeObject::time)
            .Field("endRotation", &HingeObject::endRotation)
            .Field("phaseCurve", &HingeObject::phaseCurve)
            .Field("minLimitHingeOnHold", &HingeObject::minLimitHingeOnHold)
            .Field("maxLimitHingeOnHold", &HingeObject::maxLimitHingeOnHold);
    }

private:
    void Wake() override {
        rb = Get<Rigidbody>();
        hinge = Get<HingeJoint>();
        limitsC = hinge->Limits();
        massC = rb->Mass();
    }

    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject&) override {
        rb->SetUseGravity(false);
        rb->SetMass(0);
        StartRoutine(Swing());
    }

    void OnPointerUpActionObject(PointerEvent&, BaseActionObject&) override {
        StopAllRoutines();
        hinge->SetLimits(limitsC);
        rb->SetMass(massC);
        rb->SetUseGravity(true);
    }

    Routine Swing() {
        const Quat start = GetTransform().LocalRotation(), end = endRotation->LocalRotation();
        for (float elapsed = 0; elapsed <= time;) {
            elapsed += Time::Delta();
            GetTransform().SetLocalRotation(Lerp(start, end, phaseCurve.Evaluate(elapsed < time ? elapsed / time : 1)));
            co_await EndOfFrame{};
        }
        hinge->SetLimits({minLimitHingeOnHold, maxLimitHingeOnHold, hinge->Limits().bounciness});
    }

    float time = 0;              ///< Seconds of the swing.
    Ref<Transform> endRotation;  ///< Its local rotation is where the swing ends.
    Curve phaseCurve = Curve::Linear(0, 0, 1, 1);
    float minLimitHingeOnHold = 0;  ///< The hinge's limits from then until the release.
    float maxLimitHingeOnHold = 0;

    Ref<Rigidbody> rb;
    Ref<HingeJoint> hinge;
    HingeLimits limitsC;
    float massC = 0;
};
ENGINE_TYPE(HingeObject, Behaviour);

}  // namespace KVT::Zelph::Core::InputControl
