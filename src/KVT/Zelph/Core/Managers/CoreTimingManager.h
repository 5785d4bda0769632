#pragma once

#include <array>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

/// Something that CoreTimingManager calls every frame, whether or not its object is active.
class IUpdatedFromCoreTiming {
public:
    virtual ~IUpdatedFromCoreTiming() = default;
    virtual void CoreTimingUpdate() = 0;
    virtual void CoreTimingLateUpdate() = 0;
};

namespace KVT::Zelph::Core::Managers {

/// Gives the camera, the stage machine and the logic handlers a fixed order within the frame.
class CoreTimingManager : public General::DesingPatterns::MonoSingleton<CoreTimingManager> {
public:
    enum class UpdateType { Update, LateUpdate };
    enum class CoreTimingPriorityTableUpdate { CameraManager = 1, StageManager, LogicHandlers };

    /// Has the object called until it is destroyed, after those of its priority that registered before it.
    void Register(Engine::Ref<IUpdatedFromCoreTiming> obj, CoreTimingPriorityTableUpdate order);

private:
    void FrameStep() override { ExecuteUpdate(UpdateType::Update); }
    void LateStep() override { ExecuteUpdate(UpdateType::LateUpdate); }
    void ExecuteUpdate(UpdateType ut);

    std::array<std::vector<Engine::Ref<IUpdatedFromCoreTiming>>, 3> table;  ///< By priority, lowest first.
};

}  // namespace KVT::Zelph::Core::Managers
