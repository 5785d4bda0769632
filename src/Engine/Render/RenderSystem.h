#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

/// Decides in each frame what the cameras see and, while a window shows it, draws it.
class RenderSystem {
public:
    RenderSystem();

    static RenderSystem& Current();

    /// Draws every live camera, then the overlay.
    void DrawFrame();
    /// Draws one camera with its effects.
    void DrawCamera(Camera& camera);
    /// Has the renderer told whether any camera sees it.
    void Watch(Renderer& renderer) { watched.push_back(renderer); }

    bool shown = false;  ///< Set by the window.
    Event<> overlay;

private:
    struct Queued {
        int queue;
        int sortingOrder;
        float depth;
        size_t call;

        auto operator<=>(const Queued&) const = default;
    };

    void UpdateVisibility();
    /// Once a scene has come, draws all that is live into one pixel, so that shaders compile and pictures and meshes
    /// reach the graphics device now rather than in the frame in which each first comes into view.
    void PrepareNewScenes();
    void DrawScene(const Camera& camera, const RenderTexture* target);
    void Enqueue(Renderer& renderer, const Camera& camera, float distance);

    std::vector<Ref<Renderer>> watched;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Scene>> preparedScenes;
    std::vector<DrawCall> calls;
    std::vector<Queued> queue;
};

}  // namespace Engine
