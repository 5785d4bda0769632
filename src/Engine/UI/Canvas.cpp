/*
 * Lays out, paints and hit-tests trees of rectangles. CanvasSystem lists the enabled canvases,
 * lays them out in the layout phase and draws the overlay ones in sorting order, while a canvas in
 * the world gets a CanvasRenderer that hands its calls to the cameras. Both ways of drawing go
 * through Canvas::Paint. Painting and ray casting share the walk in VisitTree, so pointers meet
 * elements under the same opacity, clipping and order with which they are drawn.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

/// Lays out the live canvases in each frame and draws those that overlay the screen.
class CanvasSystem : public Tracked {
public:
    CanvasSystem() {
        Schedule(Phase::Layout, [this] { LayOut(); });
        Graphics::Overlay().Join(this, &CanvasSystem::Draw);
        Graphics::Preparing().Join(this, &CanvasSystem::Prepare);
    }

    std::vector<Canvas*> canvases;

private:
    std::shared_ptr<Mesh> quad;

    void LayOut() {
        for (Canvas* canvas : canvases) Guard(*canvas, [&] { canvas->GetRect().LayOut(); });
    }

    /// By insertion: stable, nearly always in order already, and without the buffer that std::stable_sort allocates.
    void Sort() {
        for (auto next = canvases.begin(); next != canvases.end(); ++next) {
            // The canvases before next are in order already, and the rotation moves next in behind
            // those of equal or lower order. With 0, 2, 1 the last step puts 1 before 2.
            std::rotate(
                std::ranges::upper_bound(canvases.begin(), next, (*next)->sortingOrder, {}, &Canvas::sortingOrder),
                next, next + 1);
        }
    }

    /// The texts of the canvases in the world, shown or not yet, each with its material and the world's glyph atlas,
    /// which goes to the device whole, with its smaller sizes, the first time that it is drawn.
    void Prepare(std::vector<DrawCall>& calls) {
        if (!quad) quad = FindPrimitive("Quad");
        std::vector<const Material*> materials;
        for (SceneObject* root : WorldLocal<Lifecycle>().AllRoots()) {
            for (const Ref<Text>& text : root->FindAllInChildren<Text>(Inactive::Include)) {
                const auto canvas = text->Owner().FindInParents<Canvas>();
                if (!canvas || canvas->GetMode() != Canvas::Mode::World) continue;
                const Material* material = text->MaterialInUse().Get();
                // The same fallback that UseGlyphs makes, so the call prepared here has the
                // material that such a text is drawn with.
                if (!material) material = &DrawList::PlainTextMaterial();
                // One call for each material is enough, as the glyph texture is the same for these
                // texts.
                if (std::ranges::find(materials, material) != materials.end()) continue;
                materials.push_back(material);
                DrawCall call = DrawCall::Of(*quad, material);
                call.toWorld = canvas->GetTransform().LocalToWorld();
                call.mainTexture = DrawList::WorldGlyphs().get();
                calls.push_back(call);
            }
        }
    }

    void Draw() {
        // Sorted at each drawing because sortingOrder is a public field, and a change to it
        // notifies nobody.
        Sort();
        for (Canvas* canvas : canvases) {
            if (canvas->GetMode() != Canvas::Mode::Overlay) continue;
            for (const DrawCall& call : canvas->Paint()) Graphics::Draw(call);
        }
    }
};

/// Shows a canvas in the world to the cameras.
class CanvasRenderer final : public Renderer {
    Bounds WorldBounds() const override {
        const Rect area = Get<Canvas>()->GetRect().LocalRect();
        return Bounds::FromMinMax(ToVec3(area.Min()), ToVec3(area.Max())).Transformed(GetTransform().LocalToWorld());
    }

    void Submit(const Camera&, std::vector<DrawCall>& calls) override {
        const auto canvas = Get<Canvas>();
        // The canvas's order is the one that counts, so it is copied over the renderer's own at
        // each submission.
        sortingOrder = canvas->sortingOrder;
        // The calls are copied because the span lasts only until the next Paint. Their mesh still
        // belongs to the canvas's draw list, so the canvas has to outlive their use.
        std::ranges::copy(canvas->Paint(), std::back_inserter(calls));
    }
};

}  // namespace

ENGINE_TYPE(Canvas, RectElement);
ENGINE_TYPE(CanvasRenderer, Renderer);
ENGINE_TYPE(CanvasScaler, Component);
ENGINE_TYPE(GraphicRayCaster, Behaviour);

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode).Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::OnEnable() {
    RectElement::OnEnable();
    WorldLocal<CanvasSystem>().canvases.push_back(this);
    // The renderer is added the first time a world canvas is enabled. Later it is found again and
    // only switched on and off with the canvas.
    if (mode == Mode::World && !Get<CanvasRenderer>()) Owner().Add<CanvasRenderer>();
    if (const auto renderer = Get<CanvasRenderer>()) renderer->SetEnabled(true);
    ShapeChildren();
}

void Canvas::OnDisable() {
    RectElement::OnDisable();
    std::erase(WorldLocal<CanvasSystem>().canvases, this);
    if (const auto renderer = Get<CanvasRenderer>()) renderer->SetEnabled(false);
}

Ref<Canvas> Canvas::Outer() const {
    // Starting from the parent keeps the canvas from finding itself.
    const auto parent = GetTransform().Parent();
    return parent ? parent->FindInParents<Canvas>() : nullptr;
}

// The outermost canvas decides for those nested in it, so a scaler beside an inner canvas has no
// effect. Without an enabled scaler the factor is 1.
float Canvas::ScaleFactor() const {
    if (const auto outer = Outer()) return outer->ScaleFactor();
    const auto scaler = Get<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::ShapeChildren() {
    // Only an outermost overlay canvas is fitted to the screen; a nested or world canvas keeps the
    // transform it was given.
    if (mode != Mode::Overlay || Outer()) return;
    Transform& transform = GetTransform();
    const float scale = ScaleFactor();
    const Vec3 center = ToVec3(Screen::Size() / 2);
    // Dividing by the parent's scale makes the world scale come out right: a factor of 2 under a
    // parent scaled by 4 needs a local scale of 0.5.
    const Vec3 localScale = Vec3::One * scale / (transform.Parent() ? transform.Parent()->WorldScale() : Vec3::One);
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
    if (transform.Position() != center) transform.SetPose(center, Quat::Identity);
    // The size is in canvas units, so that it covers the screen once scaled: 1600 by 900 pixels at
    // a factor of 1.25 are 1280 by 720 units.
    GetRect().SetSizeDelta(Screen::Size() / scale);
}

// For a canvas in the world the result is empty when there is no main camera or its ray misses the
// canvas's plane.
std::optional<Vec3> Canvas::ScreenToWorld(Vec2 pixel) const {
    if (mode == Mode::Overlay) return ToVec3(pixel);
    const auto camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(pixel);
    const auto distance = Plane::Through(GetTransform().Position(), GetTransform().Forward()).Raycast(ray);
    if (!distance) return {};
    return ray.PointAt(*distance);
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    // Without a camera, as for an overlay canvas, the point's own x and y are taken as pixels.
    const auto camera = mode == Mode::World ? Camera::Main() : nullptr;
    return (camera ? camera->WorldToScreenPoint(point) : point).XY();
}

void Canvas::ForEachElement(const Visitor& visit) const {
    VisitTree(GetTransform(), GetTransform().LocalToWorld().Inverse(), {}, visit);
}

// The surroundings are passed by value, so what a node's elements change reaches its descendants
// but not its siblings. The walk stops at a nested canvas, which paints itself; the starting node
// is exempt from that test, or nothing would be visited.
void Canvas::VisitTree(const Transform& node, const Mat4& worldToCanvas, Surroundings surroundings,
                       const Visitor& visit) const {
    if (!node.Owner().IsActive() || (&node != &GetTransform() && node.Get<Canvas>())) return;
    if (const RectTransform* rect = RectTransform::On(node); rect && !rect->Elements().empty()) {
        surroundings.toCanvas = worldToCanvas * node.LocalToWorld();
        // Every element on the node has its effect before the first is visited, so their order on
        // the node does not change what they see.
        for (const RectElement* element : rect->Elements()) element->Affect(surroundings);
        // This cuts off the whole subtree, so a descendant cannot bring back opacity or pointers.
        // A node at zero opacity that still takes pointers goes on, for the sake of ray casts.
        if (surroundings.opacity <= 0 && !surroundings.takesPointers) return;
        for (RectElement* element : rect->Elements()) visit(*element, surroundings);
    }
    // Children of a node without rectangle elements are still visited, with the surroundings
    // unchanged.
    for (const Transform* child : node.Children()) VisitTree(*child, worldToCanvas, surroundings, visit);
}

std::span<const DrawCall> Canvas::Paint() {
    if (!drawList) drawList = std::make_unique<DrawList>();
    // Leaving out the density is how a world canvas tells the draw list to use the world's glyph
    // atlas and its fixed raster size.
    drawList->Begin(GetTransform().LocalToWorld(), mode == Mode::Overlay ? std::optional(ScaleFactor()) : std::nullopt);
    ForEachElement([this](RectElement& element, const Surroundings& surroundings) {
        // Elements that are invisible but take pointers are visited too, and have to be skipped
        // here.
        if (surroundings.opacity <= 0) return;
        drawList->Enter(surroundings);
        Guard(element, [&] { element.Draw(*drawList); });
    });
    return drawList->End();
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

// The lower bound of one unit prevents division by zero. With the default reference, a screen of
// 1600 by 900 gives 2 and 1.25, and the smaller wins so that both dimensions fit.
float CanvasScaler::ScaleFactor() const {
    const Vec2 scales = Screen::Size() / Max(referenceResolution, Vec2::One);
    return std::min(scales.x, scales.y);
}

void GraphicRayCaster::Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) {
    const auto canvas = Get<Canvas>();
    const auto point = canvas && canvas->IsLive() ? canvas->ScreenToWorld(event.position) : std::nullopt;
    if (!point) return;
    // The clip rectangle is in canvas space, so the point is brought there for that test; the
    // rectangle test uses the world point.
    const Vec2 onCanvas = GetTransform().InverseTransformPoint(*point).XY();
    const auto test = [&, first = hits.size()](RectElement& element, const Surroundings& surroundings) {
        if (!element.CatchesPointers() || !surroundings.takesPointers) return;
        if (surroundings.clip && !surroundings.clip->Contains(onCanvas)) return;
        if (element.GetRect().ContainsWorldPoint(*point)) {
            // Inserting at a fixed place reverses the drawing order, so the element drawn last
            // comes first: A then B gives B, A. Hits already in the list stay ahead of them.
            hits.insert(hits.begin() + static_cast<std::ptrdiff_t>(first),
                        {element.Owner(), *point, -GetTransform().Forward()});
        }
    };
    // The reference spares std::function a copy of the closure, which outlives the walk.
    canvas->ForEachElement(std::cref(test));
}

std::optional<int> GraphicRayCaster::InterfaceOrder() const {
    const auto canvas = Get<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace Engine
