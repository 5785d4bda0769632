#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Material.h"

#include <initializer_list>
#include <memory>

namespace Engine {
class Image;
class Texture;
}  // namespace Engine

namespace KVT::Zelph::Core::UI {

/// The base of a HUD panel whose button turns grey while it may not be used.
class MonochromeFade : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MonochromeFade>& type);

protected:
    /// Gives all the images one copy of the first one's material.
    void ShareMonochromeMaterial(const std::vector<Engine::Ref<Engine::Image>>& images);
    /// Before the images share it, as their scene waits: has their pictures, and the others, drawn ahead as the
    /// shared material will draw them.
    static void PrepareSharedMaterial(const std::vector<Engine::Ref<Engine::Image>>& images,
                                      std::initializer_list<std::shared_ptr<Engine::Texture>> others);
    /// Takes over from a running fade.
    void FadeMonochrome(bool grey);

private:
    Engine::Routine Fade(float target, float duration);
    void SetGreyness(float value);

    float currentMonochromeParam = 0;
    float monochromeActivationDuration = 1;  ///< Seconds.
    float monochromeDeActivationDuration = 1;
    Engine::Owned<Engine::Material> instanceOfUIMaterialForMonochrome;
    Engine::RoutineHandle fade;
};

}  // namespace KVT::Zelph::Core::UI
