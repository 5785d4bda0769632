/*
 * Passes drawing calls and event lookups on to the current RenderSystem or GraphicsDevice, and
 * holds nothing itself.
 */
#include "Engine/Render/Graphics.h"

#include "Engine/Core/World.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/RenderSystem.h"

namespace Engine {

Event<>& Graphics::Overlay() {
    return RenderSystem::Current().overlay;
}

Event<std::vector<DrawCall>&>& Graphics::Preparing() {
    return RenderSystem::Current().preparing;
}

void Graphics::Draw(const DrawCall& call) {
    // Calls made this way ignore depth, so their order decides what covers what.
    GraphicsDevice::Current().Draw(call, GraphicsDevice::Depth::Ignore);
}

void Graphics::Blit(const Texture& source, RenderTexture* destination) {
    // The null material marks a plain copy, for which the pass number 0 is only a filler.
    GraphicsDevice::Current().Blit(source, destination, nullptr, 0);
}

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass) {
    GraphicsDevice::Current().Blit(source, destination, &material, pass);
}

GraphicsFacts& GraphicsFacts::Current() {
    return WorldLocal<GraphicsFacts>();
}

}  // namespace Engine
