#pragma once

#include <string_view>

#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"

namespace KVT::Zelph::Core::Cameras {

/// The T on the object of an id that the designer must fill in.
template <class T>
Engine::Ref<T> Require(Engine::Ref<ObjectID> id, std::string_view warningWhenEmpty) {
    if (!id) General::Debugging::Logging::LogWarning(warningWhenEmpty);
    return ComponentOf<T>(id);
}

}  // namespace KVT::Zelph::Core::Cameras
