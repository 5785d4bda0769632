#pragma once

#include "Engine/Core/Behaviour.h"
#include "KVT/Zelph/Core/ObjectID.h"

namespace KVT::Zelph::Core {

/// Lets designer data find this object by an id, from the moment it wakes.
class IdentifiableComponent : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<IdentifiableComponent>& type);

    /// Without one the component never registers.
    const Engine::Ref<ObjectID>& CompID() const { return _compID; }
    void SetCompID(Engine::Ref<ObjectID> value) { _compID = value; }

    /// The object starts hidden, yet can be found: it is switched off once the scene's components have registered.
    bool DeactivateAfterRegistration() const { return _deactivateAfterRegistration; }
    void SetDeactivateAfterRegistration(bool value) { _deactivateAfterRegistration = value; }

protected:
    void Wake() override;
    void OnDestroy() override;
    virtual void InvokeRegister();
    virtual void DeactAfterReg() { Owner().SetActive(false); }

private:
    Engine::Ref<ObjectID> _compID;
    bool _deactivateAfterRegistration = false;
};

/// The component that is registered under the id. This and the two below are empty when anything is missing.
inline Engine::Ref<IdentifiableComponent> Identified(const Engine::Ref<ObjectID>& id) {
    return id ? id->GetFromComponentsManager() : nullptr;
}

/// The object that the id names.
inline Engine::Ref<Engine::SceneObject> ObjectOf(const Engine::Ref<ObjectID>& id) {
    const Engine::Ref<IdentifiableComponent> identified = Identified(id);
    return identified ? &identified->Owner() : nullptr;
}

/// The first T on the object that the id names: its Transform, say.
template <class T>
Engine::Ref<T> ComponentOf(const Engine::Ref<ObjectID>& id) {
    const Engine::Ref<IdentifiableComponent> identified = Identified(id);
    return identified ? identified->Get<T>() : nullptr;
}

}  // namespace KVT::Zelph::Core
