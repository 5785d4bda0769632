/*
 * Drives animators from a logic graph: their parameters, states, layer weights and speed. The
 * simple nodes find the animator and act on it in a single step. The layer-weight and speed nodes
 * run over time: NodeExecutionStart looks the animator up and keeps it, NodeExecutionUpdate turns
 * elapsed time into a phase, and NodeExecutionFinish writes the final value, so the start must
 * come before the other two. Without an animator nothing is changed and the graph still goes on.
 */
#include "Engine/Animation/Animator.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {

// One node serves both bools and triggers, and boolParamName names either. In Describe, ID 1 marks
// isTrigger as the field on which two others depend: boolParamValue counts only when it is false,
// and resetTrigger only when it is true, which matches the branches in NodeExecutionFinish.
class AnimatorBoolParam : public NodeKind<AnimatorBoolParam> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Animator Bool Param", Categories::Engine_Animator})
            .About("Sets a bool parameter of an animator, or fires or resets a trigger.")
            .Field("animatorObjectID", &Self::animatorObjectID)
            .Field("isTrigger", &Self::isTrigger, {.ID = 1})
            .Field("boolParamName", &Self::boolParamName)
            .Field("boolParamValue", &Self::boolParamValue, {.DepedencyANDNeg = 1})
            .Field("resetTrigger", &Self::resetTrigger, {.DepedencyAND = 1});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto animator = ComponentOf<Animator>(animatorObjectID);
        if (!animator) return S1;
        if (!isTrigger) {
            animator->SetBool(boolParamName, boolParamValue);
        } else if (resetTrigger) {
            animator->ResetTrigger(boolParamName);
        } else {
            animator->SetTrigger(boolParamName);
        }
        return S1;
    }

    Ref<ObjectID> animatorObjectID;
    bool isTrigger = false;
    std::string boolParamName;
    bool boolParamValue = false;
    bool resetTrigger = false;
};
ENGINE_TYPE(AnimatorBoolParam, BaseLogicNode);

class AnimatorCheckState : public NodeKind<AnimatorCheckState> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Animator Check State", Categories::Engine_Animator})
            .Outputs(2)
            .About("Fires 1 when an animator's first layer is in the named state, else 2.")
            .Field("animatorObjID", &Self::animatorObjID)
            .Field("checkName", &Self::checkName);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto animator = ComponentOf<Animator>(animatorObjID);
        // A missing animator counts as not being in the state, so the graph cannot tell it from a
        // real mismatch.
        return Branch(animator && animator->IsInState(checkName));
    }

    Ref<ObjectID> animatorObjID;
    std::string checkName;
};
ENGINE_TYPE(AnimatorCheckState, BaseLogicNode);

class AnimatorEnabled : public NodeKind<AnimatorEnabled> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Animator Enabled", Categories::Engine_Animator})
            .About("Switches an animator on or off.")
            .Field("animatorObjectID", &Self::animatorObjectID)
            .Field("isEnabled", &Self::isEnabled);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        if (const auto animator = ComponentOf<Animator>(animatorObjectID)) animator->SetEnabled(isEnabled);
        return S1;
    }

    Ref<ObjectID> animatorObjectID;
    bool isEnabled = false;
};
ENGINE_TYPE(AnimatorEnabled, BaseLogicNode);

class AnimatorIncrementIntegerValue : public NodeKind<AnimatorIncrementIntegerValue> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Animator Increment Integer Value", Categories::Engine_Animator})
            .About("Adds 1 to the integer parameter that `boolParamName` names.")
            .Field("animatorObjectID", &Self::animatorObjectID)
            .Field("boolParamName", &Self::boolParamName);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        if (const auto animator = ComponentOf<Animator>(animatorObjectID)) {
            // Reads the present value and writes it back one higher, so 4 becomes 5 and a second
            // run makes it 6. No upper limit is applied here.
            animator->SetInteger(boolParamName, animator->GetInteger(boolParamName) + 1);
        }
        return S1;
    }

    Ref<ObjectID> animatorObjectID;
    std::string boolParamName;
};
ENGINE_TYPE(AnimatorIncrementIntegerValue, BaseLogicNode);

