#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// Some triangles with one material. What it points at must last until the frame has been drawn.
struct DrawCall {
    /// The first slot of a mesh whose vertices are in world space.
    static DrawCall Of(const Mesh& mesh, const Material* material) { return {&mesh, mesh.Slot(0), material}; }

    const Mesh* mesh = nullptr;
    IndexRange range{};
    const Material* material = nullptr;
    Mat4 toWorld{};
    const Texture* mainTexture = nullptr;          ///< Takes the place of the material's "_MainTex".
    const ShaderProperties* properties = nullptr;  ///< For what the material does not set.
    std::span<const Vec3> ambient{};               ///< The nine coefficients of a light probe.
    int pass = 0;
};

/// Drawing on the spot. Without a window the first of these calls starts a device of its own, or throws.
namespace Graphics {

/// Raised after the cameras have drawn. Listeners call `Draw`, with x and y in screen pixels, and there is no depth.
Event<>& Overlay();

/// Raised in the frame that prepares new scenes, for what they will draw later outside any renderer that they hold,
/// such as a canvas in the world that has never been shown: listeners append a call for each way of drawing it.
Event<std::vector<DrawCall>&>& Preparing();

/// Only for listeners of `Overlay`.
void Draw(const DrawCall& call);

/// Fills the destination, or the screen if there is none, with the source.
void Blit(const Texture& source, RenderTexture* destination);
/// The same through a pass of a material, which gets the source as "_MainTex" and its depth as "_MainDepth".
void Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass = 0);

/// How many times a picture has gone to the graphics device so far.
size_t TextureUploads();
/// How many kinds of drawing the device has met so far, each a shader's variant with its state, whether samples are
/// counted, and the shape and sampling of its pictures. A software driver compiles each when it is first drawn.
size_t DrawingKinds();

}  // namespace Graphics

/// What the device can do. Tests may change it before a scene loads.
struct GraphicsFacts {
    int memoryMegabytes = 2048;
    int shaderLevel = 35;  ///< OpenGL ES 3.0.
    bool renderTextures = true;
    bool imageEffects = true;
    int droppedMipLevels = 0;  ///< 1 uploads pictures of the content at half their size, from now on.

    static GraphicsFacts& Current();
};

}  // namespace Engine
