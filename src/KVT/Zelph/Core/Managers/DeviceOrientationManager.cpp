/*
 * Polls the screen every frame and raises the event when a landscape orientation differs from the
 * stored one; Init stores the first without raising it.
 */
#include "KVT/Zelph/Core/Managers/DeviceOrientationManager.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(DeviceOrientationManager, Behaviour);

void DeviceOrientationManager::FrameStep() {
    if (FollowScreen()) landScapeOrientation.Raise(currentOrientation);
}

bool DeviceOrientationManager::FollowScreen() {
    const Screen::Orientation now = Screen::GetOrientation();
    const bool landscape = now == Screen::Orientation::LandscapeLeft || now == Screen::Orientation::LandscapeRight;
    // The test for landscape must come first: portrait then leaves the stored value alone, and
    // going from LandscapeLeft to portrait and back raises nothing.
    return landscape && std::exchange(currentOrientation, now) != now;
}

}  // namespace KVT::Zelph::Core::Managers
