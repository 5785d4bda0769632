/*
 * Lets a logic graph act on the movable parts of a scene and branch on how far wheels have been
 * turned. The nodes hold object IDs and look the components up anew when they run, so they keep no
 * hold on a part between runs. Where a lookup fails, the acting nodes change nothing and still
 * leave by S1, so the graph goes on. Two shared bases carry common work: TriggerRefresher for a
 * single or per-frame refresh, and AngleCheck for the two comparisons, which differ only in how an
 * angle counts.
 */
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"

namespace KVT::Zelph::Core::Graphs::Logic {

using namespace Engine;
using namespace InputControl;

namespace {

using Wheel = SnapNormalRotationActionObject;

// Searches from the object up through its parents, so the ID may name a child of the part, such as
// an object that carries a collider. Gives null when the ID finds no object or the search finds no
// part, and callers must test for that.
Ref<BaseActionObject> PartAtOrAbove(const Ref<ObjectID>& id) {
    const auto object = ObjectOf(id);
    return object ? object->FindInParents<BaseActionObject>() : nullptr;
}

// Holds the fields and the work that the two refresh nodes share. NodeExecutionFinish here only
// picks the output; a derived node decides whether Refresh runs once, at the end, or in each
// update.
class TriggerRefresher : public BaseLogicNode {
protected:
    NodeSlotEnum NodeExecutionFinish() override { return S1; }

    void Refresh() const {
        const auto part = ComponentOf<BaseActionObject>(aoID);
        if (!part) return;
        // The part is enabled and its body woken before it is asked to report, so that a disabled
        // or sleeping part is refreshed too. It stays enabled afterwards.
        part->SetEnabled(true);
        part->RigidBody()->WakeUp();
        // Just one of the two report calls runs. The snap refresh follows either of them.
        hardRefresh ? part->hardRefresh() : part->checkAllTriggersOnce();
        if (checkSnap) part->refreshSnap();
    }

    // Protected and not private, since the derived nodes take the addresses of these fields in
    // Describe. C++ allows that through Self, but not through TriggerRefresher.
    Ref<ObjectID> aoID;
    bool checkSnap = false;
    bool hardRefresh = false;
};

// Adds up one share for each wheel and compares the sum, on the left, with totalValue. With wheels
// at 90 and -30 and a totalValue of 100 under GreaterOrEqual, shares that keep the sign give 60
// and fail, while shares without it give 120 and pass.
class AngleCheck : public BaseLogicNode {
protected:
    // Final, so that derived nodes vary Share alone. An empty list leaves the sum at 0, which
    // counts as true with the default totalValue of 0 and GreaterOrEqual.
    NodeSlotEnum NodeExecutionFinish() final {
        float sum = 0;
        listOfAO.ForEach<Wheel>([&](const Wheel& wheel) { sum += Share(wheel.SignedTotalDeltaAngle()); });
        return Branch(Compare(sum, compareOperation, totalValue));
    }

    virtual float Share(float angle) const = 0;

    ObjectIDListForLogicNode listOfAO;
    float totalValue = 0;
    CompareOperationEnum compareOperation = CompareOperationEnum::GreaterOrEqual;
};

class DeactivateActionObject : public NodeKind<DeactivateActionObject> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"DeactivateActionObject", Categories::ActionObject})
            .About("Lets go of a part, stops it and switches its grab colliders off.")
            .Field("actionObjectID", &Self::actionObjectID)
            .Field("turnOffGravity", &Self::turnOffGravity)
            .Field("stopObjectOnRelease", &Self::stopObjectOnRelease)
            .Field("onlyDeactivateColliders", &Self::onlyDeactivateColliders)
            .Field("hardDisableScript", &Self::hardDisableScript);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto part = PartAtOrAbove(actionObjectID);
        if (!part) return S1;
        // Release and stop come before the colliders are switched off. With
        // onlyDeactivateColliders both are skipped, so turnOffGravity and stopObjectOnRelease have
        // no effect, but hardDisableScript below still applies.
        if (!onlyDeactivateColliders) {
            part->releaseObject(turnOffGravity);
            if (stopObjectOnRelease) part->stopObject(true);
        }
        part->enabledAllRigidBodyColliders(false);
        // Comes last, so that the calls above reach the part before this node disables it.
        if (hardDisableScript) part->SetEnabled(false);
        return S1;
    }

    Ref<ObjectID> actionObjectID;
    bool turnOffGravity = false;
    bool stopObjectOnRelease = true;
    bool onlyDeactivateColliders = false;
    bool hardDisableScript = false;
};
ENGINE_TYPE(DeactivateActionObject, BaseLogicNode);

