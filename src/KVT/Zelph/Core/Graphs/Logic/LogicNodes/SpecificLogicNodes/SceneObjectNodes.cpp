/*
 * Moves, turns, spins and otherwise changes scene objects on behalf of logic graphs. The timed
 * nodes look up their objects when they start and then work on updates: some blend from a stored
 * start pose by the phase of a clock, while the spinning ones add a small step to the current
 * pose. Where a node has `atEndSetFinalValues`, its finish step can write the exact end value,
 * whatever the curve gave last. Two turning nodes share a base that hands the work to a service
 * instead. The nodes for spline points, layers, activity and parents do their work in the finish
 * step alone. A missing object does not keep a node from firing its output.
 */
#include <bit>

#include "Engine/Splines/Spline.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

// These four helpers let a node choose by one flag between the space of the object's parent and
// the world. A value has to be written with the same flag it was read with, or it lands in the
// wrong space.
Vec3 PositionOf(const Transform& object, bool local) {
    return local ? object.LocalPosition() : object.Position();
}

Quat RotationOf(const Transform& object, bool local) {
    return local ? object.LocalRotation() : object.Rotation();
}

void SetPosition(Transform& object, Vec3 value, bool local) {
    local ? object.SetLocalPosition(value) : object.SetPosition(value);
}

void SetRotation(Transform& object, Quat value, bool local) {
    local ? object.SetLocalRotation(value) : object.SetRotation(value);
}

}  // namespace

// The start pose is taken once, but the destination is read again on each update, so the object
// follows a destination that moves. In local space the destination's local numbers are applied
// under the moving object's own parent, so the two meet in the world only if their parents' poses
// match.
class SceneObjectLinearMove : public NodeKind<SceneObjectLinearMove> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectLinearMove", Categories::Game_Object})
            .About("Carries an object to the pose of another over its `nodeDuration`.")
            .Field("objectToMove", &Self::objectToMove)
            .Field("moveToThisObject", &Self::moveToThisObject)
            .Field("includeMovement", &Self::includeMovement)
            .Field("localPosition", &Self::localPosition)
            .Field("localRotation", &Self::localRotation)
            .Field("phaseCurve", &Self::phaseCurve)
            .Field("includeRotation", &Self::includeRotation)
            .Field("rotationPhaseCurve", &Self::rotationPhaseCurve)
            .Field("atEndSetFinalValues", &Self::atEndSetFinalValues);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        movingObject = ComponentOf<Transform>(objectToMove);
        destinationObject = ComponentOf<Transform>(moveToThisObject);
        // Without the object there is no start pose to read, and the later steps test the same
        // reference before they write.
        if (!movingObject) return;
        startObjectPosition = PositionOf(*movingObject, localPosition);
        startObjectRotation = RotationOf(*movingObject, localRotation);
    }

    void NodeExecutionUpdate(float deltaTime) override {
        if (!movingObject || !destinationObject) return;
        const float phase = clock.Advance(deltaTime, NodeDuration());
        // Position and rotation share one phase but have a curve each. Moving from x = 2 to x = 10
        // with an eased phase of 0.25 gives 2 + 0.25 * 8 = 4.
        Put(Lerp(startObjectPosition, PositionOf(*destinationObject, localPosition), phaseCurve.Evaluate(phase)),
            Lerp(startObjectRotation, RotationOf(*destinationObject, localRotation),
                 rotationPhaseCurve.Evaluate(phase)));
    }

    NodeSlotEnum NodeExecutionFinish() override {
        // Puts the object exactly on the destination as it is now. A curve that ends at 0.8 would
        // otherwise leave a move from 2 to 10 at 8.4. With the flag off, the pose of the last
        // update stays.
        if (movingObject && destinationObject && atEndSetFinalValues) {
            Put(PositionOf(*destinationObject, localPosition), RotationOf(*destinationObject, localRotation));
        }
        return S1;
    }

    // Callers check `movingObject` first, as this does not. A part that is switched off is not
    // written at all, so other code may drive it meanwhile.
    void Put(Vec3 position, Quat rotation) const {
        if (includeMovement) SetPosition(*movingObject, position, localPosition);
        if (includeRotation) SetRotation(*movingObject, rotation, localRotation);
    }

    Ref<ObjectID> objectToMove;
    Ref<ObjectID> moveToThisObject;
    bool includeMovement = true;
    bool localPosition = false;
    bool localRotation = false;
    Curve phaseCurve = LinearCurve();
    bool includeRotation = false;
    Curve rotationPhaseCurve = LinearCurve();
    bool atEndSetFinalValues = true;

    RunClock clock;
    Ref<Transform> movingObject;
    Ref<Transform> destinationObject;
    Vec3 startObjectPosition;
    Quat startObjectRotation;
};
ENGINE_TYPE(SceneObjectLinearMove, BaseLogicNode);

