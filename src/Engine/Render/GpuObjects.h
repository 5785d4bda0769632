#pragma once

#include <array>
#include <map>
#include <optional>

#include "Engine/Render/Graphics.h"

/// The OpenGL side of textures, meshes and shaders. Only the GraphicsDevice uses it.
namespace Engine {

enum class SamplerKind { Flat, Cube, Volume };

class GpuTexture final : public GpuCopy {
public:
    /// Binds an up-to-date copy to the active texture unit. Smaller sizes are made, if the texture has them, only when
    /// its first binding asks for them.
    static GpuTexture& Bind(const Texture& texture, SamplerKind kind, bool mipmaps = true);

    GpuTexture();
    ~GpuTexture() override;

    unsigned name = 0;
    unsigned depthName = 0;    ///< Of a render texture with depth.
    unsigned framebuffer = 0;  ///< Of a render texture.
    bool mipmaps = false;      ///< It has its smaller sizes.

private:
    void Upload(const Texture& texture, SamplerKind kind, bool withMipmaps);
    /// Only the rectangle that has changed since the copy was made, of a flat texture of pixels.
    void UploadChange(const Texture& texture);
    void MakeTarget(const RenderTexture& texture);

    std::optional<uint32_t> version;
};

class GpuMesh final : public GpuCopy {
public:
    /// Draws a range of an up-to-date copy with whatever is bound.
    static void Draw(const Mesh& mesh, IndexRange range);

    GpuMesh();
    ~GpuMesh() override;

private:
    unsigned vertexArray = 0;
    unsigned buffers[2] = {};
    std::optional<uint32_t> version;
    size_t indexCount = 0;
};

/// One pass of a shader, compiled with one set of macros.
struct GpuProgram {
    struct VectorUniform {
        ShaderName name;
        int location;
        int width;
        bool texelSize;  ///< It describes the texture of that name.
        Vec4 value;      ///< As last sent.
    };

    /// Its texture unit is its index.
    struct SamplerUniform {
        Shader::Sampler options;
        SamplerKind kind;
    };

    /// A way of drawing with it that a software driver compiles anew: the state, whether samples are counted, and the
    /// shape and sampling of the picture at each unit.
    struct Kind {
        Shader::State state;
        bool counted = false;
        std::array<uint16_t, 16> pictures{};

        bool operator==(const Kind&) const = default;
    };

    unsigned name = 0;
    int viewProjection = -1, toWorld = -1, toClip = -1, ambient = -1;  ///< Locations.
    std::vector<VectorUniform> vectors;
    std::vector<SamplerUniform> samplers;
    std::vector<Kind> kinds;  ///< Each that it has been drawn with.
};

class GpuShader final : public GpuCopy {
public:
    /// The macros have a bit for each keyword, then for each switch. Null, after one error, if it does not compile.
    static GpuProgram* Variant(const Shader& shader, int pass, uint64_t macros);
    /// How many of its variants the current device has compiled.
    static size_t VariantCount(const Shader& shader);

    ~GpuShader() override;

private:
    std::map<std::pair<int, uint64_t>, GpuProgram> variants;
};

}  // namespace Engine
