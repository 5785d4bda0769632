/*
 * Keeps one OpenGL ES 3 device in a file-level pointer and turns draw calls into GL commands. A
 * caller sets a target and a view, then draws; what both leave for shaders waits in the `view`
 * properties. Draws, blits and box counts all end in the private Draw, which picks a program
 * variant, applies the state, sends uniforms, binds textures and submits the mesh. The fixed state
 * and the uniform values last sent are remembered and repeats skipped, so GL calls that change
 * them elsewhere would go unnoticed.
 */
#include "Engine/Render/GraphicsDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Time.h"
#include "Engine/Render/GraphicsDriver.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/Screen.h"

namespace Engine {
namespace {

// The quad's matrix puts it straight into clip space, with no camera. The shader takes
// transparency, not opacity, so the zero that DrawTexture leaves behind gives a copy with
// unchanged alpha.
constexpr const char* CopierSource = R"(
#ifdef VERTEX
uniform mat4 _ToWorld;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
out vec2 vUv;
void main() { vUv = uv; gl_Position = _ToWorld * vec4(position, 1.0); }
#else
#pragma sampler _MainTex clamp
uniform sampler2D _MainTex;
uniform float _Transparency;
in vec2 vUv;
out vec4 pixel;
void main() { pixel = texture(_MainTex, vUv) * vec4(1.0, 1.0, 1.0, 1.0 - _Transparency); }
#endif
)";

/// Only the depth test of a box's surface, from inside as from outside.
constexpr const char* BoxCounterSource = R"(
#pragma cull off
#pragma depth-write off
#pragma color-write off
#ifdef VERTEX
uniform mat4 _ToClip;
layout(location = 0) in vec3 position;
void main() { gl_Position = _ToClip * vec4(position, 1.0); }
#else
out vec4 pixel;
void main() { pixel = vec4(0.0); }
#endif
)";

const ShaderName MainTex = "_MainTex", MainDepth = "_MainDepth", CameraPosition = "_CameraPosition",
                 ClipPlanes = "_ClipPlanes", TargetSize = "_TargetSize", GameTime = "_Time",
                 Transparency = "_Transparency";

/// The surfaceless device is never ended: media in statics may hold its objects until the process exits.
GraphicsDevice* current = nullptr;
// Goes up with each Close. A GpuCopy that holds an older number belongs to a context that is gone.
int generation = 0;
// Counts for the whole process: Close leaves it as it is.
size_t drawingKinds = 0;
EGLDisplay offscreenDisplay = EGL_NO_DISPLAY;
EGLContext offscreenContext = EGL_NO_CONTEXT;

// Binding the API comes before making the context, as it decides which kind eglCreateContext
// makes. The context is current without a surface, so it has no framebuffer of its own, only those
// of textures.
bool OpenOffscreenContext() {
    constexpr EGLint Wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    offscreenDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglInitialize(offscreenDisplay, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    // eglChooseConfig also succeeds when nothing matches, hence the look at the count.
    if (!eglChooseConfig(offscreenDisplay, Wanted, &config, 1, &count) || count == 0) return false;
    offscreenContext = eglCreateContext(offscreenDisplay, config, EGL_NO_CONTEXT, Version);
    return offscreenContext && eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreenContext);
}

