/*
 * Brings textures, meshes and shaders to OpenGL when they are first used, and sends textures and
 * meshes again when their version has moved on. Bind, Draw and Variant each get their copy through
 * CopyIn, which replaces one left by a lost device, and then send or compile only what that copy
 * lacks. The copies live in slots that can be filled even through a const texture, mesh or shader.
 * The steps share GL's current bindings, so the order of the bind calls matters throughout.
 */
#include "Engine/Render/GpuObjects.h"

#include <GLES3/gl3.h>
// After it, for what it needs.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Render/BlockPicture.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

GLenum TargetOf(SamplerKind kind) {
    return kind == SamplerKind::Flat ? GL_TEXTURE_2D : kind == SamplerKind::Cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_3D;
}

// Averages each square of 2 by 2 pixels. An odd last row or column is left out: 5 by 4 becomes 2
// by 2. A side never falls below 1.
Picture Halved(const Picture& picture) {
    Picture half = Picture::Filled(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1), Color::Clear);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto row = [&](int from) { return picture.At(2 * x, from) + picture.At(2 * x + 1, from); };
            half.Set(x, y, (row(2 * y) + row(2 * y + 1)) / 4);
        }
    }
    return half;
}

// Only level 0 is sent, already reduced: with 2 levels, 256 by 256 goes up as 64 by 64. The caller
// generates the smaller sizes afterwards if they are wanted.
void UploadReduced(Picture picture, int levels) {
    for (int i = 0; i < levels; ++i) picture = Halved(picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
}

// The extension list is walked on the first call only, which therefore needs a current context;
// the answer is kept for the rest of the process.
bool SamplesBlocks() {
    static const bool supported = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const std::string_view name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
            if (name == "GL_EXT_texture_compression_s3tc" || name == "GL_EXT_texture_compression_dxt1") return true;
        }
        return false;
    }();
    return supported;
}

/// The sizes that the texture holds, but the largest ones dropped and, without mipmaps, the smaller ones too; the
/// driver makes none of them.
void UploadBlocks(const Texture::Shape& shape, const std::vector<uint8_t>& blocks, int dropped, bool mipmaps) {
    const int levels = shape.mipmaps ? BlockPicture::FullChain(shape.width, shape.height) : 1;
    // With 4 stored levels and 1 dropped, mipmaps send levels 1 to 3 as GL's 0 to 2; without them
    // the loop stops after level 1, which becomes GL's level 0. Limiting the drop to levels - 1
    // keeps at least the smallest.
    const int uploaded = mipmaps ? levels : std::min(dropped, levels - 1) + 1;
    dropped = std::min(dropped, levels - 1);
    size_t offset = 0;
    for (int level = 0, width = shape.width, height = shape.height; level < uploaded; ++level) {
        const size_t bytes = BlockPicture::LevelBytes(width, height);
        if (level >= dropped) {
            glCompressedTexImage2D(GL_TEXTURE_2D, level - dropped, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, width, height, 0,
                                   static_cast<GLsizei>(bytes), &blocks[offset]);
        }
        // The levels lie one after another, largest first, so the offset must move past the
        // dropped ones too.
        offset += bytes;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

void UploadCube(const Texture& texture) {
    Picture strip = texture.Read();
    if (strip.width != 6 * strip.height) {
        // A single pixel stands for a cube of one colour and is no error. Any other wrong shape is
        // logged and drawn magenta. Both become a strip of 6 by 1, so that the loop below needs no
        // special case.
        const bool plain = strip.width == 1 && strip.height == 1;
        if (!plain) Log::Error("{}: a cube map must be six times as wide as it is high", texture.Path());
        strip = Picture::Filled(6, 1, plain ? strip.At(0, 0) : Color::Magenta);
    }
    const size_t side = strip.height;
    std::vector<uint8_t> face(4 * side * side);
    for (size_t i = 0; i < 6; ++i) {
        // Unlike all other textures, faces go from the top.
        for (size_t row = 0; row < side; ++row) {
            // A strip row holds six face rows of 4 * side bytes, and the rows are taken in
            // reverse. With side 2, the first row of face 1 starts at byte 8 * (6 * 1 + 1) = 56:
            // row 1 of the strip begins at 48, and face 0 takes 8 more.
            std::copy_n(&strip.rgba[4 * side * (6 * (side - 1 - row) + i)], 4 * side, &face[4 * side * row]);
        }
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, strip.height, strip.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, face.data());
    }
}

std::string Preamble(const Shader& shader, int pass, uint64_t macros) {
    std::string text = fmt::format("#define PASS {}\n", pass);
    // GLSL ES gives fragment shaders no default precision for float, nor either stage one for
    // sampler3D, so a shader would not compile without these lines.
    for (const char* type : {"float", "sampler2D", "sampler3D", "samplerCube"}) {
        text += fmt::format("precision highp {};\n", type);
    }
    const auto define = [&](const std::vector<ShaderName>& names, const char* suffix) {
        for (ShaderName name : names) {
            // Each name uses up the lowest bit, set or not, so keywords must be defined before
            // switches. With keywords A and B, switch C and macros 0b101, the text defines A and
            // C_SET.
            if (macros & 1) text += fmt::format("#define {}{}\n", name.Text(), suffix);
            macros >>= 1;
        }
    };
    define(shader.keywords, "");
    define(shader.switches, "_SET");
    return text;
}

/// Puts file names in place of the source numbers with which a compiler's lines begin.
std::string WithFileNames(std::string_view log, const Shader& shader) {
    std::string text;
    while (!log.empty()) {
        const std::string_view line = *TakeLine(log);
        // A line that is all digits makes find_first_not_of return npos, which is cut to the
        // line's length.
        const size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
        // For files a and b, "1:14: error" becomes "b:14: error". Without a number, -1 turns into
        // the largest size_t, fails the range check below and leaves the line as it was.
        const size_t file = ParseInt(line.substr(0, digits)).value_or(-1);
        text += file < shader.files.size() ? fmt::format("\n{}{}", shader.files[file], line.substr(digits))
                                           : fmt::format("\n{}", line);
    }
    return text;
}

/// Returns what the compiler has to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // The #version line must come before everything else, which is why it is put here and not in
    // the preamble. Both stages share one source and tell themselves apart by VERTEX or FRAGMENT.
    const char* parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here and goes when its program does, so
    // nobody has to keep its name.
    glDeleteShader(shader);
    return log;
}

