/*
 * Gathers what a canvas shows into one mesh and a list of draw calls over ranges of its indices.
 * Begin empties both, Enter sets the transform, opacity and clip for the next element, and Use or
 * UseGlyphs picks the material and texture. The Add functions then append geometry and lengthen
 * the last call, so a call must have been opened before them. End closes the list, and its span
 * holds until the list is next changed.
 */
#include "Engine/UI/DrawList.h"

#include <algorithm>

#include "Engine/Core/World.h"

namespace Engine {
namespace {

constexpr int WorldRasterSize = 72;
/// Small text is rasterised at up to twice its size, so that it stays even between pixels.
constexpr float LargestOversampled = 96, LargestRasterSize = 320;
/// Few sizes keep the atlas from filling while a window or a text is resized.
constexpr float RasterSizesPerOctave = 8;

struct PlainMaterials {
    Owned<Material> picture = Material::Create(Shader::Find("Interface"));
    Owned<Material> text = Material::Create(Shader::Find("Text"));
};

}  // namespace

// The result is the upright box around the transformed corners, so under rotation it grows: a unit
// square turned by 45 degrees gives a side of about 1.41.
Rect Transformed(Rect rect, const Mat4& matrix) {
    const Bounds bounds = Bounds::FromMinMax(ToVec3(rect.Min()), ToVec3(rect.Max())).Transformed(matrix);
    return Rect::FromMinMax(bounds.Min().XY(), bounds.Max().XY());
}

void DrawList::Begin(const Mat4& toWorld, std::optional<float> density) {
    canvasToWorld = toWorld;
    pixelsPerUnit = density;
    mesh.Clear();
    calls.clear();
    textures.clear();
}

std::span<const DrawCall> DrawList::End() {
    mesh.Changed();
    // Drops calls that were opened but got no geometry, for example because it was clipped away.
    // From here on calls and textures may no longer match by index, so Begin has to come before
    // the next Use.
    std::erase_if(calls, [](const DrawCall& call) { return call.range.count == 0; });
    return calls;
}

void DrawList::Enter(const Surroundings& surroundings) {
    toCanvas = surroundings.toCanvas;
    opacity = surroundings.opacity;
    clip = surroundings.clip;
    // The clip arrives in canvas space and is brought into the element's own, where AddQuad cuts
    // before transforming.
    if (clip) clip = Transformed(*clip, toCanvas.Inverse());
}

Material& DrawList::PlainPictureMaterial() {
    return *WorldLocal<PlainMaterials>().picture;
}

void DrawList::Use(const Material* material, const std::shared_ptr<Texture>& texture) {
    if (!material) material = &PlainPictureMaterial();
    // Only the last call can be continued, as joining an earlier one would change the drawing
    // order: materials A, B, A make three calls. The textures list runs parallel to the calls and
    // keeps alive what they point to.
    if (!calls.empty() && calls.back().material == material && textures.back() == texture) return;
    textures.push_back(texture);
    calls.push_back({.mesh = &mesh,
                     .range = {static_cast<uint32_t>(mesh.indices.size()), 0},
                     .material = material,
                     .toWorld = canvasToWorld,
                     .mainTexture = texture.get()});
}

Material& DrawList::PlainTextMaterial() {
    return *WorldLocal<PlainMaterials>().text;
}

const std::shared_ptr<Texture>& DrawList::WorldGlyphs() {
    return WorldLocal<GlyphAtlases>().world.GetTexture();
}

GlyphAtlas& DrawList::Atlas() const {
    auto& atlases = WorldLocal<GlyphAtlases>();
    return pixelsPerUnit ? atlases.screen : atlases.world;
}

void DrawList::UseGlyphs(const Material* material) {
    Use(material ? material : &PlainTextMaterial(), Atlas().GetTexture());
}

Vertex DrawList::MakeVertex(Vec2 position, Vec2 uv, Color color) const {
    return {toCanvas.TransformPoint(ToVec3(position)), uv, color.WithAlpha(color.a * opacity)};
}

void DrawList::AddQuad(Rect area, Rect uv, Color color) {
    const Rect shown = clip ? area.Intersection(*clip) : area;
    if (shown.width <= 0 || shown.height <= 0) return;
    // Measured on the uncut area, so a clipped quad shows part of its picture instead of squeezing
    // it. If an area 100 wide with u from 0 to 1 loses its left 25, u starts at 0.25. An empty
    // area has already returned, so nothing is divided by zero.
    const Vec2 uvPerUnit = uv.Size() / area.Size(), min = shown.Min(), max = shown.Max();
    const auto at = [&](Vec2 corner) {
        return MakeVertex(corner, uv.Min() + (corner - area.Min()) * uvPerUnit, color);
    };
    mesh.AddQuad(at(min), at({min.x, max.y}), at(max), at({max.x, min.y}));
    calls.back().range.count += 6;
}

// The corners are fractions of the area, and serve as texture coordinates as well.
void DrawList::AddTriangle(Rect area, std::array<Vec2, 3> corners, Color color) {
    for (const Vec2 corner : corners) {
        mesh.indices.push_back(mesh.vertices.size());
        mesh.vertices.push_back(MakeVertex(area.Min() + area.Size() * corner, corner, color));
    }
    calls.back().range.count += 3;
}

int DrawList::RasterSize(float size) const {
    if (!pixelsPerUnit) return WorldRasterSize;
    const float pixels = size * *pixelsPerUnit;
    // Text 20 pixels high asks for 40, and rounding to an eighth of an octave makes that 41. At 60
    // pixels the doubling stops at 96, and beyond 96 the text gets its own size. The lower limit
    // of 1 keeps the logarithm finite for size zero.
    const float wanted = Clamp(std::max(pixels, std::min(2 * pixels, LargestOversampled)), 1, LargestRasterSize);
    return RoundToInt(std::exp2(Round(std::log2(wanted) * RasterSizesPerOctave) / RasterSizesPerOctave));
}

void DrawList::AddGlyph(GlyphId glyph, Vec2 pen, float size, Color color) {
    // A fully transparent glyph is not even looked up in the atlas.
    const GlyphAtlas::Entry* entry = color.a > 0 ? Atlas().Find(glyph, RasterSize(size)) : nullptr;
    if (!entry) return;
    // The entry's area is relative to the text size, so the quad's extent does not depend on the
    // raster size chosen.
    AddQuad(Rect::FromMinMax(pen + entry->area.Min() * size, pen + entry->area.Max() * size), entry->uv, color);
}

}  // namespace Engine