// Start and end are fixed when the node starts, and updates blend between these two rotations.
// Because a rotation keeps no count of whole turns, 270 degrees is travelled as 90 the other way,
// and 360 shows no turn at all.
class SceneObjectLinearRotationByVector : public NodeKind<SceneObjectLinearRotationByVector> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectLinearRotationByVector", Categories::Game_Object})
            .About("Turns an object by angles about its parent's axes or the world's, the short way.")
            .Field("objectToRotate", &Self::objectToRotate)
            .Field("rotationEnd", &Self::rotationEnd)
            .Field("worldRotation", &Self::worldRotation)
            .Field("rotationPhaseCurve", &Self::rotationPhaseCurve)
            .Field("atEndSetFinalValues", &Self::atEndSetFinalValues);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        rotatingObject = ComponentOf<Transform>(objectToRotate);
        if (!rotatingObject) return;
        // The helpers ask whether to work locally, hence the negated flag here and in the writes
        // below.
        startObjectRotation = RotationOf(*rotatingObject, !worldRotation);
        // The added turn stands on the left, which makes it act about the axes of the chosen
        // space. On the right it would act about the object's own axes.
        endObjectRotation = Quat::Euler(rotationEnd) * startObjectRotation;
    }

    void NodeExecutionUpdate(float deltaTime) override {
        // The clock advances even without an object, so the phase depends on time alone.
        const float eased = rotationPhaseCurve.Evaluate(clock.Advance(deltaTime, NodeDuration()));
        if (rotatingObject)
            SetRotation(*rotatingObject, Lerp(startObjectRotation, endObjectRotation, eased), !worldRotation);
    }

    NodeSlotEnum NodeExecutionFinish() override {
        // The stored end is written, not one worked out again from the current rotation, which
        // would add the angles a second time.
        if (rotatingObject && atEndSetFinalValues) SetRotation(*rotatingObject, endObjectRotation, !worldRotation);
        return S1;
    }

    Ref<ObjectID> objectToRotate;
    Vec3 rotationEnd;
    bool worldRotation = false;
    Curve rotationPhaseCurve = LinearCurve();
    bool atEndSetFinalValues = true;

    RunClock clock;
    Ref<Transform> rotatingObject;
    Quat startObjectRotation;
    Quat endObjectRotation;
};
ENGINE_TYPE(SceneObjectLinearRotationByVector, BaseLogicNode);

// Here `rotationEnd` is the pose to reach, not an amount to add. Each angle is blended as a plain
// number, so the way taken depends on how the start is read: from 350 to 10 the object turns back
// through 180 instead of going 20 degrees forward, and from 0 to 720 it makes two full turns.
class SceneObjectLinearRotationByVectorVer2 : public NodeKind<SceneObjectLinearRotationByVectorVer2> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectLinearRotationByVectorVer2", Categories::Game_Object})
            .About("Turns an object to local angles, from its own read as 0 to 360 and without wrapping.")
            .Field("objectToRotate", &Self::objectToRotate)
            .Field("rotationEnd", &Self::rotationEnd)
            .Field("rotationPhaseCurve", &Self::rotationPhaseCurve)
            .Field("atEndSetFinalValues", &Self::atEndSetFinalValues);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        rotatingObject = ComponentOf<Transform>(objectToRotate);
        // Angles are kept instead of a rotation because a rotation would lose the whole turns the
        // blend relies on. An object set to -10 is read as 350.
        if (rotatingObject) startObjectRotation = rotatingObject->LocalEulerAngles();
    }

    void NodeExecutionUpdate(float deltaTime) override {
        const float eased = rotationPhaseCurve.Evaluate(clock.Advance(deltaTime, NodeDuration()));
        if (rotatingObject) rotatingObject->SetLocalEulerAngles(Lerp(startObjectRotation, rotationEnd, eased));
    }

    NodeSlotEnum NodeExecutionFinish() override {
        if (rotatingObject && atEndSetFinalValues) rotatingObject->SetLocalEulerAngles(rotationEnd);
        return S1;
    }

    Ref<ObjectID> objectToRotate;
    Vec3 rotationEnd;
    Curve rotationPhaseCurve = LinearCurve();
    bool atEndSetFinalValues = true;

    RunClock clock;
    Ref<Transform> rotatingObject;
    Vec3 startObjectRotation;
};
ENGINE_TYPE(SceneObjectLinearRotationByVectorVer2, BaseLogicNode);

