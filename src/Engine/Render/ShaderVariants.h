#pragma once

#include <vector>

#include "Engine/Render/Material.h"

namespace Engine {

/// Materials whose shaders are worth compiling, with their keywords, before the player first sees them.
class ShaderVariants final : public Asset {
public:
    static void Describe(Type<ShaderVariants>& type);

    /// Compiles them now, once. Without a window there is nothing to gain, and nothing is done.
    void WarmUp();

private:
    std::vector<Ref<Material>> materials;
    bool warm = false;
};

}  // namespace Engine
