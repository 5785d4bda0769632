/*
 * Gets shaders compiled early by drawing each material once per pass into a single throwaway
 * pixel.
 */
#include "Engine/Render/ShaderVariants.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Graphics.h"

namespace Engine {

ENGINE_TYPE(ShaderVariants, Asset);

void ShaderVariants::Describe(Type<ShaderVariants>& type) {
    type.Field("materials", &ShaderVariants::materials);
}

void ShaderVariants::WarmUp() {
    // The flag is set even when headless, so later calls return at once. Empty references and
    // materials without a shader are skipped below.
    if (std::exchange(warm, true) || World::Current().Options().headless) return;
    const Texture source(Texture::Shape{});
    RenderTexture pixel(1, 1);
    for (const Ref<Material>& material : materials) {
        if (!material || !material->shader) continue;
        for (int pass = 0; pass < material->shader->passCount; ++pass) Graphics::Blit(source, &pixel, *material, pass);
    }
}

}  // namespace Engine