/// Hands a turn of any size to the timed-motion service, where it goes on even when the node is cancelled.
class HandedOverRotationNode : public BaseLogicNode {
protected:
    // The service takes sizes and directions apart: angles of (-450, 0, 90) go out as 450, 0 and
    // 90, with the reverse flag set for x alone. If the service is absent nothing turns, yet the
    // node still finishes and fires.
    void StartTurning(Transform& object) const {
        const auto service = Managers::CustomCoroutinesManager::Instance();
        if (!service) return;
        const Vec3 angles = Abs(rotationEnd);
        service->rotationCustom(object, NodeDuration(), rotationPhaseCurve, angles.x, angles.y, angles.z,
                                rotationEnd.x < 0, rotationEnd.y < 0, rotationEnd.z < 0, worldRotation);
    }

    Vec3 rotationEnd;
    bool worldRotation = false;
    Curve rotationPhaseCurve = LinearCurve();

private:
    // No end pose is written here, since the service carries the turn. The output follows the
    // node's own finish and does not ask whether the turn is complete.
    NodeSlotEnum NodeExecutionFinish() override { return S1; }
};

// Looks up its object once at the start and keeps no reference to it, because the node has nothing
// more to do with it after the hand-over.
class SceneObjectLinearRotationByVectorVer3
    : public NodeKind<SceneObjectLinearRotationByVectorVer3, HandedOverRotationNode> {
public:
    // The inherited fields are protected in the base, so they must be named through `Self`; naming
    // them through the base class would not compile here.
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectLinearRotationByVectorVer3", Categories::Game_Object})
            .About("Turns an object by angles of any size; cancelling does not stop it.")
            .Field("objectToRotate", &Self::objectToRotate)
            .Field("rotationEnd", &Self::rotationEnd)
            .Field("worldRotation", &Self::worldRotation)
            .Field("rotationPhaseCurve", &Self::rotationPhaseCurve);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        if (const auto object = ComponentOf<Transform>(objectToRotate)) StartTurning(*object);
    }

    Ref<ObjectID> objectToRotate;
};
ENGINE_TYPE(SceneObjectLinearRotationByVectorVer3, BaseLogicNode);

// Gives the same angles, duration and curve to several objects. Each turns from its own pose, as
// the node reads none.
class SceneObjectLinearMultipleRotationByVectorVer3
    : public NodeKind<SceneObjectLinearMultipleRotationByVectorVer3, HandedOverRotationNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectLinearMultipleRotationByVectorVer3", Categories::Game_Object})
            .About("Turns several objects by angles of any size; cancelling does not stop them.")
            .Field("listOfIDObjects", &Self::listOfIDObjects)
            .Field("rotationEnd", &Self::rotationEnd)
            .Field("worldRotation", &Self::worldRotation)
            .Field("rotationPhaseCurve", &Self::rotationPhaseCurve);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        // One request goes to the service for each transform visited, so the turns are separate
        // from one another.
        listOfIDObjects.ForEach<Transform>([this](Transform& object) { StartTurning(object); });
    }

    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(SceneObjectLinearMultipleRotationByVectorVer3, BaseLogicNode);