// Turns back only the collider step of DeactivateActionObject. A component disabled there by
// hardDisableScript stays disabled until something else enables it, as ActionObjectRefreshTriggers
// does.
class ActivateActionObject : public NodeKind<ActivateActionObject> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActivateActionObject", Categories::ActionObject})
            .About("Switches a part's grab colliders on.")
            .Field("actionObjectID", &Self::actionObjectID);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        if (const auto part = PartAtOrAbove(actionObjectID)) part->enabledAllRigidBodyColliders(true);
        return S1;
    }

    Ref<ObjectID> actionObjectID;
};
ENGINE_TYPE(ActivateActionObject, BaseLogicNode);

class ActionObjectProperties : public NodeKind<ActionObjectProperties> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectProperties", Categories::ActionObject})
            .About(
                "Switches a part's reports (off unless `sendBasicEvents`), and can replace its receivers, release, "
                "stop and initialise it.")
            .Field("aoID", &Self::aoID)
            .Field("sendBasicEvents", &Self::sendBasicEvents)
            .Field("checkTriggers", &Self::checkTriggers)
            .Field("initValuesAO", &Self::initValuesAO)
            .Field("setEventReceivers", &Self::setEventReceivers)
            .Field("flags", &Self::flags)
            .Field("receiversGO", &Self::receiversGO)
            .Field("releaseAO", &Self::releaseAO)
            .Field("stopObject", &Self::stopObject)
            .Field("hardINITAO", &Self::hardINITAO);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto part = ComponentOf<BaseActionObject>(aoID);
        if (!part) return S1;
        // The one setting written on every run. Leaving sendBasicEvents false therefore turns the
        // reports off even when the node is used for something else, such as a release.
        part->sendTriggers = sendBasicEvents;
        if (initValuesAO) part->firstInitValues();
        // Enables the part for the check and leaves it enabled. The check runs before the
        // receivers are replaced, so moving it below that step would change which receivers are in
        // place while it runs.
        if (checkTriggers) {
            part->SetEnabled(true);
            part->checkAllTriggersOnce();
        }
        if (setEventReceivers) ReplaceReceivers(*part);
        // The argument is fixed to false here, where DeactivateActionObject passes its
        // turnOffGravity.
        if (releaseAO) part->releaseObject(false);
        if (stopObject) part->stopObject(true);
        if (hardINITAO) part->hardInitAO();
        return S1;
    }

    // Pairs receiversGO with flags by index and stops at the shorter list: three receivers with
    // two flags give two entries at most. An ID that finds no object is dropped together with its
    // own flag, so later pairs stay matched. The old receivers are cleared first, so empty lists
    // leave the part with none.
    void ReplaceReceivers(BaseActionObject& part) const {
        part.eventReceivers.clear();
        for (size_t i = 0; i < std::min(flags.size(), receiversGO.List().size()); ++i) {
            if (const auto receiver = ObjectOf(receiversGO.List()[i]))
                part.eventReceivers.push_back({receiver, flags[i]});
        }
        // Called once the list is complete, even if it has ended up empty.
        part.refreshEventReceivers(true);
    }

    Ref<ObjectID> aoID;
    bool sendBasicEvents = false;
    bool checkTriggers = false;
    bool initValuesAO = false;
    bool setEventReceivers = false;
    std::vector<BasicEvents> flags;  ///< One mask for each receiver.
    ObjectIDListForLogicNode receiversGO;
    bool releaseAO = false;
    bool stopObject = false;
    bool hardINITAO = false;
};
ENGINE_TYPE(ActionObjectProperties, BaseLogicNode);

class ActionObjectRefreshTriggers : public NodeKind<ActionObjectRefreshTriggers, TriggerRefresher> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectRefreshTriggers", Categories::ActionObject})
            .About(
                "Wakes a part and has it report, so that observers catch up with it; with `checkSnap` it also snaps.")
            .Field("aoID", &Self::aoID)
            .Field("checkSnap", &Self::checkSnap)
            .Field("hardRefresh", &Self::hardRefresh);
    }