/// 0 on failure.
GLuint Compile(const Shader& shader, const std::string& preamble) {
    const GLuint program = glCreateProgram();
    std::string log = AttachStage(program, GL_VERTEX_SHADER, preamble + shader.source);
    log += AttachStage(program, GL_FRAGMENT_SHADER, preamble + shader.source);
    // The stages' own status is not asked for: a stage that failed to compile makes linking fail,
    // and the logs gathered so far then explain why.
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    char linkLog[2048] = "";
    glGetProgramInfoLog(program, sizeof linkLog, nullptr, linkLog);
    Log::Error("{} does not compile:{}", shader.files.front(), WithFileNames(log + linkLog, shader));
    glDeleteProgram(program);
    return 0;
}

void AddUniform(GpuProgram& program, const Shader& shader, std::string_view name, GLenum type, GLint location) {
    const auto addSampler = [&](SamplerKind kind) {
        const auto declared = std::ranges::find(shader.samplers, ShaderName(name), &Shader::Sampler::name);
        // The sampler's unit is the index it is about to get, so this must come before push_back.
        // It also acts on the program in use, which Inspect has set.
        glUniform1i(location, static_cast<GLint>(program.samplers.size()));
        // A sampler that the shader did not declare gets default options under its own name.
        program.samplers.push_back({declared == shader.samplers.end() ? Shader::Sampler{name} : *declared, kind});
    };
    const auto addVector = [&](int width) {
        constexpr std::string_view Suffix = "_TexelSize";
        const bool texelSize = name.ends_with(Suffix);
        // "_MainTex_TexelSize" is kept as "_MainTex" with texelSize set, so that the name leads to
        // the texture.
        if (texelSize) name.remove_suffix(Suffix.size());
        program.vectors.push_back({name, location, width, texelSize, {}});
    };
    switch (type) {
    case GL_SAMPLER_2D: return addSampler(SamplerKind::Flat);
    case GL_SAMPLER_CUBE: return addSampler(SamplerKind::Cube);
    case GL_SAMPLER_3D: return addSampler(SamplerKind::Volume);
    case GL_FLOAT: return addVector(1);
    case GL_FLOAT_VEC2: return addVector(2);
    case GL_FLOAT_VEC3: return addVector(3);
    case GL_FLOAT_VEC4: return addVector(4);
    default: return;
    }
}

