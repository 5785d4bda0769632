#include "Engine/Render/Graphics.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/RenderSystem.h"

namespace Engine {

Event<>& Graphics::Overlay() {
    return RenderSystem::Current().overlay;
}

void Graphics::Draw(const DrawCall& call) {
    Device::Current().Draw(call, Device::Depth::Ignore);
}

void Graphics::Blit(const Texture& source, RenderTexture* destination) {
    Device::Current().Blit(source, destination, nullptr, 0);
}

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass) {
    Device::Current().Blit(source, destination, &material, pass);
}

GraphicsFacts& GraphicsFacts::Current() {
    return WorldLocal<GraphicsFacts>();
}

}  // namespace Engine
