#pragma once

#include <deque>

#include "Engine/Render/GpuObjects.h"

namespace Engine {

/// The one OpenGL ES 3 context of the process, and all drawing with it. Only the engine's renderer and host use this.
class GraphicsDevice {
public:
    enum class Depth { AsShaderSays, Ignore };

    /// The window's or, without one, a surfaceless device. Throws, saying what to do, when none can be had.
    static GraphicsDevice& Current();
    /// Whether there is a device yet, so that work ahead of drawing makes none.
    static bool IsOpen();
    /// Forgets the context and all that was uploaded to it. The host calls this before it makes or ends its own.
    static void Close();
    /// Takes on the context that the host has made current.
    static void OpenInWindow();

    /// Has what is meant for the screen go to a texture; null ends that.
    void DivertScreen(RenderTexture* texture) { screen = texture; }

    /// Where the following calls draw; null for the screen.
    void SetTarget(const RenderTexture* texture);
    void SetView(const Mat4& toView, const Mat4& projection, Vec3 eye, Vec2 clipPlanes);
    /// Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color);
    void Draw(const DrawCall& call, Depth depth = Depth::AsShaderSays);

    /// Covers a part of the target, given from 0 to 1, with a texture.
    void DrawTexture(const Texture& texture, Rect area, float opacity);
    void Blit(const Texture& source, const RenderTexture* destination, const Material* material, int pass);
    /// Sends the texture to the device now, with its smaller sizes, rather than in the frame that first draws it.
    void Upload(const Texture& texture);
    Picture Read(const RenderTexture& texture);

    /// Waits until all has been drawn, for measuring.
    void Finish();

    /// Whether any pixel of what is drawn between the two calls passes the depth test. A count is any number from 0
    /// up, whose query is made when it is first begun.
    void BeginCount(int count);
    void EndCount();
    /// Counts whether any part of the box, in world space, would pass the depth test, and draws nothing.
    void CountBox(const Bounds& box, int count);
    /// Whether the last drawing counted passed, once it has been drawn. With `wait`, this waits for it; without, it is
    /// empty until then, as it is for a count that was never begun.
    std::optional<bool> Counted(int count, bool wait);

private:
    struct Lens {
        Mat4 toView, projection, viewProjection;
    };

    GraphicsDevice();

    const ShaderProperties::Value* Find(ShaderName name, const DrawCall& call, const Shader& shader) const;
    const Texture* FindTexture(ShaderName name, const DrawCall& call, const Shader& shader) const;
    uint64_t MacrosFor(const DrawCall& call, const Shader& shader) const;
    void Draw(const DrawCall& call, const Shader& shader, const Shader::State& state);
    void Apply(const Shader::State& state);
    void SendVectors(GpuProgram& program, const DrawCall& call, const Shader& shader);
    /// Returns the kind of drawing with them, but for its state.
    GpuProgram::Kind BindTextures(const GpuProgram& program, const DrawCall& call, const Shader& shader);
    const Texture& PlainTexture(Color color);
    void DrawQuad(const Texture& texture, Rect area, const Shader& shader, DrawCall call, Shader::Blend blend);

    std::shared_ptr<Shader> placeholder, copier, boxCounter;
    std::shared_ptr<Mesh> cube;
    std::vector<unsigned> queries;
    std::deque<Texture> plainTextures;
    std::vector<Color> plainColors;
    unsigned samplers[2][3] = {};  ///< Repeating or clamped; without mipmaps, with the nearest, or trilinear.
    unsigned depthSampler = 0;
    std::optional<Shader::State> applied;
    const RenderTexture* target = nullptr;
    const RenderTexture* screen = nullptr;
    bool counting = false;
    Lens lens;
    ShaderProperties view;
};

}  // namespace Engine
