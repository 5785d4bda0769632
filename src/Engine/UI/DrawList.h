#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Render/Graphics.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// The smallest rectangle that holds one after a transformation.
Rect Transformed(Rect rect, const Mat4& matrix);

/// Gathers what a canvas shows into one mesh and few draw calls. It is refilled for each frame, in the same memory.
class DrawList {
public:
    /// Pixels to a unit of the canvas, which make text sharp; empty for a canvas in the world.
    void Begin(const Mat4& canvasToWorld, std::optional<float> pixelsPerUnit);
    std::span<const DrawCall> End();

    /// What is added from here on is in the space of one object, and is faded and cut by its surroundings.
    void Enter(const Surroundings& surroundings);

    /// One of these two comes before adding. A null material is the plain one, and a null texture is white.
    void Use(const Material* material, const std::shared_ptr<Texture>& texture);
    void UseGlyphs(const Material* material);
    /// The one that a null material stands for.
    static Material& PlainPictureMaterial();
    /// The one that a null material stands for with glyphs, and the atlas of the glyphs of canvases in the world.
    static Material& PlainTextMaterial();
    static const std::shared_ptr<Texture>& WorldGlyphs();

    void AddQuad(Rect area, Rect uv, Color color);
    /// The corners are fractions of the area and of the texture alike. Masks do not cut it.
    void AddTriangle(Rect area, std::array<Vec2, 3> corners, Color color);
    void AddGlyph(GlyphId glyph, Vec2 pen, float size, Color color);

private:
    Vertex MakeVertex(Vec2 position, Vec2 uv, Color color) const;
    GlyphAtlas& Atlas() const;
    int RasterSize(float size) const;

    Mesh mesh;
    std::vector<DrawCall> calls;
    std::vector<std::shared_ptr<Texture>> textures;  ///< Kept for as long as the calls point at them.
    Mat4 canvasToWorld;
    std::optional<float> pixelsPerUnit;
    Mat4 toCanvas;
    float opacity = 1;
    std::optional<Rect> clip;  ///< In the object's space.
};

}  // namespace Engine
