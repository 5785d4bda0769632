#include "Engine/Render/RenderSystem.h"

#include <algorithm>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Stepper.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Live.h"
#include "Engine/Render/OcclusionPortal.h"
#include "Engine/Render/Screen.h"

namespace Engine {
namespace {

/// What a camera can see.
class View {
public:
    explicit View(const Camera& camera) : eye(camera.GetTransform().Position()), mask(camera.cullingMask) {
        const Mat4 matrix = camera.ProjectionMatrix() * camera.ViewMatrix();
        for (int i = 0; i < 6; ++i) sides[i] = matrix.Row(3) + matrix.Row(i / 2) * (i % 2 ? -1.f : 1.f);
    }

    /// The renderer's bounds, if they can be seen.
    std::optional<Bounds> Sees(const Renderer& renderer) const {
        if (!mask.Contains(renderer.Owner().Layer())) return std::nullopt;
        const Bounds bounds = renderer.WorldBounds();
        for (const Vec4& side : sides) {
            if (Dot(side.XYZ(), bounds.center) + Dot(Abs(side.XYZ()), bounds.extents) + side.w < 0) return std::nullopt;
        }
        for (const OcclusionPortal* portal : Live<OcclusionPortal>::All()) {
            if (portal->Hides(bounds, eye)) return std::nullopt;
        }
        return bounds;
    }

    const Vec3 eye;

private:
    LayerMask mask;
    Vec4 sides[6];
};

template <class Call>
void ForEachEffect(const Camera& camera, Call call) {
    for (int i = 0; i < camera.Owner().ComponentCount(); ++i) {
        Component* component = camera.Owner().ComponentAt(i);
        auto* effect = dynamic_cast<ICameraEffect*>(component);
        if (effect && component->IsLive()) Guard(*component, [&] { call(*effect); });
    }
}

std::shared_ptr<RenderTexture> TemporaryOfSize(Vec2 size, RenderTexture::Depth depth) {
    return RenderTexture::Temporary(TruncateToInt(size.x), TruncateToInt(size.y), depth);
}

/// Passes the image from one effect to the next, and from the last to the camera's target.
void ApplyEffects(const Camera& camera, std::shared_ptr<RenderTexture> image, int count) {
    ForEachEffect(camera, [&](ICameraEffect& effect) {
        const bool last = --count == 0 && image != camera.target;
        auto result = last ? camera.target : TemporaryOfSize(image->Size(), RenderTexture::Depth::None);
        effect.RenderImage(*image, result.get());
        image = std::move(result);
    });
    if (image != camera.target) Graphics::Blit(*image, camera.target.get());
}

void DrawPlane(const Camera::Plane& plane) {
    if (!plane.texture || plane.opacity <= 0) return;
    const Vec2 size = plane.size;
    GraphicsDevice::Current().DrawTexture(*plane.texture, {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y},
                                          plane.opacity);
}

bool DrawsBefore(const Ref<Camera>& a, const Ref<Camera>& b) {
    return std::pair(!a->target, a->order) < std::pair(!b->target, b->order);
}

}  // namespace

RenderSystem::RenderSystem() {
    Schedule(Phase::Draw, [this] {
        UpdateVisibility();
        if (shown) DrawFrame();
    });
}

RenderSystem& RenderSystem::Current() {
    return WorldLocal<RenderSystem>();
}

void RenderSystem::UpdateVisibility() {
    std::erase(watched, nullptr);
    for (size_t i = 0; i < watched.size(); ++i) {
        Renderer* renderer = watched[i].Get();
        if (!renderer || !renderer->IsLive()) continue;
        const auto sees = [&](const Camera* camera) { return View(*camera).Sees(*renderer).has_value(); };
        renderer->SetVisible(std::ranges::any_of(Live<Camera>::All(), sees));
    }
}

void RenderSystem::DrawFrame() {
    // What was made since the frame's starts, such as a scene that has just been activated, is set up before it is
    // drawn: a picture taken between frames must not show a chapter from where its camera was authored.
    WorldLocal<Stepper>().RunStarts();
    PrepareNewScenes();
    GraphicsDevice& device = GraphicsDevice::Current();
    cameras.clear();
    for (Camera* camera : Live<Camera>::All()) {
        cameras.insert(std::ranges::upper_bound(cameras, Ref(camera), DrawsBefore), camera);
    }
    const auto first = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->target; });
    if (first == cameras.end() || (*first)->clear != Camera::Clear::Color) {
        device.SetTarget(nullptr);
        device.Clear(Color::Black);
    }
    for (size_t i = 0; i < cameras.size(); ++i) Guard(cameras[i], [&](Camera& camera) { DrawCamera(camera); });

    device.SetTarget(nullptr);
    device.SetView({}, Mat4::Ortho(0, Screen::Size().x, 0, Screen::Size().y, -1e4f, 1e4f), {}, {});
    overlay.Raise();
}

