#pragma once

#include <memory>

#include "Engine/UI/Graphic.h"

namespace Engine {

class Texture;

/// A picture of the interface is a whole texture.
using Sprite = Texture;

/// Shows a picture, a render texture or, with neither, its plain colour.
class Image final : public Graphic {
public:
    /// How a fill amount below 1 cuts the picture: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    /// Makes the rectangle as large as the picture.
    void SetNativeSize();
    /// Has its picture drawn into the pixel with the next scene, with its material, for an image that is first
    /// shown in the middle of play (`RenderSystem::PreparePicture`).
    void Prepare() const { Prepare(sprite); }
    /// The same for a picture that it is yet to be given.
    void Prepare(std::shared_ptr<Sprite> picture) const;

    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1;
    Fill fill = Fill::Radial;
    bool preserveAspect = false;

private:
    void Draw(DrawList& list) override;
    /// Only for an image that shows with its scene: the interface asks for those that show later as it wakes.
    void PrepareAhead() override;

    Vec2 NativeSize() const;
    Rect DrawnRect() const;
    void DrawSliced(DrawList& list, Rect area, Color shade) const;
    void DrawSector(DrawList& list, Rect area, Color shade) const;

    Vec2 border;              ///< Texels at the sides, and at the top and bottom, that do not stretch.
    float texelsPerUnit = 2;  ///< For the border and the native size.
};

}  // namespace Engine
