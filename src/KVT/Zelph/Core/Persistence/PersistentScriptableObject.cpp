/*
 * Registers the abstract saved asset type with the engine under Engine::Asset.
 */
#include "KVT/Zelph/Core/Persistence/PersistentScriptableObject.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::Persistence {

ENGINE_TYPE(PersistentScriptableObject, Engine::Asset);

}  // namespace KVT::Zelph::Core::Persistence