void RenderSystem::PrepareNewScenes() {
    const auto& loaded = WorldLocal<Lifecycle>().Loaded();
    const auto isPrepared = [&](const auto& scene) { return std::ranges::count(preparedScenes, Ref(scene.get())) > 0; };
    if (std::ranges::all_of(loaded, isPrepared)) return;
    preparedScenes.clear();
    for (const auto& scene : loaded) preparedScenes.emplace_back(scene.get());

    const auto camera = Camera::Main();
    if (!camera) return;
    calls.clear();
    for (Renderer* renderer : Live<Renderer>::All()) Guard(*renderer, [&] { renderer->Submit(*camera, calls); });
    const auto pixel = RenderTexture::Temporary(1, 1, RenderTexture::Depth::Buffer);
    GraphicsDevice& device = GraphicsDevice::Current();
    device.SetTarget(pixel.get());
    device.SetView(camera->ViewMatrix(), camera->ProjectionMatrix(), camera->GetTransform().Position(),
                   {camera->nearPlane, camera->farPlane});
    // One triangle of each is enough to bring its shader, pictures and mesh along.
    for (DrawCall& call : calls) {
        call.range.count = std::min(call.range.count, 3u);
        device.Draw(call);
    }
}

void RenderSystem::DrawCamera(Camera& camera) {
    int effectCount = 0;
    ForEachEffect(camera, [&](ICameraEffect& effect) {
        ++effectCount;
        effect.BeforeRender();
    });
    auto image = camera.target;
    if (!image && effectCount > 0) image = TemporaryOfSize(Screen::Size(), RenderTexture::Depth::Buffer);
    DrawScene(camera, image.get());
    ForEachEffect(camera, [](ICameraEffect& effect) { effect.AfterRender(); });
    if (effectCount > 0) ApplyEffects(camera, std::move(image), effectCount);

    GraphicsDevice::Current().SetTarget(camera.target.get());
    DrawPlane(camera.cover);
}

void RenderSystem::DrawScene(const Camera& camera, const RenderTexture* target) {
    const View view(camera);
    calls.clear();
    queue.clear();
    for (Renderer* renderer : Live<Renderer>::All()) {
        if (const auto bounds = view.Sees(*renderer)) Enqueue(*renderer, camera, Distance(bounds->center, view.eye));
    }
    std::sort(queue.begin(), queue.end());

    GraphicsDevice& device = GraphicsDevice::Current();
    device.SetTarget(target);
    device.SetView(camera.ViewMatrix(), camera.ProjectionMatrix(), view.eye, {camera.nearPlane, camera.farPlane});
    if (camera.clear == Camera::Clear::Color) device.Clear(camera.background);
    if (camera.clear == Camera::Clear::Depth) device.Clear(std::nullopt);
    DrawPlane(camera.backdrop);
    for (const Queued& entry : queue) device.Draw(calls[entry.call]);
}

void RenderSystem::Enqueue(Renderer& renderer, const Camera& camera, float distance) {
    const size_t first = calls.size();
    Guard(renderer, [&] { renderer.Submit(camera, calls); });
    if (!IsFinite(distance)) distance = 0;
    for (size_t i = first; i < calls.size(); ++i) {
        const int number = calls[i].material ? calls[i].material->Queue() : RenderQueue::Opaque;
        queue.push_back({number, renderer.sortingOrder, number > RenderQueue::LastOpaque ? -distance : distance, i});
    }
}

}  // namespace Engine
