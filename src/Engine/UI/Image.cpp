/*
 * Draws a picture or a plain colour as quads or triangles. Draw chooses the way: a partial radial
 * fill becomes a fan of triangles, a picture with a border nine quads, and anything else one quad.
 * Each way fills the rectangle from DrawnRect and relies on Draw having called Use on the list
 * first.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/DrawList.h"

namespace Engine {

ENGINE_TYPE(Graphic, RectElement);
ENGINE_TYPE(Image, Graphic);

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fill", &Image::fill)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("border", &Image::border)
        .Field("texelsPerUnit", &Image::texelsPerUnit);
}

Vec2 Image::NativeSize() const {
    return sprite->Size() / texelsPerUnit;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    GetRect().SetAnchors(GetRect().AnchorMin(), GetRect().AnchorMin());
    GetRect().SetSizeDelta(NativeSize());
}

Rect Image::DrawnRect() const {
    const Rect area = GetRect().LocalRect();
    if (!preserveAspect || !sprite) return area;
    // The smaller scale fits both ways: a native size of 100 by 50 in an area of 200 by 200 has
    // scales 2 and 4, and is drawn 200 by 100 in the middle.
    const Vec2 scales = area.Size() / NativeSize();
    const Vec2 half = NativeSize() * std::min(scales.x, scales.y) / 2;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

void Image::Prepare(std::shared_ptr<Sprite> picture) const {
    RenderSystem::Current().PreparePicture(material ? material : Ref(&DrawList::PlainPictureMaterial()),
                                           std::move(picture));
}

void Image::PrepareAhead() {
    // One inactive object on the way up to the root is enough to keep the image from showing with
    // its scene.
    for (Ref<Transform> at = &GetTransform(); at; at = at->Parent()) {
        if (!at->Owner().ActiveSelf()) return;
    }
    Prepare();
}

void Image::Draw(DrawList& list) {
    const Color shade = GetColor() * Tint();
    const Rect area = DrawnRect();
    // Returns before Use, so that an image with nothing to show leaves the list as it is.
    if (shade.a <= 0 || fillAmount <= 0 || area.width <= 0 || area.height <= 0) return;
    list.Use(material.Get(), sprite);
    if (fillAmount < 1 && fill == Fill::Radial) return DrawSector(list, area, shade);
    if (sprite && border != Vec2::Zero) return DrawSliced(list, area, shade);

    Vec2 shown = Vec2::One;
    // The comparison is the axis: 1 for vertical, otherwise 0. Area and texture are cut by the
    // same fraction, so the picture is not squeezed. A radial fill arrives here only when full,
    // and is clamped to 1.
    shown[fill == Fill::Vertical] = Clamp01(fillAmount);
    list.AddQuad({area.x, area.y, area.width * shown.x, area.height * shown.y}, {0, 0, shown.x, shown.y}, shade);
}

void Image::DrawSliced(DrawList& list, Rect area, Color shade) const {
    // In a small rectangle the edges shrink to half of it, so that opposite corners meet but do
    // not overlap. The cuts in the picture stay: a border of 16 texels in a picture of 64 is
    // always 0.25.
    const Vec2 edge = Min(border / texelsPerUnit, area.Size() / 2);
    const Vec2 pictureEdge = border / texelsPerUnit / NativeSize();
    const Vec2 cuts[] = {area.Min(), area.Min() + edge, area.Max() - edge, area.Max()};
    const Vec2 pictureCuts[] = {Vec2::Zero, pictureEdge, Vec2::One - pictureEdge, Vec2::One};
    const auto cell = [](const Vec2* at, int column, int row) {
        return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.AddQuad(cell(cuts, column, row), cell(pictureCuts, column, row), shade);
        }
    }
}

void Image::DrawSector(DrawList& list, Rect area, Color shade) const {
    constexpr float Eighth = 1 / 8.f;
    // Goes clockwise from the top. Dividing by the longer component moves the point from the
    // circle to the rim of the unit square: 0 turns give (0.5, 1), and an eighth gives the corner
    // (1, 1).
    const auto rimAt = [](float turns) {
        const Vec2 direction{std::sin(2 * Pi * turns), std::cos(2 * Pi * turns)};
        return (Vec2::One + direction / std::max(std::abs(direction.x), std::abs(direction.y))) / 2;
    };
    // Eighths end at the corners and the middles of the sides, so no triangle cuts across a
    // corner. A fill of 0.3 gives two whole eighths and one from 0.25 to 0.3.
    for (float from = 0; from < fillAmount; from += Eighth) {
        list.AddTriangle(area, {Vec2::One / 2, rimAt(from), rimAt(std::min(from + Eighth, fillAmount))}, shade);
    }
}

}  // namespace Engine