private:
    // Overrides the base's finish, which does no work, so that the refresh happens once, as the
    // node ends.
    NodeSlotEnum NodeExecutionFinish() override {
        Refresh();
        return S1;
    }
};
// Registered with BaseLogicNode as its base, because TriggerRefresher in between is a plain helper
// that is not registered itself.
ENGINE_TYPE(ActionObjectRefreshTriggers, BaseLogicNode);

class ActionObjectRefreshTriggersInUpdate : public NodeKind<ActionObjectRefreshTriggersInUpdate, TriggerRefresher> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectRefreshTriggersInUpdate", Categories::ActionObject})
            .About("Wakes a part and has it report in every frame of its `nodeDuration`.")
            .Field("aoID", &Self::aoID)
            .Field("checkSnap", &Self::checkSnap)
            .Field("hardRefresh", &Self::hardRefresh);
    }

private:
    // Does the whole refresh in each update, enabling the part included, so a part that something
    // else disables meanwhile is enabled again at the next update. The inherited finish adds no
    // refresh, so a run without updates does nothing to the part.
    void NodeExecutionUpdate(float) override { Refresh(); }
};
ENGINE_TYPE(ActionObjectRefreshTriggersInUpdate, BaseLogicNode);

class ActionObjectSetCenterOfMass : public NodeKind<ActionObjectSetCenterOfMass> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectSetCenterOfMass", Categories::ActionObject})
            .About("Moves a part's centre of mass to where another object stands.")
            .Field("aoID", &Self::aoID)
            .Field("centerOfMassTransformID", &Self::centerOfMassTransformID);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto part = ComponentOf<BaseActionObject>(aoID);
        const auto center = ComponentOf<Transform>(centerOfMassTransformID);
        // Both lookups must succeed, or the centre of mass stays as it was.
        if (part && center) part->setCenterOfMass(*center);
        return S1;
    }

    Ref<ObjectID> aoID;
    Ref<ObjectID> centerOfMassTransformID;
};
ENGINE_TYPE(ActionObjectSetCenterOfMass, BaseLogicNode);

class ActionObjectExitSnapZone : public NodeKind<ActionObjectExitSnapZone> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectExitSnapZone", Categories::ActionObject})
            .About("Has a part leave a zone where it stands.")
            .Field("aoID", &Self::aoID)
            .Field("baseZoneID", &Self::baseZoneID);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto part = ComponentOf<BaseZoneActionObject>(aoID);
        const auto zone = ComponentOf<BaseZone>(baseZoneID);
        // Needs a BaseZoneActionObject as well as the zone; a part of another kind is left alone.
        if (part && zone) part->ExitZone(*zone, {});
        return S1;
    }

    Ref<ObjectID> aoID;
    Ref<ObjectID> baseZoneID;
};
ENGINE_TYPE(ActionObjectExitSnapZone, BaseLogicNode);

class ActionObjectSnapEnabled : public NodeKind<ActionObjectSnapEnabled> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectSnapEnabled", Categories::ActionObject})
            .About("Switches a part's snapping, and can give a wheel new notches.")
            .Field("aoID", &Self::aoID)
            .Field("enabledSnap", &Self::enabledSnap)
            .Field("snapInfos", &Self::snapInfos)
            .Field("modifiedSnap", &Self::modifiedSnap)
            .Field("snapSpeed", &Self::snapSpeed)
            .Field("blockControl", &Self::blockControl);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto part = ComponentOf<BaseTriggerSnapActionObject>(aoID);
        if (!part) return S1;
        // Runs while snapEnabled still holds its old value. After the assignment below it would
        // find snapping already off.
        if (!enabledSnap) part->HandleFinishAO();
        part->snapEnabled = enabledSnap;
        // New notches reach only a part that is also a wheel, and an empty list keeps the notches
        // it has. This does not depend on enabledSnap, so notches can be replaced while snapping
        // is being switched off.
        if (const auto wheel = part->Get<Wheel>(); wheel && !snapInfos.empty()) wheel->refreshNewSnapsInfo(snapInfos);
        if (modifiedSnap) {
            // Written only with modifiedSnap, so that the defaults of 1 and true do not overwrite
            // the part's own settings.
            part->snapSpeed = snapSpeed;
            part->blockControl = blockControl;
        }
        return S1;
    }

    Ref<ObjectID> aoID;
    bool enabledSnap = false;
    SharedList<Wheel::SnapInfo> snapInfos;
    bool modifiedSnap = false;  ///< Whether the two below are set.
    float snapSpeed = 1;
    bool blockControl = true;
};
ENGINE_TYPE(ActionObjectSnapEnabled, BaseLogicNode);