GLuint NewSampler(GLint wrap, GLint minifying, GLint magnifying) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glSamplerParameteri(sampler, axis, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifying);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnifying);
    return sampler;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyBlend(Shader::Blend blend) {
    using enum Shader::Blend;
    Switch(GL_BLEND, blend != Off);
    switch (blend) {
    case Off: break;
    // Alpha has its own factors so that coverage adds up in a target that is itself blended later.
    // Half over half gives 0.5 + 0.5 * 0.5 = 0.75; with the colour's factors it would be 0.25 +
    // 0.25 = 0.5.
    case Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Like Multiply, this keeps the target's alpha: the source's is weighted with zero, the
    // target's with one.
    case Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

// The sign of the determinant of the upper 3 by 3 part. A scale of (-1, 1, 1) gives -1, so it
// mirrors; (-1, -1, 1) gives 1, which is only a half turn.
bool Mirrors(const Mat4& matrix) {
    return Dot(Cross(matrix[0].XYZ(), matrix[1].XYZ()), matrix[2].XYZ()) < 0;
}

// Without a texture the size counts as 1 by 1. A picture of 256 by 128 gives (1/256, 1/128, 256,
// 128).
Vec4 TexelSizeOf(const Texture* texture) {
    const Vec2 size = texture ? texture->Size() : Vec2::One;
    return {1 / size.x, 1 / size.y, size.x, size.y};
}

/// As far as a software driver compiles for it: whether each side is a power of two, the format, the filter, which
/// tells whether there are mipmaps, the wrapping, and what is read.
uint16_t SamplingOf(const Texture& texture, SamplerKind kind, int filter, bool clamp, bool depth) {
    const auto powerOfTwo = [](int side) { return (side & (side - 1)) == 0; };
    // Bit 0 is always set, so no picture yields zero. Format, filter and kind have two bits each
    // and must stay below 4, or they spill into their neighbours. A clamped trilinear picture of
    // 256 by 100, with format and kind 0, gives 1 + 2 + 64 + 128 = 195.
    return static_cast<uint16_t>(1 | powerOfTwo(texture.Width()) << 1 | powerOfTwo(texture.Height()) << 2 |
                                 static_cast<int>(texture.GetShape().format) << 3 | filter << 5 | clamp << 7 |
                                 static_cast<int>(kind) << 8 | depth << 10);
}

}  // namespace

GpuCopy::GpuCopy() : device(generation) {}

bool GpuCopy::IsCurrent() const {
    return device == generation;
}

// glGetString needs a current context, so without a device this returns empty strings rather than
// opening one.
GraphicsDriver GraphicsDriver::Current() {
    if (!current) return {};
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    GraphicsDriver driver{text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver.largestTexture);
    return driver;
}

// The context must be current before the constructor runs, since that already makes samplers.
// After a throw `current` is still null, so the next call tries again.
GraphicsDevice& GraphicsDevice::Current() {
    if (current) return *current;
    if (!OpenOffscreenContext()) {
        throw std::runtime_error(
            "Nothing can draw without a window. Install Mesa's EGL and its drivers "
            "(on Debian: libegl-mesa0 and libgl1-mesa-dri).");
    }
    return *(current = new GraphicsDevice);
}

size_t Graphics::DrawingKinds() {
    return drawingKinds;
}

bool GraphicsDevice::IsOpen() {
    return current != nullptr;
}

// The pointer is overwritten, so an earlier device must have been closed. With no offscreen
// context left, the next Close leaves the window's context to the host.
void GraphicsDevice::OpenInWindow() {
    current = new GraphicsDevice;
}

void GraphicsDevice::Close() {
    // This comes first, so that whatever is destroyed with the device already finds its copies out
    // of date.
    ++generation;
    delete std::exchange(current, nullptr);
    if (!offscreenContext) return;
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(offscreenDisplay, std::exchange(offscreenContext, EGL_NO_CONTEXT));
}

GraphicsDevice::GraphicsDevice()
    : placeholder(Shader::Placeholder()),
      copier(Shader::Decode("copier", CopierSource)),
      boxCounter(Shader::Decode("box counter", BoxCounterSource)),
      cube(FindPrimitive("Cube")) {
    // BindTextures picks by this order: 0 without mipmaps, 1 for the nearest mipmap, 2 for a blend
    // of two.
    constexpr GLint Filters[] = {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    for (size_t i = 0; i < std::size(Filters); ++i) {
        samplers[0][i] = NewSampler(GL_REPEAT, Filters[i], GL_LINEAR);
        samplers[1][i] = NewSampler(GL_CLAMP_TO_EDGE, Filters[i], GL_LINEAR);
    }
    // OpenGL ES 3 does not filter plain depth values linearly; with a linear filter the texture
    // would count as incomplete.
    depthSampler = NewSampler(GL_CLAMP_TO_EDGE, GL_NEAREST, GL_NEAREST);
    // Rows of pixels are read without padding. By default GL rounds each up to 4 bytes and would
    // take a row of 5 one-byte pixels for 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

// Null falls back to the diverted screen, and only without one to framebuffer 0. DivertScreen
// therefore takes effect at the next call with null, not at once. The time is read here, so all
// draws until the next call share it.
void GraphicsDevice::SetTarget(const RenderTexture* texture) {
    target = texture ? texture : screen;
    const Vec2 size = target ? target->Size() : Screen::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? GpuTexture::Bind(*target, SamplerKind::Flat).framebuffer : 0);
    glViewport(0, 0, TruncateToInt(size.x), TruncateToInt(size.y));
    view.SetVector(TargetSize, {size.x, size.y, 0, 0});
    view.SetFloat(GameTime, Time::Now());
}

void GraphicsDevice::SetView(const Mat4& toView, const Mat4& projection, Vec3 eye, Vec2 clipPlanes) {
    lens = {toView, projection, projection * toView};
    view.SetVector(CameraPosition, ToVec4(eye));
    view.SetVector(ClipPlanes, {clipPlanes.x, clipPlanes.y, 0, 0});
}

void GraphicsDevice::Clear(std::optional<Color> color) {
    // glClear obeys the depth and colour masks, so the default state goes first. After CountBox,
    // which writes neither, nothing would be cleared.
    Apply({});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// A missing material or shader, or a mesh marked as placeholder, is drawn with the placeholder
// shader and its state. The call's mesh must not be null.
void GraphicsDevice::Draw(const DrawCall& call, Depth depth) {
    const Shader* shader = call.material ? call.material->shader.get() : nullptr;
    if (!shader || call.mesh->placeholder) shader = placeholder.get();
    Shader::State state = shader->state;
    if (depth == Depth::Ignore) state.depthTest = state.depthWrite = false;
    Draw(call, *shader, state);
}

void GraphicsDevice::DrawTexture(const Texture& texture, Rect area, float opacity) {
    view.SetFloat(Transparency, 1 - opacity);
    DrawQuad(texture, area, *copier, {}, Shader::Blend::Alpha);
    // A later copy would find the value in `view` too, and come out faded.
    view.SetFloat(Transparency, 0);
}

// The destination stays the target afterwards, so whoever goes on drawing elsewhere must call
// SetTarget again.
void GraphicsDevice::Blit(const Texture& source, const RenderTexture* destination, const Material* material, int pass) {
    SetTarget(destination);
    const Shader& shader = !material ? *copier : material->shader ? *material->shader : *placeholder;
    DrawCall call;
    call.material = material;
    call.pass = pass;
    DrawQuad(source, {0, 0, 1, 1}, shader, call, shader.state.blend);
}

void GraphicsDevice::Upload(const Texture& texture) {
    // Each draw binds all the units that it reads.
    glActiveTexture(GL_TEXTURE0);
    GpuTexture::Bind(texture, SamplerKind::Flat);
}

Picture GraphicsDevice::Read(const RenderTexture& texture) {
    SetTarget(&texture);
    // Starting from a size_t keeps the product out of int, which 32768 * 32768 * 4 would overflow.
    // GL delivers the bottom row first.
    Picture picture{texture.Width(), texture.Height(),
                    std::vector<uint8_t>(size_t{4} * texture.Width() * texture.Height())};
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return picture;
}

void GraphicsDevice::Finish() {
    glFinish();
}

// Growing the list leaves zeros, which mean "never begun": a first count of 5 makes six entries
// but one query. GL allows one such query at a time, so counts cannot nest, nor can CountBox run
// inside one.
void GraphicsDevice::BeginCount(int count) {
    if (std::ssize(queries) <= count) queries.resize(count + 1);
    if (!queries[count]) glGenQueries(1, &queries[count]);
    // The conservative form may report a pass where there was none, but does not miss one.
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, queries[count]);
    counting = true;
}

void GraphicsDevice::EndCount() {
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
    counting = false;
}

// Tests against the depth drawn so far, through the current view, so both must be in place. The
// scaling relies on a cube one unit wide around its origin.
void GraphicsDevice::CountBox(const Bounds& box, int count) {
    DrawCall call = DrawCall::Of(*cube, nullptr);
    call.toWorld = Mat4::TRS(box.center, Quat::Identity, box.Size());
    BeginCount(count);
    Draw(call, *boxCounter, boxCounter->state);
    EndCount();
}

std::optional<bool> GraphicsDevice::Counted(int count, bool wait) {
    if (count >= std::ssize(queries) || !queries[count]) return std::nullopt;
    GLuint result = 0;
    // Asking for the result itself would block until the device gets there, so without `wait` its
    // availability is asked first.
    if (!wait) {
        glGetQueryObjectuiv(queries[count], GL_QUERY_RESULT_AVAILABLE, &result);
        if (!result) return std::nullopt;
    }
    glGetQueryObjectuiv(queries[count], GL_QUERY_RESULT, &result);
    return result != 0;
}

const ShaderProperties::Value* GraphicsDevice::Find(ShaderName name, const DrawCall& call, const Shader& shader) const {
    // The first layer that has the name wins: the material over the renderer, then the view, the
    // globals and last the shader's defaults.
    const ShaderProperties* layers[] = {call.material, call.properties, &view, &ShaderGlobals(), &shader.defaults};
    for (const ShaderProperties* layer : layers) {
        if (const auto* value = layer ? layer->Find(name) : nullptr) return value;
    }
    return nullptr;
}

const Texture* GraphicsDevice::FindTexture(ShaderName name, const DrawCall& call, const Shader& shader) const {
    if (name == MainTex && call.mainTexture) return call.mainTexture;
    const auto* value = Find(name, call, shader);
    return value ? value->texture.get() : nullptr;
}

// Keywords take the lowest bits, then switches, each in the shader's order. With two keywords and
// one switch, the second keyword and the switch give 2 + 4 = 6. Together they must fit 64 bits.
uint64_t GraphicsDevice::MacrosFor(const DrawCall& call, const Shader& shader) const {
    uint64_t macros = 0, bit = 1;
    const ShaderProperties& globals = ShaderGlobals();
    for (ShaderName keyword : shader.keywords) {
        const auto has = [&](const ShaderProperties* layer) { return layer && layer->HasKeyword(keyword); };
        if (has(call.material) || has(call.properties) || has(&globals)) macros |= bit;
        bit <<= 1;
    }
    for (ShaderName name : shader.switches) {
        const auto* value = Find(name, call, shader);
        const bool isSet = value && (value->texture || value->vector != Vec4::Zero);
        if (isSet || (name == MainTex && call.mainTexture)) macros |= bit;
        bit <<= 1;
    }
    return macros;
}

void GraphicsDevice::Draw(const DrawCall& call, const Shader& shader, const Shader::State& state) {
    if (call.range.count == 0) return;
    const int pass = Clamp(call.pass, 0, shader.passCount - 1);
    GpuProgram* program = shader.IsSupported() ? GpuShader::Variant(shader, pass, MacrosFor(call, shader)) : nullptr;
    // Only the program changes here; the state and the default values are still those of the
    // shader asked for.
    if (!program) program = GpuShader::Variant(*placeholder, 0, 0);
    if (!program) return;

    Apply(state);
    // Front faces wind clockwise. A mirroring matrix turns the winding round, and culling would
    // then remove the wrong side.
    glFrontFace(Mirrors(call.toWorld) ? GL_CCW : GL_CW);
    glUseProgram(program->name);
    glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, lens.viewProjection.Data());
    // In this order, large world coordinates cancel before the projection magnifies their rounding into wrong depths.
    glUniformMatrix4fv(program->toClip, 1, GL_FALSE, (lens.projection * (lens.toView * call.toWorld)).Data());
    glUniformMatrix4fv(program->toWorld, 1, GL_FALSE, call.toWorld.Data());
    // Sends the coefficients as one array, which needs each Vec3 to be three packed floats.
    if (!call.ambient.empty())
        glUniform3fv(program->ambient, static_cast<GLsizei>(call.ambient.size()), &call.ambient[0].x);
    SendVectors(*program, call, shader);
    GpuProgram::Kind kind = BindTextures(*program, call, shader);
    kind.state = state;
    kind.counted = counting;
    // The list belongs to the program, so the variant needs no place in the kind. The same drawing
    // with and without counting makes two.
    if (std::ranges::find(program->kinds, kind) == program->kinds.end()) {
        program->kinds.push_back(kind);
        ++drawingKinds;
    }
    GpuMesh::Draw(*call.mesh, call.range);
}

void GraphicsDevice::Apply(const Shader::State& state) {
    // `applied` is empty in a new device, so the first state is sent in full.
    if (applied == state) return;
    applied = state;
    ApplyBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != Shader::Cull::Off);
    glCullFace(state.cull == Shader::Cull::Front ? GL_FRONT : GL_BACK);
    // Switching the test off would stop the writing too.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    // Equal depths pass, so a further pass over the same surface is not rejected. GL_ALWAYS serves
    // shaders that write depth without testing it.
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
}

