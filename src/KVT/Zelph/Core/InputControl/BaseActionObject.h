#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Curve.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Rigidbody.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectEventData.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/ReceiverList.h"

namespace KVT::Zelph::Core::InputControl {

class InputAreaGroup;

/// A puzzle part that the player grabs with one finger or the mouse. This base binds the pointer, runs while the body
/// is awake and reports to receivers; the kinds derived from it do the moving. A part at rest disables itself.
class BaseActionObject : public Engine::Behaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPotentialDragHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IEndDragHandler,
                         public Engine::ITriggerListener,
                         public Engine::ICollisionListener {
public:
    using BasicEvents = InputControl::BasicEvents;

    struct BasicEventReceivers {
        static void Describe(Engine::Type<BasicEventReceivers>& type);

        Engine::Ref<Engine::SceneObject> receiver;
        BasicEvents receiveEvents{};
    };

    static void Describe(Engine::Type<BaseActionObject>& type);
    void Check(Engine::Checker& checker) const override;

    Engine::Ref<Engine::Rigidbody> RigidBody() const { return rigidBody ? rigidBody : Get<Engine::Rigidbody>(); }
    /// The colliders by which the part is grabbed.
    const std::vector<Engine::Ref<Engine::Collider>>& RigidBodyColliders() const { return rigidBodyColliders; }
    bool ChildrenColliders() const { return childrenColliders; }
    bool MultiInputEnabled() const { return enableMultipleInput; }
    /// True from the grab until the pointer is lifted.
    bool ControlByUser() const { return controlByUser; }

    /// Switches the grab colliders off, lets go and stops, in this order, each if asked.
    void deactivateAO(bool deactivateColliders, bool stopAO, bool releaseAO, bool turnOffGravity);
    /// Ends a grab as if the pointer had been lifted.
    void releaseObject(bool turnOffGravity);
    void enabledAllRigidBodyColliders(bool enabled);
    virtual void stopObject(bool sleepRigidBody);
    /// Ends whatever the part is doing by itself.
    virtual void HandleFinishAO() {}
    void setCenterOfMass(const Engine::Transform& t);

    /// Takes the present pose as the reference, unless that has been done.
    void firstInitValues();
    /// Does so in any case.
    void hardInitAO() { InitValues(); }
    /// Sets the part's own record of where in its range it stands, without moving it.
    virtual void setObjectByPhase(float /*phase*/) {}
    /// Moves the body to that point of its range.
    virtual void setObjectPositionByPhase(float /*phase*/) {}
    /// Starts a snap if one applies where the part stands.
    virtual void refreshSnap() {}

    /// Fills the receiver lists from `eventReceivers`.
    void refreshEventReceivers(bool clearPreviousEventReceivers);
    /// Sends the reports that are due.
    void checkAllTriggersOnce() { checkTriggers(); }
    /// Reports a start, a move and an end, whatever `sendTriggers` says.
    void hardRefresh();
    void CallHitCollisionEvent();
    /// Casts the latest pointer's ray at the input areas again.
    void tryInitPointerObject();

    /// A trigger contact that has passed the filters. A puzzle that blocks the part itself passes null.
    virtual void EnterTriggerOccur(Engine::Collider* /*collider*/) {}
    virtual void ExitTriggerOccur(Engine::Collider* /*collider*/) {}

    void OnPointerDown(Engine::PointerEvent&) final {}
    void OnInitializePotentialDrag(Engine::PointerEvent& eventData) final;
    void OnBeginDrag(Engine::PointerEvent& eventData) final;
    void OnDrag(Engine::PointerEvent& eventData) final;
    void OnPointerUp(Engine::PointerEvent& eventData) final;
    void OnEndDrag(Engine::PointerEvent& eventData) final;

    bool sendTriggers = true;  ///< Switches all basic reports but the hits.
    std::vector<BasicEventReceivers> eventReceivers;

protected:
    void Wake() override;
    void OnDisable() override;

    /// Each comes just before the report of the same name.
    virtual void InitializePotentialDrag(Engine::PointerEvent&) {}
    virtual void BeginDrag(Engine::PointerEvent&) {}
    virtual void Drag(Engine::PointerEvent&) {}
    virtual void PointerUp(Engine::PointerEvent&) {}
    virtual void EndDrag(Engine::PointerEvent&) {}

    /// A grab collider met, or left, a solid one.
    virtual void EnterCollisonOccur(const Engine::Collision&) {}
    virtual void ExitCollisionOccur(const Engine::Collision&) {}

    /// Captures the reference pose and derives the kind's tables.
    virtual void InitValues() {}
    /// The movement of one fixed step.
    virtual void PhysicFixedUpdate() = 0;
    /// The reports that follow a fixed step.
    virtual void checkTriggers();
    virtual bool isAOMoving() const = 0;
    virtual bool isAOEndMoving() const { return !isAOMoving(); }
    /// Whether the part must keep running while its body sleeps.
    virtual bool notDeactivateAO() const { return false; }
    /// Whether it needs one more step after that.
    virtual bool lastTryForDeactivationAO() const { return false; }

    void CallHitLimitEvent(bool inSnap);
    void CallEndMovingEvent();
    /// Reports the end of a move unless that has been done.
    void tryEndMoving();

    Engine::Rigidbody& Body() const { return *RigidBody(); }
    /// Where the pointer met the input areas; the origin if it missed them.
    Engine::Vec3 PointerPoint() const { return rayCastResultOnInputArea.worldPosition; }
    /// The speed at which to follow a pointer that is this far away, in the kind's own measure.
    float SpeedAt(float distance) const;

    Engine::PointerHit rayCastResultOnInputArea;
    float speed = 4;
    bool controlByUser = false;
    bool firstInitOccur = false;

private:
    struct Receivers {
        ReceiverList<IBeginDragHandlerActionObject> IBeginDragHandlerReceivers;
        ReceiverList<IDragHandlerActionObject> IDragHandlerReceivers;
        ReceiverList<IPointerUpHandleActionObject> IPointerUpHandleReceivers;
        ReceiverList<IEndDragHandlerActionObject> IEndDragHandlerReceivers;
        ReceiverList<IInitializePotentialDragHandlerActionObject> IInitializePotentialDragHandlerReceivers;
        ReceiverList<IStartMovingHandlerActionObject> IStartMovingHandlerReceivers;
        ReceiverList<IMovingHandlerActionObject> IMovingHandlerActionReceivers;
        ReceiverList<IEndMovingHandlerActionObject> IEndMovingHandlerActionReceivers;
        ReceiverList<IHitLimitActionObject> IHitLimitActionReceivers;
        ReceiverList<IHitCollisionActionObject> IHitCollisionActionReceivers;
    };

    void OnEnable() final;
    void FixedStep() final;
    void OnTriggerEnter(Engine::Collider& other) final;
    void OnTriggerExit(Engine::Collider& other) final;
    void OnCollisionEnter(const Engine::Collision& collision) final;
    void OnCollisionExit(const Engine::Collision& collision) final;

    void FindColliders();
    bool AcceptsTrigger(const Engine::Collider& other) const;
    Engine::Routine startCheckTriggers();
    bool isAOStartMoving() const { return wasEndMoveSend && isAOMoving(); }
    void CallStartMovingEvent();
    void CallMovingEvent();

    bool AcceptsGrab(const Engine::PointerEvent& eventData) const;
    bool IsBoundTo(const Engine::PointerEvent& eventData) const { return lastPointerID == eventData.pointerId; }
    void Track(Engine::PointerEvent& eventData);
    Engine::PointerHit GetRayCastResultFromAreas(int fingerID) const;
    void HoldBody();
    void LetBodyGo();
    void SetBodyDragged(bool dragged);
    /// Switches the input areas off and leaves the ray caster's list of held parts.
    void Unregister();

    Engine::Ref<InputAreaGroup> gameArea;
    Engine::Ref<InputAreaGroup> infiniteArea;  ///< Asked when the first gives no hit.
    bool enableMultipleInput = false;          ///< May be grabbed while another part is held.
    bool childrenColliders = false;            ///< Grabbed by its children's colliders instead of its own.
    float maxSQRDistanceMove = 200;            ///< The distance at which `speedCurve` ends.
    Engine::Curve speedCurve = Engine::Curve::Constant(0, 1, 1);
    float dragForStoppingObject = 0.5f;
    float dragForMovingObject = 0.5f;
    float angularDragForStoppingObject = 0.5f;
    float angularDragForMovingObject = 0.5f;
    float massForStoppingObject = 1;
    float massForMovingObject = 1;
    bool controlGravity = false;                          ///< No gravity while held.
    bool controlKinematic = false;                        ///< Kinematic unless held.
    Engine::Ref<Engine::PhysicsMaterial> physicMaterial;  ///< On the grab colliders unless dragged.
    Engine::Ref<Engine::Transform> centerOfMass;          ///< Taken at each grab.
    Engine::Ref<Engine::Transform> centerOfMassOnStop;    ///< Taken at each release.
    bool resetCenterOfMassOnStop = false;
    std::vector<Engine::Ref<Engine::Transform>> ignoreCollisionObjects;
    bool useTriggerEvents = false;
    bool callFirstInitvaluesFunctionOnAwake = false;
    bool disableObjectOnAwake = false;

    Engine::Ref<Engine::Rigidbody> rigidBody;
    std::vector<Engine::Ref<Engine::Collider>> rigidBodyColliders;
    std::vector<Engine::Ref<Engine::Collider>> ignoreCollisionColliders;
    std::vector<Engine::Ref<Engine::Collider>> enterCollisionColliders;
    Receivers receivers;

    std::optional<int> lastPointerID;  ///< Bound from the grab to the end of the drag, or of the tap.
    std::shared_ptr<Engine::PointerEvent> lastPointerEventData;
    bool beginOccured = false;
    bool sendingPointerUp = false;    ///< The pointer-up reports are going out: a release now skips that step.
    bool replayingPointerUp = false;  ///< A release replays the pointer-up step: a release inside it skips it too.

    Engine::RoutineHandle checkTriggerCor;
    bool CheckTriggersAfterFixedUpdate = false;
    bool wasEndMoveSend = true;
    bool wasLastTryForDeactivationOccur = false;
};

}  // namespace KVT::Zelph::Core::InputControl
