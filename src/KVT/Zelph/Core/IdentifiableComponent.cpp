/*
 * Registers a component with the ComponentsManager when it wakes and unregisters it when it is
 * destroyed. On request it also joins an event that later switches its object off.
 */
#include "KVT/Zelph/Core/IdentifiableComponent.h"

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"
#include "KVT/Zelph/Core/Managers/EventManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core {

ENGINE_TYPE(IdentifiableComponent, Behaviour);

void IdentifiableComponent::Describe(Type<IdentifiableComponent>& type) {
    type.Field("id", &IdentifiableComponent::_compID)
        .Field("deactivateAfterRegistration", &IdentifiableComponent::_deactivateAfterRegistration);
}

void IdentifiableComponent::Wake() {
    // This call is virtual, so a derived class can add registrations of its own. It precedes the
    // join, so deactivation cannot be triggered before registration.
    InvokeRegister();
    if (!_deactivateAfterRegistration) return;
    EventManager::Instance()->callDeactivateRegisterEvent->deactivateRegisterIDComponent.Join(
        this, &IdentifiableComponent::DeactAfterReg);
}

void IdentifiableComponent::OnDestroy() {
    if (const auto manager = ComponentsManager::Instance(true)) manager->UnRegisterIDComponent(this);
}

void IdentifiableComponent::InvokeRegister() {
    if (const auto manager = ComponentsManager::Instance()) manager->RegisterIDComponent(this);
}

}  // namespace KVT::Zelph::Core
