#pragma once

#include <functional>
#include <memory>
#include <span>

#include "Engine/UI/RectTransform.h"

namespace Engine {

struct DrawCall;

/// The root of a tree of rectangles, which it lays out and draws in the order of the tree. A canvas within another
/// keeps its place there, but is drawn by its own sorting order, unmasked and unfaded.
class Canvas final : public RectElement {
public:
    enum class Mode {
        Overlay,  ///< Over all cameras. It covers the screen, and its world space is the screen's pixels.
        World,    ///< An object among others, seen from its -z side; its scale makes metres of its units.
    };

    using Visitor = std::function<void(RectElement&, const Surroundings&)>;

    Canvas();
    ~Canvas() override;

    static void Describe(Type<Canvas>& type);

    Mode GetMode() const { return mode; }
    /// Pixels to a unit of an overlay canvas.
    float ScaleFactor() const;

    /// Between pixels and the canvas's plane; through the main camera for one in the world.
    std::optional<Vec3> ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Visits the enabled elements in drawing order, but for those that can be neither seen nor hit.
    void ForEachElement(const Visitor& visit) const;

    /// What it shows now. The calls last until the next time.
    std::span<const DrawCall> Paint();

    int sortingOrder = 0;  ///< Higher is in front.

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChildren() override;

    Ref<Canvas> Outer() const;
    void VisitTree(const Transform& node, const Mat4& worldToCanvas, Surroundings surroundings,
                   const Visitor& visit) const;

    Mode mode = Mode::Overlay;
    std::unique_ptr<DrawList> drawList;
};

/// Scales the overlay canvas beside it so that the reference resolution just fits on the screen.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    float ScaleFactor() const;

    /// The width is the least that layouts need, so on all but upright screens the height decides.
    Vec2 referenceResolution{800, 720};
};

/// Lets pointers reach the canvas beside it. A canvas without one blocks nothing.
class GraphicRayCaster final : public RayCaster {
public:
    void Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) override;
    std::optional<int> InterfaceOrder() const override;
};

}  // namespace Engine
