/*
 * Graph nodes that change rigid bodies, hinges, colliders and motion observers, and one that
 * branches on a distance. Targets are stored as IDs and looked up when the node finishes, so a
 * node acts on what the scene holds at that moment. Where a single target is not found, the node
 * changes nothing and the graph goes on. Two base classes carry the fields and the calculation
 * shared by the body nodes, so a change there reaches every node built on them.
 */
#include "Engine/Physics/HingeJoint.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/InputControl/OwnAxis.h"

namespace KVT::Zelph::Core::Graphs::Logic {

using namespace Engine;
using namespace InputControl;

namespace {

// Shared by the node for one body and the node for a list, so both treat a body alike. Most
// settings come as a pair: a switch that says whether to write, and the value to write.
class BodySetter : public BaseLogicNode {
public:
    // A template, so that it accepts the description object of whichever node derives from this
    // class.
    template <class Kind>
    static void SharedFields(Kind& kind) {
        kind.Field("isKinematic", &BodySetter::isKinematic)
            .Field("setAngularDrag", &BodySetter::setAngularDrag)
            .Field("angularDrag", &BodySetter::angularDrag)
            .Field("setMass", &BodySetter::setMass)
            .Field("mass", &BodySetter::mass)
            .Field("setDrag", &BodySetter::setDrag)
            .Field("drag", &BodySetter::drag)
            .Field("useGravity", &BodySetter::useGravity)
            .Field("gravity", &BodySetter::gravity)
            .Field("useFreezeConstraints", &BodySetter::useFreezeConstraints)
            .Field("freezeConstraints", &BodySetter::freezeConstraints);
    }

protected:
    // A value whose switch is off is ignored: mass 5 with setMass off leaves the body's mass as it
    // was. The kinematic state has no such switch, so a node meant only to change the mass also
    // makes a kinematic body dynamic unless isKinematic is ticked.
    void Apply(Rigidbody& body) const {
        body.SetKinematic(isKinematic);
        if (setAngularDrag) body.SetAngularDrag(angularDrag);
        if (setMass) body.SetMass(mass);
        if (setDrag) body.SetDrag(drag);
        // Two booleans with different roles: useGravity on and gravity off turns gravity off for
        // the body, while useGravity off leaves it untouched.
        if (useGravity) body.SetUseGravity(gravity);
        if (useFreezeConstraints) body.SetFrozen(freezeConstraints);
    }

    bool isKinematic = false;  ///< Always written.
    bool setAngularDrag = false;
    float angularDrag = 0;
    bool setMass = false;
    float mass = 0;
    bool setDrag = false;
    float drag = 0;
    bool useGravity = false;  ///< Whether `gravity` is written.
    bool gravity = false;
    bool useFreezeConstraints = false;
    // None is a value like the others: it is written when useFreezeConstraints is on.
    Freeze freezeConstraints = Freeze::None;
};

// Holds the target and the strength for the force node and the torque node. The derived nodes look
// up the body and decide how the vector is applied.
class BodyPusher : public BaseLogicNode {
public:
    template <class Kind>
    static void SharedFields(Kind& kind) {
        kind.Field("rigidBodyID", &BodyPusher::rigidBodyID)
            .Field("rotationVector", &BodyPusher::rotationVector)
            .Field("directionSign", &BodyPusher::directionSign)
            .Field("power", &BodyPusher::power);
    }

protected:
    // The numbers are used as factors in PushOn, so they must stay 1 and -1.
    enum class Direction { Forward = 1, Back = -1 };

    // Takes the chosen axis from the body's current transform, so the direction turns with the
    // body. Power 5 with Back gives a factor of 5 * -1 = -5, which is the axis reversed and scaled
    // by five. A negative power reverses the direction once more.
    Vec3 PushOn(const Rigidbody& body) const {
        return getRotatingVector(body.GetTransform(), rotationVector) * (power * static_cast<float>(directionSign));
    }

