/*
 * Lets a pointer grab a physical part, drag it and let it go, and reports the grab and the part's
 * movement to receivers. A press binds one pointer through lastPointerID; the later pointer steps
 * ignore other pointers, refresh the tracked hit, run a hook and then tell the receivers. Holding,
 * dragging and releasing also switch the body's gravity, mass, drag and centre of mass. Movement
 * is reported apart from this, by a routine that runs after the physics step. A part whose body
 * sleeps disables itself, and the small activation component wakes it on the next press.
 */
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"
#include "KVT/Zelph/Core/InputControl/InputAreas.h"
#include "KVT/Zelph/Helpers/Layers.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using General::InputControl::PhysicRayCaster;
namespace Layers = Helpers::Layers;

namespace {

constexpr int FirstFinger = 0;

/// For this long after a finger has grabbed a part, a second one may still make a pinch of it.
constexpr float PinchGraceSeconds = 0.5f;

// Compares by address, so two colliders with equal settings still count as different.
bool Lists(const std::vector<Ref<Collider>>& colliders, const Collider& collider) {
    return std::find(colliders.begin(), colliders.end(), &collider) != colliders.end();
}

/// Enables the resting part on its object when that is pressed, in time for the same press to grab it.
class ActivationActionObject : public Behaviour, public IPointerDownHandler {
    void Wake() override { bAO = Get<BaseActionObject>(); }

    void OnPointerDown(PointerEvent& eventData) override {
        const Ref<SceneObject> pressed = eventData.pressHit.object;
        // With ChildrenColliders, any press that reaches this handler enables the part. Otherwise
        // the object hit must bear the part's name, so a press on a differently named child leaves
        // it resting.
        if (bAO && (bAO->ChildrenColliders() || (pressed && pressed->Name() == bAO->Name()))) bAO->SetEnabled(true);
    }

    Ref<BaseActionObject> bAO;
};

}  // namespace

ENGINE_TYPE(BaseActionObject, Behaviour);
ENGINE_TYPE(ActivationActionObject, Behaviour);

void BaseActionObject::BasicEventReceivers::Describe(Type<BasicEventReceivers>& type) {
    type.Field("receiver", &BasicEventReceivers::receiver).Field("receiveEvents", &BasicEventReceivers::receiveEvents);
}

void BaseActionObject::Describe(Type<BaseActionObject>& type) {
    using Self = BaseActionObject;
    type.Field("sendTriggers", &Self::sendTriggers)
        .Field("eventReceivers", &Self::eventReceivers)
        .Field("gameArea", &Self::gameArea)
        .Field("infiniteArea", &Self::infiniteArea)
        .Field("enableMultipleInput", &Self::enableMultipleInput)
        .Field("speed", &Self::speed)
        .Field("maxSQRDistanceMove", &Self::maxSQRDistanceMove)
        .Field("speedCurve", &Self::speedCurve)
        .Field("dragForStoppingObject", &Self::dragForStoppingObject)
        .Field("dragForMovingObject", &Self::dragForMovingObject)
        .Field("angularDragForStoppingObject", &Self::angularDragForStoppingObject)
        .Field("angularDragForMovingObject", &Self::angularDragForMovingObject)
        .Field("massForStoppingObject", &Self::massForStoppingObject)
        .Field("massForMovingObject", &Self::massForMovingObject)
        .Field("controlGravity", &Self::controlGravity)
        .Field("controlKinematic", &Self::controlKinematic)
        .Field("physicMaterial", &Self::physicMaterial)
        .Field("centerOfMass", &Self::centerOfMass)
        .Field("centerOfMassOnStop", &Self::centerOfMassOnStop)
        .Field("resetCenterOfMassOnStop", &Self::resetCenterOfMassOnStop)
        .Field("childrenColliders", &Self::childrenColliders)
        .Field("ignoreCollisionObjects", &Self::ignoreCollisionObjects)
        .Field("useTriggerEvents", &Self::useTriggerEvents)
        .Field("callFirstInitvaluesFunctionOnAwake", &Self::callFirstInitvaluesFunctionOnAwake)
        .Field("disableObjectOnAwake", &Self::disableObjectOnAwake)
        .Property("ControlByUser", &Self::ControlByUser);
}

void BaseActionObject::Check(Checker& checker) const {
    // The hold, drag and fixed-step code uses the body without testing for it, so a part cannot
    // work without one.
    if (!Get<Rigidbody>()) checker.Report(*this, "needs a Rigidbody on its object");
}

