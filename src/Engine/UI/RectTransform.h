#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/RayCaster.h"
#include "Engine/Math/Geometry.h"

namespace Engine {

class DrawList;
class Json;
class RectElement;

/// One of nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) for the bottom left, (1, 1) for the top right.
Vec2 FractionOf(Alignment alignment);

/// The rectangle of an interface object, held to its parent's by two anchors. It stands beside the Transform and
/// keeps that one's x and y up to date; moving the Transform moves the anchored position in turn.
class RectTransform final : public Component, public IScreenArea {
public:
    /// The anchors and the pivot in one word: a place, an edge to stretch along, or all of the parent.
    enum class Anchor {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight,
        TopEdge,
        BottomEdge,
        LeftEdge,
        RightEdge,
        Fill,
    };

    static void Describe(Type<RectTransform>& type);

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Also makes the size delta 0 along the axes that now stretch.
    void SetAnchor(Anchor anchor);

    /// The fraction of this rectangle at which the object's origin lies.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }

    Vec2 Size() const;
    /// Axis 0 is the width, 1 the height.
    void SetLength(int axis, float length);
    /// In the object's own space.
    Rect LocalRect() const;

    /// On an overlay canvas the world is the screen, in pixels.
    bool ContainsWorldPoint(Vec3 point) const;
    /// Where a pixel lies in the object's own space; empty when the canvas is seen edge on or by no camera.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    Vec2 ScreenPointAt(Vec2 fraction) const override;

    /// Brings the layout of all below up to date now, as happens anyway before each frame is drawn.
    void LayOut();

    /// Those on this object that are enabled.
    const std::vector<RectElement*>& Elements() const { return elements; }

    /// The rectangle on a transform's object, or null.
    static RectTransform* On(const Transform& transform);

private:
    friend class RectElement;

    void Wake() override { Place(); }

    void ReadAnchor(const Json& json, ContentReader& reader);
    const RectTransform* ParentRect() const;
    Vec2 AnchorPoint() const;
    void Place();
    void Arrange();
    void PlaceAll();

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    std::optional<Vec2> placedAt;  ///< What the Transform was last given, to tell when someone else has moved it.
    mutable Ref<RectTransform> parentRect;
    std::vector<RectElement*> elements;
};

/// What an object's ancestors and its own elements impose on how it is drawn and hit.
struct Surroundings {
    Mat4 toCanvas;  ///< From the object's own space.
    float opacity = 1;
    std::optional<Rect> clip;  ///< In the canvas's space.
    bool takesPointers = true;
};

/// A component that lays out, draws or otherwise works on its object's rectangle, which it adds if there is none.
class RectElement : public Behaviour {
public:
    RectTransform& GetRect() const;

    /// How long it would like the rectangle to be along an axis.
    virtual float PreferredLength(int /*axis*/) { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Canvas;
    friend class GraphicRayCaster;
    friend class RectTransform;

    /// The steps of layout: before the children are laid out, after that, and once the own size is final.
    virtual void ShapeChildren() {}
    virtual void FitSelf() {}
    virtual void PositionChildren() {}

    virtual void Affect(Surroundings&) const {}
    virtual void Draw(DrawList&) {}
    virtual bool CatchesPointers() const { return false; }

    mutable Ref<RectTransform> rect;
};

}  // namespace Engine
