#pragma once

#include "Engine/Core/Ref.h"

namespace KVT::Zelph::Core::UI {

/// A piece of the interface that changes when the player examines an item or reads the diary.
class CloseUpListener {
protected:
    ~CloseUpListener() = default;

    /// From now on Refresh is called when either begins or ends, and if asked when the diary is given or taken.
    void FollowCloseUps(Engine::Tracked& self, bool alsoDiaryAvailability = false);

    static bool ItemShown();
    static bool DiaryShown();
    static bool DiaryAvailable();

private:
    virtual void Refresh() = 0;
};

}  // namespace KVT::Zelph::Core::UI