void BaseActionObject::deactivateAO(bool deactivateColliders, bool stopAO, bool releaseAO, bool turnOffGravity) {
    if (deactivateColliders) enabledAllRigidBodyColliders(false);
    if (releaseAO) releaseObject(turnOffGravity);
    if (stopAO) stopObject(false);
}

// Ends a grab from code by replaying the last event through the ordinary release steps. The event
// outlives the grab, so the bound pointer decides: with none bound, both steps return at once.
// After a press without a drag, OnPointerUp unbinds and OnEndDrag does nothing; after a drag,
// OnEndDrag completes the release.
void BaseActionObject::releaseObject(bool turnOffGravity) {
    if (const auto eventData = lastPointerEventData) {
        // A pointer-up receiver letting go would otherwise hear its own report again, and again.
        if (!sendingPointerUp && !replayingPointerUp) {
            replayingPointerUp = true;
            OnPointerUp(*eventData);
            replayingPointerUp = false;
        }
        OnEndDrag(*eventData);
    }
    // Must follow the release, since LetBodyGo turns gravity on when controlGravity is set.
    if (turnOffGravity) Body().SetUseGravity(false);
}

void BaseActionObject::enabledAllRigidBodyColliders(bool enabled) {
    for (const auto& collider : rigidBodyColliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

void BaseActionObject::stopObject(bool sleepRigidBody) {
    if (sleepRigidBody) Body().Sleep();
}

void BaseActionObject::setCenterOfMass(const Transform& t) {
    // The body takes its centre of mass in the part's own space, while t is placed in the world,
    // so the position is converted first.
    Body().SetCenterOfMass(GetTransform().InverseTransformPoint(t.Position()));
}

void BaseActionObject::firstInitValues() {
    // Wake or the first grab may get here first; InitValues runs for whichever does, and later
    // calls return. The flag is set afterwards, so an InitValues that throws is tried again next
    // time.
    if (firstInitOccur) return;
    InitValues();
    firstInitOccur = true;
}

void BaseActionObject::refreshEventReceivers(bool clearPreviousEventReceivers) {
    // Without clearing, the lists keep what they hold, including receivers of entries since
    // removed from eventReceivers. Pass true after changing those entries.
    if (clearPreviousEventReceivers) receivers = {};
    for (const BasicEventReceivers& entry : eventReceivers) {
        const auto add = [&](auto& list, BasicEvents report) {
            list.AddComponentsToList(entry.receiver, entry.receiveEvents, report);
        };
        // Each report has its own list and needs its own line here; without one, its list stays
        // empty and its receivers hear nothing.
        add(receivers.IBeginDragHandlerReceivers, BasicEvents::IBeginDragHandler);
        add(receivers.IDragHandlerReceivers, BasicEvents::IDragHandler);
        add(receivers.IPointerUpHandleReceivers, BasicEvents::IPointerUpHandleActionObject);
        add(receivers.IEndDragHandlerReceivers, BasicEvents::IEndDragHandler);
        add(receivers.IInitializePotentialDragHandlerReceivers, BasicEvents::IInitializePotentialDragHandler);
        add(receivers.IStartMovingHandlerReceivers, BasicEvents::IStartMovingHandler);
        add(receivers.IMovingHandlerActionReceivers, BasicEvents::IMovingHandlerAction);
        add(receivers.IEndMovingHandlerActionReceivers, BasicEvents::IEndMovingHandlerAction);
        add(receivers.IHitLimitActionReceivers, BasicEvents::IHitLimitAction);
        add(receivers.IHitCollisionActionReceivers, BasicEvents::IHitCollisionAction);
    }
}

void BaseActionObject::hardRefresh() {
    // Sends the three movement reports in their natural order, whether or not the part moves. It
    // goes round sendTriggers and the wasEndMoveSend latch, so it works as a forced refresh.
    CallStartMovingEvent();
    CallMovingEvent();
    CallEndMovingEvent();
}

void BaseActionObject::tryInitPointerObject() {
    const auto caster = PhysicRayCaster::Instance();
    std::vector<PointerHit> newRayCastResult;
    if (caster && lastPointerEventData) caster->Raycast(*lastPointerEventData, newRayCastResult);
}

void BaseActionObject::OnInitializePotentialDrag(PointerEvent& eventData) {
    if (!AcceptsGrab(eventData)) return;
    lastPointerID = eventData.pointerId;
    lastPointerEventData = eventData.Keep();
    // Marks a press that has not become a drag. OnPointerUp and OnDisable read this to learn which
    // parts of the release are theirs.
    beginOccured = false;
    // Finger 0 gets the 0.5 s in which a pinch may form; the left mouse button gets 0.
    PhysicRayCaster::Instance()->addNewActionObject(this, eventData.pointerId == FirstFinger ? PinchGraceSeconds : 0);

    // The areas are moved to the grabbed point and switched on before Track, which looks for the
    // pointer's hit on them.
    for (const auto& area : {gameArea, infiniteArea}) {
        if (!area) continue;
        area->MoveInputArea(eventData.currentHit.worldPosition);
        area->ActivateInputArea();
    }
    tryInitPointerObject();
    Track(eventData);
    HoldBody();

    // The starting values must exist before the hook below, which may be the first code to use
    // them.
    firstInitValues();
    InitializePotentialDrag(eventData);
    if (!sendTriggers) return;
    receivers.IInitializePotentialDragHandlerReceivers.Send(
        &IInitializePotentialDragHandlerActionObject::OnInitializePotentialDragActionObject, eventData, *this);
}

void BaseActionObject::OnBeginDrag(PointerEvent& eventData) {
    if (!IsBoundTo(eventData)) return;
    Track(eventData);
    BeginDrag(eventData);
    if (sendTriggers) {
        receivers.IBeginDragHandlerReceivers.Send(&IBeginDragHandlerActionObject::OnBeginDragActionObject, eventData,
                                                  *this);
    }
    // A receiver may have let go, and then no end of this drag will come.
    if (!IsBoundTo(eventData)) return;
    // Set after the receivers on purpose. One that lets go above still finds false, so OnPointerUp
    // unbinds the pointer itself, and the test before this line keeps the body from taking its
    // dragging values.
    beginOccured = true;
    SetBodyDragged(true);
}

void BaseActionObject::OnDrag(PointerEvent& eventData) {
    if (!IsBoundTo(eventData)) return;
    // Comes before the hook, so that Drag works from this event's hit on the input areas and not
    // the previous one.
    Track(eventData);
    Drag(eventData);
    if (sendTriggers)
        receivers.IDragHandlerReceivers.Send(&IDragHandlerActionObject::OnDragActionObject, eventData, *this);
}

void BaseActionObject::OnPointerUp(PointerEvent& eventData) {
    // After a drag the pointer stays bound through the release, whose receivers may ask for a release of their own:
    // one asked for by a start of a snap in `PointerUp` replays this step in full, before these reports go out.
    if (!IsBoundTo(eventData)) return;
    Track(eventData);
    // Without a drag no OnEndDrag follows, so the binding has to end here. After a drag it is left
    // for OnEndDrag to end.
    if (!beginOccured) lastPointerID.reset();
    LetBodyGo();
    Guard(*this, [&] { PointerUp(eventData); });
    if (sendTriggers) {
        // While this is set, a receiver that calls releaseObject skips the pointer-up step and
        // goes straight to OnEndDrag.
        sendingPointerUp = true;
        receivers.IPointerUpHandleReceivers.Send(&IPointerUpHandleActionObject::OnPointerUpActionObject, eventData,
                                                 *this);
        sendingPointerUp = false;
    }
    Unregister();
}

void BaseActionObject::OnEndDrag(PointerEvent& eventData) {
    if (!IsBoundTo(eventData)) return;
    // Unbinds before the hook and receivers run, so a release asked for by one of them finds no
    // bound pointer and cannot start this step again.
    lastPointerID.reset();
    EndDrag(eventData);
    if (sendTriggers) {
        receivers.IEndDragHandlerReceivers.Send(&IEndDragHandlerActionObject::OnEndDragActionObject, eventData, *this);
    }
    SetBodyDragged(false);
}

void BaseActionObject::Wake() {
    FindColliders();
    refreshEventReceivers(false);
    // Fetched before firstInitValues, whose hook may need the body. Disabling comes last, so that
    // a part that starts at rest is already fully set up when a press enables it.
    rigidBody = Get<Rigidbody>();
    if (callFirstInitvaluesFunctionOnAwake) firstInitValues();
    if (disableObjectOnAwake) SetEnabled(false);
}

void BaseActionObject::OnEnable() {
    checkTriggerCor = StartRoutine(startCheckTriggers());
}

void BaseActionObject::OnDisable() {
    StopRoutine(checkTriggerCor);

    // No pointer event reaches a disabled part, so a grab must end here.
    if (!std::exchange(lastPointerID, std::nullopt)) return;
    Unregister();
    // The two halves are undone separately, because a part may be disabled between pointer-up and
    // end of drag: controlByUser is then already false, but the dragging mass and drag values are
    // still on. Receivers are not told of this end.
    if (controlByUser) LetBodyGo();
    if (beginOccured) SetBodyDragged(false);
}

void BaseActionObject::FixedStep() {
    // A sleeping part that nobody holds disables itself unless notDeactivateAO objects. If
    // lastTryForDeactivationAO returns true, one more step is granted: the first pass finds the
    // flag false, sets it and runs the physics; the next pass, if the part still sleeps, finds it
    // true and disables.
    if (Body().IsSleeping() && !controlByUser && !notDeactivateAO()) {
        if (!lastTryForDeactivationAO() || std::exchange(wasLastTryForDeactivationOccur, true)) {
            // Called directly because disabling stops the routine that would otherwise send the
            // last movement reports.
            checkTriggers();
            wasLastTryForDeactivationOccur = false;
            return SetEnabled(false);
        }
    }
    CheckTriggersAfterFixedUpdate = true;
    PhysicFixedUpdate();
}

Routine BaseActionObject::startCheckTriggers() {
    while (true) {
        co_await AfterFixedStep{};
        // Waiting until after the fixed step means the reports describe the body once physics has
        // moved it. Taking the flag back limits this to one check for each FixedStep that got as
        // far as setting it.
        if (std::exchange(CheckTriggersAfterFixedUpdate, false)) Guard(*this, [this] { checkTriggers(); });
    }
}

void BaseActionObject::checkTriggers() {
    if (!sendTriggers) return;
    // The three tests are independent, so one check may send start, moving and end, in that order.
    // A start reopens the latch, so the next end is reported once, even if isAOEndMoving stays
    // true for many steps.
    if (isAOStartMoving()) {
        wasEndMoveSend = false;
        CallStartMovingEvent();
    }
    if (isAOMoving()) CallMovingEvent();
    if (isAOEndMoving()) tryEndMoving();
}

void BaseActionObject::tryEndMoving() {
    // Latch first: a receiver may ask for the reports again.
    if (!std::exchange(wasEndMoveSend, true)) CallEndMovingEvent();
}

void BaseActionObject::CallStartMovingEvent() {
    receivers.IStartMovingHandlerReceivers.Send(&IStartMovingHandlerActionObject::OnStartMovingActionObject,
                                                controlByUser, *this);
}

void BaseActionObject::CallMovingEvent() {
    receivers.IMovingHandlerActionReceivers.Send(&IMovingHandlerActionObject::OnMovingActionObject, controlByUser,
                                                 *this);
}

void BaseActionObject::CallEndMovingEvent() {
    receivers.IEndMovingHandlerActionReceivers.Send(&IEndMovingHandlerActionObject::OnEndMovingActionObject,
                                                    controlByUser, *this);
}

void BaseActionObject::CallHitLimitEvent(bool inSnap) {
    receivers.IHitLimitActionReceivers.Send(&IHitLimitActionObject::OnHitLimitActionObject, controlByUser, inSnap,
                                            *this);
}

void BaseActionObject::CallHitCollisionEvent() {
    receivers.IHitCollisionActionReceivers.Send(&IHitCollisionActionObject::OnHitCollisionActionObject, controlByUser,
                                                *this);
}

float BaseActionObject::SpeedAt(float distance) const {
    // The distance becomes a share of maxSQRDistanceMove, clamped to 0 to 1, and the curve turns
    // that into a factor on speed. With speed 10 and a maximum of 4, a distance of 1 reads the
    // curve at 0.25, and 9 reads it at 1. The maximum must not be 0, and both must be in the same
    // unit.
    return speed * speedCurve.Evaluate(Clamp01(distance / maxSQRDistanceMove));
}

void BaseActionObject::OnTriggerEnter(Collider& other) {
    if (AcceptsTrigger(other)) EnterTriggerOccur(&other);
}

void BaseActionObject::OnTriggerExit(Collider& other) {
    if (AcceptsTrigger(other)) ExitTriggerOccur(&other);
}

void BaseActionObject::OnCollisionEnter(const Collision& collision) {
    if (!Lists(rigidBodyColliders, collision.own) || Lists(ignoreCollisionColliders, collision.other)) return;
    // The list holds an outside collider once, even if several of the part's own colliders touch
    // it, while the hook below runs for each contact.
    if (!Lists(enterCollisionColliders, collision.other)) enterCollisionColliders.push_back(collision.other);
    EnterCollisonOccur(collision);
}

void BaseActionObject::OnCollisionExit(const Collision& collision) {
    // Only a collider recorded on entry reports its exit, so ignored ones stay silent at both
    // ends.
    if (std::erase(enterCollisionColliders, &collision.other) > 0) ExitCollisionOccur(collision);
}

bool BaseActionObject::AcceptsTrigger(const Collider& other) const {
    const std::string& layer = LayerName(other.Owner().Layer());
    // Enter and exit share this test, so a collider on one of these helper layers, or on the
    // ignore list, raises neither.
    return useTriggerEvents && !Lists(ignoreCollisionColliders, other) && layer != Layers::INPUT_AREA_LAYER &&
           layer != Layers::ZONE_LAYER && layer != Layers::CAMERA_PLANE_FITTER;
}

void BaseActionObject::FindColliders() {
    // In this mode the collider on the part's own object is left out. A child's collider counts if
    // it is on the action layer and its search upwards ends at this part, so those of a part
    // nested inside stay with that part. Inactive children are included, since this runs once,
    // from Wake.
    if (childrenColliders) {
        for (const auto& collider : FindAllInChildren<Collider>(Inactive::Include)) {
            const SceneObject& object = collider->Owner();
            if (&object != &Owner() && LayerName(object.Layer()) == Layers::ACTION_OBJECT_LAYER &&
                object.FindInParents<BaseActionObject>() == this) {
                rigidBodyColliders.push_back(collider);
            }
        }
    } else if (const auto own = Get<Collider>()) {
        rigidBodyColliders.push_back(own);
    }
    for (const auto& object : ignoreCollisionObjects) {
        if (object) ignoreCollisionColliders.push_back(object->Get<Collider>());
    }
}

bool BaseActionObject::AcceptsGrab(const PointerEvent& eventData) const {
    const bool canGrab = eventData.pointerId == FirstFinger || eventData.pointerId == PointerEvent::LeftButtonId;
    // A child that takes the press, such as an item in a drawer, gets its release too, so the grab would never end.
    const bool ownPress =
        eventData.pressed == &Owner() && (childrenColliders || eventData.currentHit.object == &Owner());
    // A bound part refuses a second pointer, so a grab cannot change hands midway. Unless
    // enableMultipleInput is set, it also refuses while the caster reports any part under control.
    return !lastPointerID && canGrab && ownPress &&
           (enableMultipleInput || !PhysicRayCaster::Instance()->isAOUnderControl());
}

void BaseActionObject::Track(PointerEvent& eventData) {
    rayCastResultOnInputArea = GetRayCastResultFromAreas(eventData.pointerId);
    lastPointerEventData = eventData.Keep();
}

PointerHit BaseActionObject::GetRayCastResultFromAreas(int fingerID) const {
    // gameArea is asked first, and infiniteArea serves only when the pointer misses it. If neither
    // is hit, an empty hit is returned.
    for (const auto& area : {gameArea, infiniteArea}) {
        if (PointerHit hit; area && area->GetRayCastResult(fingerID, hit)) return hit;
    }
    return {};
}

void BaseActionObject::HoldBody() {
    controlByUser = true;
    if (centerOfMass) setCenterOfMass(*centerOfMass);
    if (controlGravity) Body().SetUseGravity(false);
    if (controlKinematic) Body().SetKinematic(false);
}

void BaseActionObject::LetBodyGo() {
    controlByUser = false;
    // The reset must precede the next line, or it would wipe out the centre set from
    // centerOfMassOnStop.
    if (resetCenterOfMassOnStop) Body().ResetCenterOfMass();
    if (centerOfMassOnStop) setCenterOfMass(*centerOfMassOnStop);
    // Fixed values are written, not the ones from before the grab: with these switches set, a
    // released part ends with gravity on and kinematic, however it began.
    if (controlGravity) Body().SetUseGravity(true);
    if (controlKinematic) Body().SetKinematic(true);
}

void BaseActionObject::SetBodyDragged(bool dragged) {
    Body().SetDrag(dragged ? dragForMovingObject : dragForStoppingObject);
    Body().SetAngularDrag(dragged ? angularDragForMovingObject : angularDragForStoppingObject);
    Body().SetMass(dragged ? massForMovingObject : massForStoppingObject);
    for (const auto& collider : rigidBodyColliders) {
        // physicMaterial acts on a part at rest and is taken off during a drag. If none is set,
        // the colliders keep their own.
        if (physicMaterial && collider) collider->SetMaterial(dragged ? nullptr : physicMaterial);
    }
}

void BaseActionObject::Unregister() {
    for (const auto& area : {gameArea, infiniteArea}) {
        if (area) area->DeactivateInputArea();
    }
    // This also runs from OnDisable, when the caster may no longer exist, so its absence is
    // accepted.
    if (const auto caster = PhysicRayCaster::Instance(true)) caster->removeActionObject(this);
}

}  // namespace KVT::Zelph::Core::InputControl
