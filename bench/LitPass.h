#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"

/// The yardstick of drawing: one quad that fills the screen with the lit shader, with a picture, a normal map, a light
/// map and a point light. It stands far off and is switched off between its turns, so it can join any scene.
class LitPass {
public:
    LitPass();

    /// Returns when it has been drawn.
    void Draw() const;
    Engine::Ref<Engine::Material> LitMaterial() const { return *material; }

private:
    Engine::Owned<Engine::Material> material;
    Engine::Ref<Engine::Camera> camera;
};

/// Draws every camera and the interface as a window would, and returns when that is done.
void DrawWholeFrame();
