#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine {

inline Ref<SceneObject> ParentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

template <class Handler>
bool IsLiveHandler(const Ref<Handler>& handler) {
    const auto component = handler.template As<Component>();
    return component && component->IsLive();
}

/// The object, or its nearest ancestor, that has an enabled handler of this kind.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    for (; object; object = ParentOf(*object)) {
        for (const auto& handler : object->GetAll<Handler>()) {
            if (IsLiveHandler(handler)) return object;
        }
    }
    return nullptr;
}

/// Calls the handlers of the object that were enabled when the call began.
template <class Handler, class... Args>
void Send(Ref<SceneObject> object, void (Handler::*method)(Args&...), Args&... args) {
    if (!object) return;
    auto handlers = object->GetAll<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) { return !IsLiveHandler(handler); });
    for (const auto& handler : handlers) Guard(handler, [&](Handler& alive) { (alive.*method)(args...); });
}

}  // namespace Engine