class ActionObjectTriggerEnabled : public NodeKind<ActionObjectTriggerEnabled> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectTriggerEnabled", Categories::ActionObject})
            .About("Switches a wheel's trigger-range reports by `enabledSnap`, and can give it new ranges.")
            .Field("aoID", &Self::aoID)
            .Field("enabledSnap", &Self::enabledSnap)
            .Field("triggerInfos", &Self::triggerInfos);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        if (const auto wheel = ComponentOf<Wheel>(aoID)) {
            // In spite of its name, enabledSnap leaves snapping alone here. The switch is set
            // before new ranges are handed over, and an empty triggerInfos keeps the present ones.
            wheel->sendTriggerZoneEvents = enabledSnap;
            if (!triggerInfos.empty()) wheel->refreshNewTriggerInfo(triggerInfos);
        }
        return S1;
    }

    Ref<ObjectID> aoID;
    bool enabledSnap = false;
    SharedList<Wheel::TriggerInfo> triggerInfos;
};
ENGINE_TYPE(ActionObjectTriggerEnabled, BaseLogicNode);

class ActionObjectTriggerCustomTriggerEnabled : public NodeKind<ActionObjectTriggerCustomTriggerEnabled> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectTriggerCustomTriggerEnabled", Categories::ActionObject})
            .About("Switches the trigger-range reports of a wheel or slider by `enabledSnap`.")
            .Field("aoID", &Self::aoID)
            .Field("enabledSnap", &Self::enabledSnap);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Looks for the wider base type, where ActionObjectTriggerEnabled asks for a Wheel, so
        // that sliders are found too.
        if (const auto part = ComponentOf<BaseCustomTriggerZoneActionObject>(aoID))
            part->sendTriggerZoneEvents = enabledSnap;
        return S1;
    }

    Ref<ObjectID> aoID;
    bool enabledSnap = false;
};
ENGINE_TYPE(ActionObjectTriggerCustomTriggerEnabled, BaseLogicNode);

class ActionObjectDirectionRestrictionsChange : public NodeKind<ActionObjectDirectionRestrictionsChange> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectDirectionRestrictionsChange", Categories::ActionObject})
            .About("Replaces the ranges in which the player cannot turn a wheel one way or either.")
            .Help(
                {.description = "Description: Replaces the direction restrictions of a SnapNormalRotationActionObject.",
                 .params = "Params: Its ID and the new restrictions."})
            .Field("aoID", &Self::aoID)
            .Field("restrictions", &Self::restrictions);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The list is passed on even when it is empty, unlike snapInfos and triggerInfos in the
        // nodes above, where empty means that nothing is replaced.
        if (const auto wheel = ComponentOf<Wheel>(aoID)) wheel->SetNewDirectionRestrictions(restrictions);
        return S1;
    }

    Ref<ObjectID> aoID;
    std::vector<Wheel::DirectionInfo> restrictions;
};
ENGINE_TYPE(ActionObjectDirectionRestrictionsChange, BaseLogicNode);

