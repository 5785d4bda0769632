#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Color.h"

namespace KVT::Zelph::Core::Cameras {

/// The fog. It draws nothing itself: each write is published to the scene's shaders.
class TheZelphEffect : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TheZelphEffect>& type);

    /// 0 to 1. The shaders' fog is switched only when this leaves or reaches 0.
    float FOG_Strength() const { return fog_Strength; }
    void SetFOG_Strength(float value);
    /// Metres to where the fog begins.
    float FOG_MinDistance() const { return fog_MinDistance; }
    void SetFOG_MinDistance(float value);
    /// Metres to where it is at full strength.
    float FOG_MaxDistance() const { return fog_MaxDistance; }
    void SetFOG_MaxDistance(float value);
    Engine::Color FOG_Color() const { return fog_Color; }
    void SetFOG_Color(Engine::Color value);

private:
    void OnEnable() override { CheckSupport(); }
    void Start() override { CheckSupport(); }
    void CheckSupport();

    float fog_Strength = 0;
    float fog_MinDistance = 5;
    float fog_MaxDistance = 10;
    Engine::Color fog_Color = Engine::Color::White;
    bool EffectSupported = false;
};

}  // namespace KVT::Zelph::Core::Cameras
