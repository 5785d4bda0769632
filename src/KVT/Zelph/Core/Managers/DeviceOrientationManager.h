#pragma once

#include "Engine/Render/Screen.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Managers {

/// Tells when the device turns from one landscape orientation to the other.
class DeviceOrientationManager : public General::DesingPatterns::MonoSingleton<DeviceOrientationManager> {
public:
    /// The last landscape orientation; unknown before the first.
    Engine::Screen::Orientation currentOrientation = Engine::Screen::Orientation::Unknown;
    Engine::Event<Engine::Screen::Orientation> landScapeOrientation;

private:
    void Init() override { FollowScreen(); }
    void FrameStep() override;
    /// True when the orientation has changed.
    bool FollowScreen();
};

}  // namespace KVT::Zelph::Core::Managers