// The amounts are fixed when the node starts, and later changes to the value nodes have no effect
// on the run. Each axis has its own curve, so one may be nearly done while another has barely
// begun.
class SceneObjectRotationByValueGraph : public NodeKind<SceneObjectRotationByValueGraph> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectRotationByValueGraph", Categories::Game_Object})
            .About("Turns an object about its own axes by as many degrees as value nodes hold at the start.")
            .Field("objectID", &Self::objectID)
            .Field("rotateOnAxisX", &Self::rotateOnAxisX)
            .Field("valueNodeX", &Self::valueNodeX)
            .Field("rotationCurveX", &Self::rotationCurveX)
            .Field("rotateOnAxisY", &Self::rotateOnAxisY)
            .Field("valueNodeY", &Self::valueNodeY)
            .Field("rotationCurveY", &Self::rotationCurveY)
            .Field("rotateOnAxisZ", &Self::rotateOnAxisZ)
            .Field("valueNodeZ", &Self::valueNodeZ)
            .Field("rotationCurveZ", &Self::rotationCurveZ)
            .Field("atEndSetFinalValues", &Self::atEndSetFinalValues);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        // An axis that is switched off, or has no value node, counts as 0 degrees and leaves the
        // other axes to work as usual.
        const auto degrees = [](bool used, Ref<ValueNode> node) { return used && node ? node->Value() : 0; };
        deltaRotation = {degrees(rotateOnAxisX, valueNodeX), degrees(rotateOnAxisY, valueNodeY),
                         degrees(rotateOnAxisZ, valueNodeZ)};
        rotatingObject = ComponentOf<Transform>(objectID);
        if (rotatingObject) startRotation = rotatingObject->LocalRotation();
    }

    void NodeExecutionUpdate(float deltaTime) override {
        const float phase = clock.Advance(deltaTime, NodeDuration());
        // Passes the share of each axis's angle reached so far, where 0 is none of it and 1 the
        // whole.
        Turn({rotationCurveX.Evaluate(phase), rotationCurveY.Evaluate(phase), rotationCurveZ.Evaluate(phase)});
    }

    NodeSlotEnum NodeExecutionFinish() override {
        // A share of 1 on each axis gives the full angles whatever the curves end on. `Turn` tests
        // for the object itself, so no check is needed here.
        if (atEndSetFinalValues) Turn(Vec3::One);
        return S1;
    }

    // Works from the start rotation each time, so rounding does not build up and a repeated call
    // does no harm. With 90 degrees on y and a share of 0.5 the object stands 45 degrees from its
    // start. The angles are scaled before they become a rotation, so 720 degrees makes two turns.
    // The turn is on the right of the product, which makes it follow the object's own axes.
    void Turn(Vec3 share) const {
        if (rotatingObject) rotatingObject->SetLocalRotation(startRotation * Quat::Euler(deltaRotation * share));
    }

    Ref<ObjectID> objectID;
    // A value node counts only while the switch of its axis is on.
    bool rotateOnAxisX = false, rotateOnAxisY = false, rotateOnAxisZ = false;
    Ref<ValueNode> valueNodeX, valueNodeY, valueNodeZ;
    Curve rotationCurveX = LinearCurve(), rotationCurveY = LinearCurve(), rotationCurveZ = LinearCurve();
    bool atEndSetFinalValues = true;

    RunClock clock;
    Ref<Transform> rotatingObject;
    Quat startRotation;
    Vec3 deltaRotation;
};
ENGINE_TYPE(SceneObjectRotationByValueGraph, BaseLogicNode);

// Adds to the current rotation on each update and stores no start pose, so it can work on top of
// other movement. The finish writes no end value, and the total angle is the sum of the steps
// taken.
class SceneObjectSimpleRotation : public NodeKind<SceneObjectSimpleRotation> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectSimpleRotation", Categories::Game_Object})
            .About("Spins an object about an axis for its `nodeDuration`.")
            .Field("objectToMove", &Self::objectToMove)
            .Field("anglePerSecond", &Self::anglePerSecond)
            .Field("invertDirection", &Self::invertDirection)
            .Field("axis", &Self::axis)
            .Field("space", &Self::space);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        movingObject = ComponentOf<Transform>(objectToMove);
    }

    void NodeExecutionUpdate(float deltaTime) override {
        if (movingObject)
            movingObject->Rotate(axis, anglePerSecond * (invertDirection ? -deltaTime : deltaTime), space);
    }

    NodeSlotEnum NodeExecutionFinish() override { return S1; }

    Ref<ObjectID> objectToMove;
    float anglePerSecond = 45;
    bool invertDirection = false;
    Vec3 axis = Vec3::Up;
    Space space = Space::Self;

    Ref<Transform> movingObject;
};
ENGINE_TYPE(SceneObjectSimpleRotation, BaseLogicNode);

