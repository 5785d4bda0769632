#pragma once

#include <vector>

#include "Engine/Core/SceneObject.h"

namespace KVT::Zelph::Core::InputControl {

/// The components that hear one kind of report, in order. One may be listed twice.
template <class Receiver>
class ReceiverList {
public:
    /// Adds the object's own components that can hear the report, if the mask asks for it.
    template <class Mask>
    void AddComponentsToList(const Engine::Ref<Engine::SceneObject>& object, Mask mask, Mask report) {
        if (!object || !HasAny(mask, report)) return;
        for (const auto& receiver : object->GetAll<Receiver>()) receivers.push_back(receiver);
    }

    /// A receiver may change the list, or fail, without harm to the others.
    template <class Call>
    void ForEach(Call call) const {
        for (size_t i = 0; i < receivers.size(); ++i) Engine::Guard(Engine::Ref(receivers[i]), call);
    }

    template <class... Parameters, class... Arguments>
    void Send(void (Receiver::*report)(Parameters...), Arguments&&... arguments) const {
        ForEach([&](Receiver& receiver) { (receiver.*report)(arguments...); });
    }

private:
    std::vector<Engine::Ref<Receiver>> receivers;
};

}  // namespace KVT::Zelph::Core::InputControl