class AnimatorLayerWeight : public NodeKind<AnimatorLayerWeight> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Animator Layer Weight", Categories::Engine_Animator})
            .About("Makes the weight of an animator's layer follow a curve over the node's duration.")
            .Field("objectToChange", &Self::objectToChange)
            .Field("layerIndex", &Self::layerIndex)
            .AtLeast(0)
            .Field("modCurve", &Self::modCurve);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        // Looked up once for the whole run; the updates and the finish use this reference.
        changingObject = ComponentOf<Animator>(objectToChange);
    }

    void NodeExecutionUpdate(float deltaTime) override { Weigh(clock.Advance(deltaTime, NodeDuration())); }

    NodeSlotEnum NodeExecutionFinish() override {
        // Weighs at phase 1 wherever the last update got to, so the layer ends on the curve's
        // final value even if no update ran.
        Weigh(1);
        return S1;
    }

    void Weigh(float phase) const {
        // The curve's value is the weight itself, not a share of some target: a curve that ends at
        // 0.3 leaves the layer at 0.3.
        if (changingObject) changingObject->SetLayerWeight(layerIndex, modCurve.Evaluate(phase));
    }

    Ref<ObjectID> objectToChange;
    int layerIndex = 0;
    Curve modCurve = LinearCurve();

    // The members from here on are the state of a run, so Describe does not list them.
    RunClock clock;
    Ref<Animator> changingObject;
};
ENGINE_TYPE(AnimatorLayerWeight, BaseLogicNode);

class AnimatorPlayState : public NodeKind<AnimatorPlayState> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Animator Play State", Categories::Engine_Animator})
            .About("Plays a state from its beginning, and waits for the length of `animClip`.")
            .Field("animClip", &Self::animClip)
            .Field("animatorObjectID", &Self::animatorObjectID)
            .Field("stateName", &Self::stateName);
    }

private:
    // The wait depends on animClip alone, which is never handed to the animator, so the clip has
    // to match the state if the node is to end along with it. Without a clip the duration is 0;
    // without an animator the clip's length still counts.
    float NodeDuration() const override { return animClip ? animClip->Length() : 0; }

    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        if (const auto animator = ComponentOf<Animator>(animatorObjectID)) animator->Play(stateName, 0, 0.f);
    }

    NodeSlotEnum NodeExecutionFinish() override { return S1; }

    Ref<AnimationClip> animClip;
    Ref<ObjectID> animatorObjectID;
    std::string stateName;
};
ENGINE_TYPE(AnimatorPlayState, BaseLogicNode);

class AnimatorSetSpeed : public NodeKind<AnimatorSetSpeed> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Animator Set Speed", Categories::Engine_Animator})
            .About("Ramps an animator's speed. Without `setEndSetFinalValue` it jumps back at the end.")
            .Field("objectToChange", &Self::objectToChange)
            .Field("movementDuration", &Self::movementDuration)
            .Field("phaseCurve", &Self::phaseCurve)
            .Field("startFromCurrentPositionSpeed", &Self::startFromCurrentPositionSpeed, {.ID = 1})
            .Field("startSpeed", &Self::startSpeed, {.DepedencyANDNeg = 1})
            .Field("endSpeed", &Self::endSpeed)
            .Field("setEndSetFinalValue", &Self::setEndSetFinalValue);
    }

private:
    float NodeDuration() const override { return movementDuration; }

    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        changingObject = ComponentOf<Animator>(objectToChange);
        if (!changingObject) return;
        // Remembers where the ramp starts. The updates change the animator's own speed, so reading
        // it again there would shift the start of the ramp in each frame.
        totalStartSpeed = startFromCurrentPositionSpeed ? changingObject->Speed() : startSpeed;
        changingObject->SetSpeed(totalStartSpeed);
    }

    void NodeExecutionUpdate(float deltaTime) override {
        const float phase = phaseCurve.Evaluate(clock.Advance(deltaTime, movementDuration));
        // From a start of 1 to an endSpeed of 3, a curve value of 0.5 gives a speed of 2.
        if (changingObject) changingObject->SetSpeed(Lerp(totalStartSpeed, endSpeed, phase));
    }

    NodeSlotEnum NodeExecutionFinish() override {
        // The curve is not consulted here, so endSpeed is reached exactly even if the curve does
        // not end at 1. The jump back goes to totalStartSpeed; with startFromCurrentPositionSpeed
        // off, that is startSpeed and not the speed the animator had before the node.
        if (changingObject) changingObject->SetSpeed(setEndSetFinalValue ? endSpeed : totalStartSpeed);
        return S1;
    }

    Ref<ObjectID> objectToChange;
    float movementDuration = 0;
    Curve phaseCurve = LinearCurve();
    bool startFromCurrentPositionSpeed = true;
    float startSpeed = 0;
    float endSpeed = 1;
    bool setEndSetFinalValue = true;

    RunClock clock;
    Ref<Animator> changingObject;
    float totalStartSpeed = 0;
};
ENGINE_TYPE(AnimatorSetSpeed, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
