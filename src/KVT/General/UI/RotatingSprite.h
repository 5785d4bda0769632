#pragma once

#include <array>

#include "Engine/Core/Behaviour.h"

namespace KVT::General::UI {

/// Spins about its forward axis. Spinners of one class and index share their angle, also from scene to scene.
class RotatingSprite : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RotatingSprite>& type);

    float speed = 30;  ///< Degrees a second.
    int index = 0;
    bool UseUnscaledDeltaTime = false;

private:
    void FrameStep() override;
    virtual Engine::Vec3& SharedAngles() const = 0;
};

class RotatingSpriteGame : public RotatingSprite {
    struct Shared {
        std::array<Engine::Vec3, 12> eulerAngles;
    };

    Engine::Vec3& SharedAngles() const override;
};

class RotatingSpriteMainMenu : public RotatingSprite {
    struct Shared {
        std::array<Engine::Vec3, 3> eulerAngles;
    };

    Engine::Vec3& SharedAngles() const override;
};

}  // namespace KVT::General::UI
