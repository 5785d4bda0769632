#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Texture.h"

namespace KVT::Zelph::Core::Powers {

/// One bubble in the eyepiece's dial. It sways from its start to its end, and bursts there.
class UIBubble : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UIBubble>& type);

    /// Has each picture that it may show prepared with the next scene, for the template of bubbles to come.
    void Prepare() const;

    Engine::Vec3 StartPosition;  ///< Local.
    Engine::Vec3 FinalPosition;

private:
    void Start() override;
    void PrepareAhead() override { Prepare(); }
    void FrameStep() override;

    float minSize = 5, maxSize = 15;
    float minDuration = 5, MaxDuration = 10;  ///< Seconds.
    float minSinAmplitude = 0.1f, MaxSinAmplitude = 3;
    float minSinWaveMod = 0.5f, MaxSinWaveMod = 3;  ///< Sways on the way.
    std::vector<std::shared_ptr<Engine::Texture>> PossibleSprites;

    float Duration = 0;
    float SinAmplitude = 0;
    float SinWaveMod = 0;
    Engine::Vec3 CrossProd;
    float elapsedTime = 0;
};

}  // namespace KVT::Zelph::Core::Powers
