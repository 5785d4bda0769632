#pragma once

#include "Engine/Content/Media.h"
#include "Engine/Render/GpuCopy.h"
#include "Engine/Render/ShaderProperties.h"

namespace Engine {

/// Things are drawn by rising queue: near to far up to `LastOpaque`, far to near after it.
namespace RenderQueue {
constexpr int Opaque = 2000;
constexpr int LastOpaque = 2500;
constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// A `.shader` file: GLSL ES 3.0 for both stages, with `#pragma` lines for the rest (docs/rendering.md). It is
/// compiled for each set of keywords when first drawn with them.
class Shader final : public Media {
public:
    enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
    enum class Cull { Back, Front, Off };

    struct State {
        Blend blend = Blend::Off;
        Cull cull = Cull::Back;
        bool depthTest = true;
        bool depthWrite = true;
        bool colorWrite = true;

        bool operator==(const State&) const = default;
    };

    /// How a texture is sampled. Without a line of its own it repeats, and is white when unset.
    struct Sampler {
        ShaderName name;
        bool clamp = false;
        bool trilinear = false;
        bool mipmaps = true;  ///< False where the shader reads only a texture's full size, which then keeps no others.
        Color unset = Color::White;
    };

    /// "Lit" is Shaders/Lit.shader. Null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::shared_ptr<Shader> Decode(const std::string& path, std::string bytes);
    /// Draws flat magenta.
    static std::shared_ptr<Shader> Placeholder();

    /// False once it has failed to load or compile.
    bool IsSupported() const { return !broken; }

    std::string source;                 ///< With its includes spliced in.
    std::vector<std::string> files;     ///< What the compiler's source numbers stand for.
    std::vector<std::string> uniforms;  ///< Every name that the source declares.
    std::vector<ShaderName> keywords;   ///< Each is defined as a macro while it is enabled.
    std::vector<ShaderName> switches;   ///< Properties: `NAME_SET` is defined while one has a texture or is not zero.
    std::vector<Sampler> samplers;
    ShaderProperties defaults;
    State state;
    int queue = RenderQueue::Opaque;
    int passCount = 1;

private:
    friend class GpuShader;

    mutable bool broken = false;
    mutable GpuSlot copy;
};

}  // namespace Engine