// The curve scales the speed, not the angle reached. With a curve that rises straight from 0 to 1,
// 90 degrees a second over 2 seconds comes to about 90 degrees in all, not 180. A negative curve
// value turns the object backwards.
class SceneObjectSimpleRotation2 : public NodeKind<SceneObjectSimpleRotation2> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectSimpleRotation2", Categories::Game_Object})
            .About("Spins an object for its `nodeDuration`, at a speed that follows a curve.")
            .Field("objectID", &Self::objectID)
            .Field("anglePerSecond", &Self::anglePerSecond)
            .Field("space", &Self::space)
            .Field("speedCurve", &Self::speedCurve);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        rotatingObject = ComponentOf<Transform>(objectID);
    }

    void NodeExecutionUpdate(float deltaTime) override {
        const float speed = speedCurve.Evaluate(clock.Advance(deltaTime, NodeDuration()));
        // Each axis has its own speed: with 90 on y, a step of 0.1 seconds and a curve value of
        // 0.5, the object turns 4.5 degrees about y.
        if (rotatingObject) rotatingObject->Rotate(anglePerSecond * (deltaTime * speed), space);
    }

    NodeSlotEnum NodeExecutionFinish() override { return S1; }

    Ref<ObjectID> objectID;
    Vec3 anglePerSecond;
    Space space = Space::Self;
    Curve speedCurve = LinearCurve();

    RunClock clock;
    Ref<Transform> rotatingObject;
};
ENGINE_TYPE(SceneObjectSimpleRotation2, BaseLogicNode);

// Counts its own time instead of using a `RunClock`, because the movement is measured against the
// length of a cycle and not against the node's duration. No finish step is defined here, so the
// object stays where the last update put it.
class CurveObjectMovement : public NodeKind<CurveObjectMovement> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CurveObjectMovement", Categories::Game_Object})
            .About("Moves an object along a spline again and again for its `nodeDuration`. Fires nothing.")
            .Field("objectToMove", &Self::objectToMove)
            .Field("curve", &Self::curve)
            .Field("phaseCurve", &Self::phaseCurve)
            .Field("durationPerCycle", &Self::durationPerCycle)
            .AtLeast(0);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        movingObject = ComponentOf<Transform>(objectToMove);
        spline = ComponentOf<Spline>(curve);
    }

    void NodeExecutionUpdate(float deltaTime) override {
        if (!movingObject || !spline) return;
        elapsedTime += deltaTime;
        // Keeps the fraction of the current cycle: with 3 seconds a cycle, 7.5 seconds is 2.5
        // cycles, so the phase is 0.5. A length of 0 is accepted by the field, and the test avoids
        // dividing by it; the object is then held at the curve's value for phase 0.
        const float phase = durationPerCycle == 0 ? 0 : Repeat(elapsedTime / durationPerCycle, 1);
        // The position is set in the world. At the end of a cycle the phase drops back to 0, so
        // with a rising curve on an open spline the object jumps from the end to the beginning.
        movingObject->SetPosition(spline->PositionAtRatio(phaseCurve.Evaluate(phase)));
    }

    Ref<ObjectID> objectToMove;
    Ref<ObjectID> curve;
    Curve phaseCurve = LinearCurve();
    float durationPerCycle = 3;

    Ref<Transform> movingObject;
    Ref<Spline> spline;
    float elapsedTime = 0;
};
ENGINE_TYPE(CurveObjectMovement, BaseLogicNode);

class CurvePoint : public NodeKind<CurvePoint> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CurvePoint", Categories::Utilities})
            .About("Sets which handles a point of a spline has.")
            .Field("moveToThisObject", &Self::moveToThisObject)
            .Field("controlTypePoint", &Self::controlTypePoint);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // A reference without a spline point changes nothing, and the output fires all the same.
        if (const auto point = ComponentOf<SplinePoint>(moveToThisObject)) point->controlType = controlTypePoint;
        return S1;
    }

    Ref<ObjectID> moveToThisObject;
    SplinePoint::ControlType controlTypePoint = SplinePoint::ControlType::None;
};
ENGINE_TYPE(CurvePoint, BaseLogicNode);

class SceneObjectLayerChange : public NodeKind<SceneObjectLayerChange> {
public:
    /// In content, a layer's name or its number.
    struct LayerNumber {
        void Read(const Json& json, ContentReader& reader) {
            // A name is read as a mask with one bit set, and counting the zeros below that bit
            // gives the layer's number: a mask of 32 has five zeros below its bit, so it is layer
            // 5. A number in the content is taken as it is.
            value = json.IsString() ? std::countr_zero(reader.Read<LayerMask>(json).bits) : reader.Read<int>(json);
        }