class ActionObjectRotationInfoChange : public NodeKind<ActionObjectRotationInfoChange> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectRotationInfoChange", Categories::ActionObject})
            .About("Replaces a wheel's limits and axis, and can set its angle: this is how a saved wheel is restored.")
            .Field("aoID", &Self::aoID)
            .Field("startAngle", &Self::startAngle)
            .Field("endAngle", &Self::endAngle)
            .Field("rotationInfo", &Self::rotationInfo)
            .Field("initValues", &Self::initValues)
            .Field("refreshInitRotation", &Self::refreshInitRotation)
            .Field("loop", &Self::loop)
            .Field("changeRotationInfo", &Self::changeRotationInfo)
            .Field("setDeltaAngle", &Self::setDeltaAngle)
            .Field("setPositionByDeltaAngle", &Self::setPositionByDeltaAngle)
            .Field("deltaAngle", &Self::deltaAngle)
            .Field("valueNoteToSetDelta", &Self::valueNoteToSetDelta);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto wheel = ComponentOf<Wheel>(aoID);
        if (!wheel) return S1;
        // Limits, axis and loop are replaced together on every run, whatever the flags say, so a
        // field left at its default overwrites the wheel's value. The flag changeRotationInfo
        // decides only whether refreshRotationInfo is called at the end.
        wheel->rotationInfo = {startAngle, endAngle, rotationInfo, loop};
        if (initValues) wheel->firstInitValues();
        if (refreshInitRotation) wheel->refreshInitRotation();
        // A linked value node wins over deltaAngle: with a deltaAngle of 90 and a node whose value
        // is 45, the angle becomes 45. The angle is set before the object is positioned, because
        // the positioning goes by the current one.
        if (setDeltaAngle)
            wheel->SetSignedTotalDeltaAngle(valueNoteToSetDelta ? valueNoteToSetDelta->Value() : deltaAngle);
        if (setPositionByDeltaAngle) wheel->setObjectPositionByCurrentDelta();
        if (changeRotationInfo) wheel->refreshRotationInfo();
        return S1;
    }

    Ref<ObjectID> aoID;
    float startAngle = 0;
    float endAngle = 0;
    RotatingVector rotationInfo = RotatingVector::Up;
    bool initValues = false;
    bool refreshInitRotation = false;
    bool loop = false;
    bool changeRotationInfo = true;
    bool setDeltaAngle = false;
    bool setPositionByDeltaAngle = false;
    float deltaAngle = 0;
    Ref<ValueNode> valueNoteToSetDelta;
};
ENGINE_TYPE(ActionObjectRotationInfoChange, BaseLogicNode);

class ActionObjectCustomDefinedPoints : public NodeKind<ActionObjectCustomDefinedPoints> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ActionObjectCustomDefinedPoints", Categories::ActionObject})
            .About("Gives a slider new end points.")
            .Field("aoID", &Self::aoID)
            .Field("startPointID", &Self::startPointID)
            .Field("endPointID", &Self::endPointID);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto slider = ComponentOf<SnapLinearBasicMovementCustomDefinedActionObject>(aoID);
        const auto start = ComponentOf<Transform>(startPointID), end = ComponentOf<Transform>(endPointID);
        // All three are needed, so this node never leaves a slider with one new end point and one
        // old one. The slider is given the transforms, not positions read from them here.
        if (slider && start && end) {
            slider->startPoint = start;
            slider->endPoint = end;
        }
        return S1;
    }

    Ref<ObjectID> aoID;
    Ref<ObjectID> startPointID;
    Ref<ObjectID> endPointID;
};
ENGINE_TYPE(ActionObjectCustomDefinedPoints, BaseLogicNode);

class CheckExactSignedDeltaAOObject : public NodeKind<CheckExactSignedDeltaAOObject, AngleCheck> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CheckExactSignedDeltaAOObject", Categories::Utilities})
            .Outputs(2)
            .About("Compares the sum of the angles of wheels with `totalValue`.")
            .Field("listOfAO", &Self::listOfAO)
            .Field("totalValue", &Self::totalValue)
            .Field("compareOperation", &Self::compareOperation);
    }

private:
    // Keeps the sign, so turns in opposite directions cancel out: 40 and -40 add up to 0.
    float Share(float angle) const override { return angle; }
};
ENGINE_TYPE(CheckExactSignedDeltaAOObject, BaseLogicNode);

class CheckSignedDeltaAOObjects : public NodeKind<CheckSignedDeltaAOObjects, AngleCheck> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CheckSignedDeltaAOObjects", Categories::Utilities})
            .Outputs(2)
            .About("Compares the sum of the angles of wheels, each without its sign, with `totalValue`.")
            .Field("listOfAO", &Self::listOfAO)
            .Field("totalValue", &Self::totalValue)
            .Field("compareOperation", &Self::compareOperation);
    }

private:
    // Drops the sign of each angle before it is added, in spite of the class name, so 40 and -40
    // add up to 80.
    float Share(float angle) const override { return std::abs(angle); }
};
ENGINE_TYPE(CheckSignedDeltaAOObjects, BaseLogicNode);

}  // namespace
}  // namespace KVT::Zelph::Core::Graphs::Logic