GpuProgram Inspect(GLuint name, const Shader& shader) {
    GpuProgram program;
    program.name = name;
    // A uniform that the program lacks or does not use has location -1, and GL ignores values sent
    // there.
    program.viewProjection = glGetUniformLocation(name, "_ViewProjection");
    program.toWorld = glGetUniformLocation(name, "_ToWorld");
    program.toClip = glGetUniformLocation(name, "_ToClip");
    program.ambient = glGetUniformLocation(name, "_Ambient");
    glUseProgram(name);
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniform[128];
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, sizeof uniform, nullptr, &length, &type, uniform);
        // Arrays are passed over here, as are types that AddUniform does not know, such as
        // matrices.
        if (length == 1) AddUniform(program, shader, uniform, type, glGetUniformLocation(name, uniform));
    }
    return program;
}

}  // namespace

// Each kind has its own slot, so one texture can have a flat and a cube copy at once. The texture
// is left bound, which the upload methods depend on.
GpuTexture& GpuTexture::Bind(const Texture& texture, SamplerKind kind, bool mipmaps) {
    const auto slot = static_cast<size_t>(kind);
    auto& copy = CopyIn<GpuTexture>(texture.copies[slot]);
    glBindTexture(TargetOf(kind), copy.name);
    if (copy.version == texture.version) return copy;

    const bool first = !copy.version;
    // A glyph added to an atlas sends its own few pixels, not the whole atlas again.
    const bool changed = !first && *copy.version == texture.change.since && !texture.change.IsEmpty() &&
                         kind == SamplerKind::Flat && texture.shape.depth == 1 &&
                         texture.shape.format != Texture::Format::Dxt1 && !texture.Pixels().empty();
    copy.version = texture.version;
    const auto* target = dynamic_cast<const RenderTexture*>(&texture);
    if (changed && !target) {
        copy.UploadChange(texture);
    } else if (!target) {
        // The first binding decides about mipmaps; later uploads keep to that, whatever the caller
        // then passes.
        copy.Upload(texture, kind, texture.shape.mipmaps && (first ? mipmaps : copy.mipmaps));
    } else if (kind == SamplerKind::Flat) {
        copy.MakeTarget(*target);
    }
    // Starts an empty change from the version just sent, so that the next rectangle fits this
    // copy.
    texture.change = {.since = texture.version};
    return copy;
}

GpuTexture::GpuTexture() {
    glGenTextures(1, &name);
}

GpuTexture::~GpuTexture() {
    // The names went with their device, and a new one may have given the same numbers to other
    // objects. Names that are still 0 are ignored by GL.
    if (!IsCurrent()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &depthName);
    glDeleteTextures(1, &name);
}

namespace {
size_t textureUploads = 0;
}  // namespace

size_t Graphics::TextureUploads() {
    return textureUploads;
}

void GpuTexture::Upload(const Texture& texture, SamplerKind kind, bool withMipmaps) {
    // Counts whole uploads of all textures; changed rectangles and render targets are not
    // included.
    ++textureUploads;
    const auto [width, height, depth, format, _] = texture.shape;
    mipmaps = withMipmaps;
    const GLint stored = format == Texture::Format::Red ? GL_R8 : GL_RGBA8;
    const GLenum given = format == Texture::Format::Red ? GL_RED : GL_RGBA;
    // Only textures from a file lose their largest sizes; those made in code stay whole.
    const int droppedLevels = texture.file.empty() ? 0 : GraphicsFacts::Current().droppedMipLevels;
    // Blocks that the driver cannot sample, or that go where only pixels can, are unpacked.
    const bool blocks = format == Texture::Format::Dxt1;
    const bool asBlocks = blocks && kind == SamplerKind::Flat && SamplesBlocks();
    if (asBlocks) {
        UploadBlocks(texture.shape, texture.Pixels(), droppedLevels, mipmaps);
    } else if (kind == SamplerKind::Cube) {
        UploadCube(texture);
    } else if (kind == SamplerKind::Volume) {
        glTexImage3D(GL_TEXTURE_3D, 0, stored, width, height, depth, 0, given, GL_UNSIGNED_BYTE,
                     blocks ? texture.Read().rgba.data() : texture.Pixels().data());
    } else if (droppedLevels > 0 || blocks) {
        UploadReduced(texture.Read(), droppedLevels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, stored, width, height, 0, given, GL_UNSIGNED_BYTE, texture.Pixels().data());
    }
    // UploadBlocks has already sent the stored smaller sizes; here the driver makes them from
    // level 0.
    if (mipmaps && !asBlocks) glGenerateMipmap(TargetOf(kind));
    // Assigning a new vector frees the memory, which clear() would not. Pixels without a file
    // behind them are kept.
    if (!texture.file.empty()) texture.pixels = std::vector<uint8_t>();
}

