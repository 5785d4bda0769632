/*
 * Passes trigger contacts on to the IBaseZoneInterface found on or above the entering or leaving
 * object. The zone hands over itself and the delegates its kind supplies; those made by Bind call
 * back into the holder when they are run.
 */
#include "KVT/Zelph/Core/InputControl/BaseZone.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

namespace {

template <class Holder>
BaseZone::ZoneDelegate Bind(const SceneObject& go, void (Holder::*action)(BaseZone&)) {
    const Ref<Holder> holder = go.FindInParents<Holder>();
    // An empty std::function throws when called, so whoever receives the delegate has to test it
    // first.
    if (!holder) return {};
    // The holder is tested at each run, since the delegate may be kept after the holder has gone.
    return [holder, action](BaseZone& zone) {
        if (holder) (*holder.*action)(zone);
    };
}

}  // namespace

ENGINE_TYPE(BaseZone, Behaviour);
ENGINE_TYPE(SnapZone, BaseZone);
ENGINE_TYPE(TriggerZone, BaseZone);

void BaseZone::Wake() {
    ColliderComponent()->SetTrigger(true);
}

void BaseZone::OnTriggerEnter(Collider& other) {
    SceneObject& go = other.Owner();
    if (const auto holder = go.FindInParents<IBaseZoneInterface>()) {
        holder->EnterZone(*this, GetDelegateEnter(go), GetDelegateUpdate(go), GetDelegateFixedUpdate(go));
    }
}

void BaseZone::OnTriggerExit(Collider& other) {
    if (const auto holder = other.FindInParents<IBaseZoneInterface>())
        holder->ExitZone(*this, GetDelegateExit(other.Owner()));
}

BaseZone::ZoneDelegate SnapZone::GetDelegateFixedUpdate(SceneObject& go) {
    return Bind(go, &ISnapZone::HandleSnapZoneFixedUpdate);
}

BaseZone::ZoneDelegate TriggerZone::GetDelegateEnter(SceneObject& go) {
    return Bind(go, &ITriggerZone::HandleZoneEnter);
}

}  // namespace KVT::Zelph::Core::InputControl