    Ref<ObjectID> rigidBodyID;
    RotatingVector rotationVector = RotatingVector::Forward;
    Direction directionSign = Direction::Back;
    // Gives a zero vector until it is set, so the node has no push by default.
    float power = 0;
};

class HingeJointComponent : public NodeKind<HingeJointComponent> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"HingeJointComponent", Categories::Physics})
            .About("Adds, sets up or removes an object's hinge. The limits are always written.")
            .Field("objectChange", &Self::objectChange)
            .Field("newHinge", &Self::newHinge)
            .Field("connectedBody", &Self::connectedBody)
            .Field("anchor", &Self::anchor)
            .Field("rotateAxis", &Self::rotateAxis)
            .Field("useLimits", &Self::useLimits)
            .Field("changeOnlyLimits", &Self::changeOnlyLimits)
            .Field("limitMin", &Self::limitMin)
            .Field("limitMax", &Self::limitMax)
            .Field("useBouncines", &Self::useBouncines)
            .Field("bouncines", &Self::bouncines)
            .Field("removeWholeComponent", &Self::removeWholeComponent);
    }

private:
    // The order matters: find or add the hinge, mount it, write the limits, and remove it last. A
    // missing object, or a missing hinge when none is to be added, ends the node early.
    NodeSlotEnum NodeExecutionFinish() override {
        const auto object = ObjectOf(objectChange);
        const auto hinge = !object ? nullptr : newHinge ? object->Add<HingeJoint>() : object->Get<HingeJoint>();
        if (!hinge) return S1;
        // Applies to a new hinge as well: with changeOnlyLimits on, it keeps the anchor and axis
        // it was created with.
        if (!changeOnlyLimits) Mount(*hinge);
        // The limits are written as one value, so the current bounciness has to be read back to
        // survive. With limits -30 and 60, useBouncines off and a present bounciness of 0.5, the
        // hinge gets -30, 60 and 0.5.
        hinge->SetLimits({limitMin, limitMax, useBouncines ? bouncines : hinge->Limits().bounciness});
        // Written on each run, so changing only the range with useLimits off also switches the
        // limits off.
        hinge->SetUseLimits(useLimits);
        if (removeWholeComponent) Destroy(hinge);
        return S1;
    }

    // Without a connected object the present connection stays, but anchor and axis have no such
    // test and are overwritten even when left at their defaults.
    void Mount(HingeJoint& hinge) const {
        if (const auto other = ObjectOf(connectedBody)) hinge.SetConnectedBody(other->Get<Rigidbody>());
        hinge.SetAnchor(anchor);
        hinge.SetAxis(rotateAxis);
    }

    Ref<ObjectID> objectChange;
    bool newHinge = false;
    Ref<ObjectID> connectedBody;
    Vec3 anchor;
    Vec3 rotateAxis;
    bool useLimits = false;
    bool changeOnlyLimits = false;
    float limitMin = 0;
    float limitMax = 0;
    bool useBouncines = false;
    // Takes effect only with useBouncines on; otherwise the hinge's own value is kept.
    float bouncines = 0.2f;
    bool removeWholeComponent = false;
};
ENGINE_TYPE(HingeJointComponent, BaseLogicNode);

class RigidBodyy : public NodeKind<RigidBodyy, BodySetter> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"RigidBodyy", Categories::Physics})
            .About("Sets whether a body is kinematic, and any of its other settings.")
            .Field("moveToThisObject", &Self::moveToThisObject);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // An object without a rigid body is skipped, and the graph goes on through S1.
        if (const auto body = ComponentOf<Rigidbody>(moveToThisObject)) Apply(*body);
        return S1;
    }

    Ref<ObjectID> moveToThisObject;
};
ENGINE_TYPE(RigidBodyy, BaseLogicNode);