void GraphicsDevice::SendVectors(GpuProgram& program, const DrawCall& call, const Shader& shader) {
    for (auto& uniform : program.vectors) {
        Vec4 value;
        if (uniform.texelSize) {
            value = TexelSizeOf(FindTexture(uniform.name, call, shader));
        } else if (const auto* found = Find(uniform.name, call, shader)) {
            value = found->vector;
        }
        // GL keeps uniforms with their program, so a value sent in an earlier frame still holds.
        // Only the components that the shader declares are compared.
        if (std::equal(&value.x, &value.x + uniform.width, &uniform.value.x)) continue;
        uniform.value = value;
        const decltype(&glUniform1fv) senders[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        senders[uniform.width - 1](uniform.location, 1, &value.x);
    }
}

GpuProgram::Kind GraphicsDevice::BindTextures(const GpuProgram& program, const DrawCall& call, const Shader& shader) {
    GpuProgram::Kind drawn;
    for (GLuint unit = 0; unit < program.samplers.size(); ++unit) {
        const auto& [options, kind] = program.samplers[unit];
        const bool wantsDepth = options.name == MainDepth;
        // The depth is that of the texture drawn as "_MainTex", so that name is looked up for
        // both.
        const Texture* texture = FindTexture(wantsDepth ? MainTex : options.name, call, shader);
        // A texture cannot be read while it is being drawn into.
        if (!texture || texture == target) texture = &PlainTexture(options.unset);
        glActiveTexture(GL_TEXTURE0 + unit);
        const GpuTexture& copy = GpuTexture::Bind(*texture, kind, options.mipmaps);
        // This must follow Bind, which has just put the colour on the same unit.
        if (wantsDepth) glBindTexture(GL_TEXTURE_2D, copy.depthName);
        // A mipmap filter on a picture without mipmaps would make it incomplete, and it would read
        // as black.
        const int filter = !copy.mipmaps ? 0 : options.trilinear ? 2 : 1;
        glBindSampler(unit, wantsDepth ? depthSampler : samplers[options.clamp][filter]);
        if (unit < drawn.pictures.size())
            drawn.pictures[unit] = SamplingOf(*texture, kind, filter, options.clamp, wantsDepth);
    }
    return drawn;
}

// Colours and textures share their index. A deque keeps earlier references valid as it grows,
// which a vector would not.
const Texture& GraphicsDevice::PlainTexture(Color color) {
    const size_t index = std::ranges::find(plainColors, color) - plainColors.begin();
    if (index == plainColors.size()) {
        plainColors.push_back(color);
        plainTextures.emplace_back(Picture::Filled(1, 1, color));
    }
    return plainTextures[index];
}

// Maps 0 to 1 onto clip space's -1 to 1. An area from (0, 0.5) to (0.5, 1) gets centre (-0.5, 0.5)
// and scale 1, the upper left quarter. Of the shader's state only the blending is used.
void GraphicsDevice::DrawQuad(const Texture& texture, Rect area, const Shader& shader, DrawCall call,
                              Shader::Blend blend) {
    const auto quad = FindPrimitive("Quad");
    call.mesh = quad.get();
    call.range = quad->Slot(0);
    call.mainTexture = &texture;
    call.toWorld = Mat4::TRS(ToVec3(area.Center() * 2 - Vec2::One), Quat::Identity, ToVec3(area.Size() * 2, 1));
    // With a default lens, materials that use the clip matrix also get the quad in clip space. The
    // camera's lens returns afterwards for the draws that follow.
    const Lens outerLens = std::exchange(lens, {});
    Draw(call, shader, {.blend = blend, .cull = Shader::Cull::Off, .depthTest = false, .depthWrite = false});
    lens = outerLens;
}

}  // namespace Engine
