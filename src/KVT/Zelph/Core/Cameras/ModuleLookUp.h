#pragma once

#include <string_view>

#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"

namespace KVT::Zelph::Core::Cameras {

/// The component of that kind on the object registered under the id, if any.
template <class T>
Engine::Ref<T> LookUp(Engine::Ref<ObjectID> id) {
    const auto found = id ? Managers::ComponentsManager::Instance()->TryGetIDComponent(id) : nullptr;
    return found ? found->template Get<T>() : nullptr;
}

/// The same for an id that the designer must fill in.
template <class T>
Engine::Ref<T> Require(Engine::Ref<ObjectID> id, std::string_view warningWhenEmpty) {
    if (!id) General::Debugging::Logging::LogWarning(warningWhenEmpty);
    return LookUp<T>(id);
}

}  // namespace KVT::Zelph::Core::Cameras