class RigidBodyyMultiple : public NodeKind<RigidBodyyMultiple, BodySetter> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"RigidBodyyMultiple", Categories::Physics})
            .About("Sets whether bodies are kinematic, and any of their other settings.")
            .Field("listOfIDObjects", &Self::listOfIDObjects);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Runs the same Apply on each body found, so one set of values serves the whole list.
        listOfIDObjects.ForEach<Rigidbody>([this](Rigidbody& body) { Apply(body); });
        return S1;
    }

    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(RigidBodyyMultiple, BaseLogicNode);

class AddForce : public NodeKind<AddForce, BodyPusher> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"AddForce", Categories::Physics})
            .About("Pushes a body along one of its own axes for one fixed step.");
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Adds the force once per run of the node; a lasting push needs the node to run again.
        if (const auto body = ComponentOf<Rigidbody>(rigidBodyID)) body->AddForce(PushOn(*body));
        return S1;
    }
};
ENGINE_TYPE(AddForce, BaseLogicNode);

class AddTorque : public NodeKind<AddTorque, BodyPusher> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"AddTorque", Categories::Physics})
            .About("Twists a body about one of its own axes for one fixed step.")
            .Field("isActionObject", &Self::isActionObject);
    }

private:
    // The body is needed for both steps, so without it the action object is not enabled either.
    NodeSlotEnum NodeExecutionFinish() override {
        const auto body = ComponentOf<Rigidbody>(rigidBodyID);
        if (!body) return S1;
        // The part is looked up on the body's own object and enabled before the torque is added,
        // so it is already running when the turn begins. With isActionObject off, its state is
        // left alone.
        if (const auto part = body->Get<BaseActionObject>(); part && isActionObject) part->SetEnabled(true);
        body->AddTorque(PushOn(*body));
        return S1;
    }

    bool isActionObject = false;  ///< Has a resting part follow the turn.
};
ENGINE_TYPE(AddTorque, BaseLogicNode);

// Switching on or off and being a trigger are separate properties: TriggerOff makes a collider
// solid but does not enable one that was deactivated.
class ColliderManipulation : public NodeKind<ColliderManipulation> {
public:
    enum class ColliderManipulationOperationEnum { Activate, Deactivate, TriggerOn, TriggerOff };

    static void Describe(Type<Self>& type) {
        Kind(type, {"ColliderManipulation", Categories::System})
            .About("Switches the objects' own colliders on or off, or makes them triggers or solid.")
            .Help({.description = "Description: Switches the colliders of the listed objects.",
                   .params = "Params: The operation and the IDs."})
            .Field("operation", &Self::operation)
            .Field("listOfIDObjects", &Self::listOfIDObjects);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Goes through all colliders that GetAll returns for an object, so one with three gets the
        // operation three times. An object without colliders passes with no effect.
        listOfIDObjects.ForEach<SceneObject>([this](const SceneObject& object) {
            for (const auto& collider : object.GetAll<Collider>()) Apply(*collider);
        });
        return S1;
    }

    // Each operation writes a fixed state and does not toggle, so running the node twice gives the
    // same result as running it once.
    void Apply(Collider& collider) const {
        switch (operation) {
        case ColliderManipulationOperationEnum::Activate: return collider.SetEnabled(true);
        case ColliderManipulationOperationEnum::Deactivate: return collider.SetEnabled(false);
        case ColliderManipulationOperationEnum::TriggerOn: return collider.SetTrigger(true);
        case ColliderManipulationOperationEnum::TriggerOff: return collider.SetTrigger(false);
        }
    }

    ColliderManipulationOperationEnum operation = ColliderManipulationOperationEnum::Activate;
    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(ColliderManipulation, BaseLogicNode);

class ObserverChangeRotationByPhaseAOHandler : public NodeKind<ObserverChangeRotationByPhaseAOHandler> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ObserverChangeRotationByPhaseAOHandler", Categories::Observers})
            .About("Sets which way a `ChangeDeltaRotationServeAOObserver` turns its wheels.")
            .Field("observerID", &Self::observerID)
            .Field("negativeDelta", &Self::negativeDelta);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The lookup asks for this exact kind of observer; if the object has none, the flag is not
        // written anywhere.
        if (const auto observer = ComponentOf<ChangeDeltaRotationServeAOObserver>(observerID)) {
            observer->negativeDelta = negativeDelta;
        }
        return S1;
    }

    Ref<ObjectID> observerID;
    bool negativeDelta = false;
};
ENGINE_TYPE(ObserverChangeRotationByPhaseAOHandler, BaseLogicNode);

