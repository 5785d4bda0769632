#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Geometry.h"

namespace KVT::Zelph::Core::Audio {

/// A box that moves, turns and scales with its object.
class AmbientZone : public Engine::Component {
public:
    static void Describe(Engine::Type<AmbientZone>& type);

    /// Its faces count as inside.
    bool Contains(Engine::Vec3 worldPosition) const;

private:
    struct Box : Engine::Bounds {
        static void Describe(Engine::Type<Box>& type);
    };

    Box bounds;  ///< In the object's own space.
};

/// Plays the ambience of the zone in which the camera stands. It sits beside the audio manager.
class AmbientPlayer : public Engine::Behaviour {
public:
    struct AmbientZoneSound {
        static void Describe(Engine::Type<AmbientZoneSound>& type);

        Engine::Ref<AmbientZone> zone;
        std::string zoneSound;  ///< The name of an audio item.
    };

    static void Describe(Engine::Type<AmbientPlayer>& type);

private:
    void FrameStep() override { UpdateAmbientZoneAndSound(); }
    void Check(Engine::Checker& checker) const override;

    void UpdateAmbientZoneAndSound();

    std::vector<AmbientZoneSound> ambientZonesSounds;  ///< Where zones overlap, the first is entered.
    Engine::Ref<AmbientZone> current;                  ///< Kept until the camera is in another and not in this.
};

}  // namespace KVT::Zelph::Core::Audio