        int value = 0;
    };

    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectLayerChange", Categories::Game_Object})
            .About("Puts objects, and the active ones below them, on a layer.")
            .Field("objectsToChange", &Self::objectsToChange)
            .Field("includeChildren", &Self::includeChildren)
            .Field("layer", &Self::layer);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        objectsToChange.ForEach<SceneObject>([this](SceneObject& object) {
            object.SetLayer(layer.value);
            // Leaves the lambda for this object only; the loop goes on with the next one in the
            // list.
            if (!includeChildren) return;
            // Transforms are searched for because they lead to the objects that own them, and the
            // layer is set on the owner.
            for (const auto& child : object.FindAllInChildren<Transform>()) child->Owner().SetLayer(layer.value);
        });
        return S1;
    }

    ObjectIDListForLogicNode objectsToChange;
    bool includeChildren = true;
    LayerNumber layer;
};
ENGINE_TYPE(SceneObjectLayerChange, BaseLogicNode);

// Applies one chosen operation to a whole list at the moment the node finishes. There is no
// blending and no record of the earlier state, so a reset cannot be undone from here.
class SceneObjectManipulation : public NodeKind<SceneObjectManipulation> {
public:
    enum class SceneObjectManipulationOperationEnum {
        SetActiveTrue,
        SetActiveFalse,
        ResetLocalPosition,
        ResetLocalRotation,
        ResetWorldPosition,
        ResetWorldRotation,
    };

    static void Describe(Type<Self>& type) {
        Kind(type, {"SceneObjectManipulation", Categories::System})
            .About("Switches objects on or off, or resets their positions or rotations.")
            .Field("operation", &Self::operation)
            .Field("listOfIDObjects", &Self::listOfIDObjects);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        listOfIDObjects.ForEach<Transform>([this](Transform& object) { Apply(object); });
        return S1;
    }

    void Apply(Transform& object) const {
        // The switch has no default, so a new operation needs its own case here or it will do
        // nothing.
        switch (operation) {
            using enum SceneObjectManipulationOperationEnum;
        case SetActiveTrue: return object.Owner().SetActive(true);
        case SetActiveFalse: return object.Owner().SetActive(false);
        // The local and world resets differ for an object with a parent. Under a parent at (5, 0,
        // 0), the local reset puts the object at (5, 0, 0) in the world, while the world reset
        // puts it at the world's origin.
        case ResetLocalPosition: return object.SetLocalPosition({});
        case ResetLocalRotation: return object.SetLocalRotation({});
        case ResetWorldPosition: return object.SetPosition({});
        case ResetWorldRotation: return object.SetRotation({});
        }
    }

    SceneObjectManipulationOperationEnum operation = SceneObjectManipulationOperationEnum::SetActiveTrue;
    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(SceneObjectManipulation, BaseLogicNode);

// Moves a list of objects under one parent in a single step. By default the rotation in the world
// is kept; with `preserveChildsLocalRot` it is the rotation relative to the parent that is kept,
// and the object may visibly turn.
class ParentManipulation : public NodeKind<ParentManipulation> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ParentManipulation", Categories::System})
            .About("Makes objects children of another, leaving them where they are.")
            .Field("preserveChildsLocalRot", &Self::preserveChildsLocalRot)
            .Field("parentID", &Self::parentID)
            .Field("childIDs", &Self::childIDs);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto parent = ComponentOf<Transform>(parentID);
        // A missing parent ends the step early, so the children keep the parents they have instead
        // of being detached.
        if (!parent) return S1;
        childIDs.ForEach<Transform>([&](Transform& child) {
            // Has to be read before the parent changes, as the change works out new local values
            // to hold the object in place.
            const Quat before = child.LocalRotation();
            child.SetParent(parent);
            // Puts the old local rotation back under the new parent. A child with 30 degrees about
            // y, placed under a parent turned 90 about y, ends at 120 in the world. Its position
            // is not touched.
            if (preserveChildsLocalRot) child.SetLocalRotation(before);
        });
        return S1;
    }

    bool preserveChildsLocalRot = false;
    Ref<ObjectID> parentID;
    ObjectIDListForLogicNode childIDs;
};
ENGINE_TYPE(ParentManipulation, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