class ObserverPositionChanger : public NodeKind<ObserverPositionChanger> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ObserverPositionChanger", Categories::Observers})
            .About("Gives a `ChangePositionServeObserver` another object, start or end.")
            .Field("observerID", &Self::observerID)
            .Field("objectToMoveID", &Self::objectToMoveID)
            .Field("startPositionID", &Self::startPositionID)
            .Field("endPositionID", &Self::endPositionID);
    }

private:
    // Each reference is replaced only if its own lookup succeeds. A node with just endPositionID
    // set changes the end and keeps the object and the start, which also means that this node
    // cannot clear a reference.
    NodeSlotEnum NodeExecutionFinish() override {
        const auto observer = ComponentOf<ChangePositionServeObserver>(observerID);
        if (!observer) return S1;
        if (const auto object = ComponentOf<Transform>(objectToMoveID)) observer->objectToMove = object;
        if (const auto start = ComponentOf<Transform>(startPositionID)) observer->startPosition = start;
        if (const auto end = ComponentOf<Transform>(endPositionID)) observer->endPosition = end;
        return S1;
    }

    Ref<ObjectID> observerID;
    Ref<ObjectID> objectToMoveID;
    Ref<ObjectID> startPositionID;
    Ref<ObjectID> endPositionID;
};
ENGINE_TYPE(ObserverPositionChanger, BaseLogicNode);

class ObserverServerEnabler : public NodeKind<ObserverServerEnabler> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ObserverServerEnabler", Categories::Observers})
            .About("Switches an object's first serve observer on or off.")
            .Field("observerID", &Self::observerID)
            .Field("enableServeObserver", &Self::enableServeObserver);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Looks for the base type, so it works for any kind of serve observer. Only the observer's
        // own flag changes, and with several on one object the others keep theirs.
        if (const auto observer = ComponentOf<BaseServeObserver>(observerID))
            observer->enabledObserver = enableServeObserver;
        return S1;
    }

    Ref<ObjectID> observerID;
    bool enableServeObserver = false;
};
ENGINE_TYPE(ObserverServerEnabler, BaseLogicNode);

class CheckDistanceTwoObjects : public NodeKind<CheckDistanceTwoObjects> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CheckDistanceTwoObjects", Categories::Utilities})
            .Outputs(2)
            .About("Compares the distance between two objects with `value`; fails when either is missing.")
            .Field("objectID", &Self::objectID)
            .Field("objectID1", &Self::objectID1)
            .Field("value", &Self::value)
            .Field("compareOperation", &Self::compareOperation);
    }

private:
    // The positions are read only after both lookups succeed. Points (0, 0, 0) and (3, 4, 0) are 5
    // apart, so with value 5 and GreaterOrEqual the first output fires. A missing object fires the
    // second output whatever the comparison, so that output alone does not prove that the distance
    // failed the test.
    NodeSlotEnum NodeExecutionFinish() override {
        const auto first = ComponentOf<Transform>(objectID), second = ComponentOf<Transform>(objectID1);
        return Branch(first && second &&
                      Compare(Distance(first->Position(), second->Position()), compareOperation, value));
    }

    Ref<ObjectID> objectID;
    Ref<ObjectID> objectID1;
    float value = 0;
    // The distance stands on the left: the default asks whether the distance is at least value.
    CompareOperationEnum compareOperation = CompareOperationEnum::GreaterOrEqual;
};
ENGINE_TYPE(CheckDistanceTwoObjects, BaseLogicNode);

}  // namespace
}  // namespace KVT::Zelph::Core::Graphs::Logic