void GpuTexture::UploadChange(const Texture& texture) {
    const auto [left, bottom, right, top, _] = texture.change;
    const GLenum given = texture.shape.format == Texture::Format::Red ? GL_RED : GL_RGBA;
    // The pointer given is that of the whole picture, so GL must be told how long its rows are and
    // where the rectangle starts. The settings outlast the call and would skew later uploads if
    // they were not put back to 0.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.shape.width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, left);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, bottom);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, right - left, top - bottom, given, GL_UNSIGNED_BYTE,
                    texture.Pixels().data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::MakeTarget(const RenderTexture& texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLenum attachment, GLuint image, GLenum format) {
        glBindTexture(GL_TEXTURE_2D, image);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, texture.Width(), texture.Height());
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, image, 0);
    };
    if (texture.HasDepth()) {
        glGenTextures(1, &depthName);
        attach(GL_DEPTH_ATTACHMENT, depthName, GL_DEPTH_COMPONENT24);
    }
    // Colour comes after depth because attach binds what it is given: this leaves the colour
    // texture bound, as Bind's caller expects.
    attach(GL_COLOR_ATTACHMENT0, name, GL_RGBA8);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void GpuMesh::Draw(const Mesh& mesh, IndexRange range) {
    auto& copy = CopyIn<GpuMesh>(mesh.copy);
    glBindVertexArray(copy.vertexArray);
    if (copy.version != mesh.version) {
        // The first upload counts as static; a mesh that is sent again is taken to be one that
        // keeps changing.
        const GLenum usage = copy.version ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh.vertices))), mesh.vertices.data(), usage);
        // The index buffer's binding belongs to the vertex array bound above, whereas
        // GL_ARRAY_BUFFER's does not and had to be bound by hand.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh.indices))), mesh.indices.data(),
                     usage);
        copy.version = mesh.version;
        copy.indexCount = mesh.indices.size();
    }
    // A range that reaches past the uploaded indices draws nothing. The sum is made in size_t so
    // that it cannot wrap round at 32 bits.
    if (size_t{range.first} + range.count > copy.indexCount) return;
    // GL takes an offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const auto* offset = reinterpret_cast<const void*>(range.first * sizeof(uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT, offset);
}

GpuMesh::GpuMesh() {
    // The order here sets the attribute locations, from position at 0 to lightUv at 5, and shaders
    // must agree with it.
    constexpr std::pair<int, size_t> Attributes[] = {
        {3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)},      {4, offsetof(Vertex, color)},
        {3, offsetof(Vertex, normal)},   {4, offsetof(Vertex, tangent)}, {2, offsetof(Vertex, lightUv)},
    };
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (GLuint location = 0; const auto& [width, offset] : Attributes) {
        glEnableVertexAttribArray(location);
        // GL takes an offset into the bound buffer as a pointer.
        const auto* pointer = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
        // This records the buffer now bound to GL_ARRAY_BUFFER, so buffers[0] must be bound before
        // the loop.
        glVertexAttribPointer(location++, width, GL_FLOAT, GL_FALSE, sizeof(Vertex), pointer);
    }
}

GpuMesh::~GpuMesh() {
    if (!IsCurrent()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
}

GpuProgram* GpuShader::Variant(const Shader& shader, int pass, uint64_t macros) {
    // The entry is made before compiling and stays if that fails, with name 0, so a broken variant
    // is neither compiled nor logged again on this device. Map entries do not move, so the
    // returned pointer outlasts later insertions.
    const auto [entry, isNew] = CopyIn<GpuShader>(shader.copy).variants.try_emplace({pass, macros});
    GpuProgram& program = entry->second;
    if (isNew) {
        if (const GLuint name = Compile(shader, Preamble(shader, pass, macros))) program = Inspect(name, shader);
    }
    if (!program.name) shader.broken = true;
    return program.name ? &program : nullptr;
}

size_t GpuShader::VariantCount(const Shader& shader) {
    // Looks at the slot without CopyIn, so that counting never creates a copy.
    return shader.copy && shader.copy->IsCurrent() ? static_cast<const GpuShader&>(*shader.copy).variants.size() : 0;
}

GpuShader::~GpuShader() {
    if (!IsCurrent()) return;
    // Failed variants have name 0, which glDeleteProgram ignores.
    for (const auto& [key, program] : variants) glDeleteProgram(program.name);
}

}  // namespace Engine
