/*
 * Calls the registered objects once per phase, priority by priority, and within a priority in
 * order of registration. Objects are never unregistered: references that have become empty are
 * dropped at the start of their priority's turn.
 */
#include "KVT/Zelph/Core/Managers/CoreTimingManager.h"

#include "Engine/Content/Type.h"
#include "KVT/General/Debugging/Logging.h"

using namespace Engine;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(CoreTimingManager, Behaviour);

void CoreTimingManager::Register(Ref<IUpdatedFromCoreTiming> obj, CoreTimingPriorityTableUpdate order) {
    if (!obj) return Logging::LogError("Registering empty object for Core Timing !");
    // Priorities count from 1 and the table from 0, so LogicHandlers, 3, goes to index 2. A value
    // outside the enum makes at() throw.
    table.at(static_cast<size_t>(order) - 1).push_back(obj);
}

void CoreTimingManager::ExecuteUpdate(UpdateType ut) {
    const auto step = ut == UpdateType::Update ? &IUpdatedFromCoreTiming::CoreTimingUpdate
                                               : &IUpdatedFromCoreTiming::CoreTimingLateUpdate;
    for (auto& objects : table) {
        std::erase(objects, Ref<IUpdatedFromCoreTiming>());
        // By index: an object that registers meanwhile has its turn in this phase.
        for (size_t i = 0; i < objects.size(); ++i) {
            // The reference is copied because a Register call from inside the step may reallocate
            // this vector.
            Guard(Ref(objects[i]), [step](IUpdatedFromCoreTiming& object) { (object.*step)(); });
        }
    }
}

}  // namespace KVT::Zelph::Core::Managers
