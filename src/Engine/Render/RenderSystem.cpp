#include "Engine/Render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "Engine/Content/Scenes.h"
#include "Engine/Core/Allocator.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Stepper.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Live.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/OcclusionPortal.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/Screen.h"

namespace Engine {

/// What a camera can see.
class RenderSystem::View {
public:
    explicit View(const Camera& camera) : eye(camera.GetTransform().Position()), mask(camera.cullingMask) {
        const Mat4 matrix = camera.ProjectionMatrix() * camera.ViewMatrix();
        for (int i = 0; i < 6; ++i) sides[i] = matrix.Row(3) + matrix.Row(i / 2) * (i % 2 ? -1.f : 1.f);
    }

    /// The renderer's bounds, if they can be seen.
    std::optional<Bounds> Sees(const Renderer& renderer) const {
        if (!mask.Contains(renderer.Owner().Layer())) return std::nullopt;
        const Bounds bounds = renderer.WorldBounds();
        return Sees(bounds) ? std::optional(bounds) : std::nullopt;
    }

    bool Sees(const Bounds& bounds) const {
        for (const Vec4& side : sides) {
            if (Dot(side.XYZ(), bounds.center) + Dot(Abs(side.XYZ()), bounds.extents) + side.w < 0) return false;
        }
        for (const OcclusionPortal* portal : Live<OcclusionPortal>::All()) {
            if (portal->Hides(bounds, eye)) return false;
        }
        return true;
    }

    const Vec3 eye;

private:
    LayerMask mask;
    Vec4 sides[6];
};

namespace {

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

bool IsOpaque(int queue) {
    return queue >= RenderQueue::Opaque && queue <= RenderQueue::LastOpaque;
}

/// Whether the call may make the depth of what it covers greater, which would let the depth test fail for what is
/// tested before it and shows after it.
bool RaisesDepth(const DrawCall& call) {
    const Shader* shader = call.material ? call.material->shader.get() : nullptr;
    return shader && shader->state.depthWrite && !shader->state.depthTest;
}

/// Bounds to test for what a shader draws of a renderer: room for vertices that waver a little about the mesh's.
Bounds TestedBounds(const Bounds& bounds) {
    return {bounds.center, bounds.extents * 1.02f + Vec3::One * 0.05f};
}

/// Whether a part of the box lies before the camera's near plane, where the test would not see it.
bool ReachesNearPlane(const Bounds& box, const Mat4& viewProjection) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
        const Vec4 clip = viewProjection * ToVec4(box.center + box.extents * signs, 1);
        if (clip.z < -clip.w) return true;
    }
    return false;
}

}  // namespace

RenderSystem::RenderSystem() {
    SceneNotifications().waiting.Join(this, &RenderSystem::PrepareWaitingScene);
    Schedule(Phase::Draw, [this] {
        UpdateVisibility();
        // What waits to be prepared goes on in the frames that are not shown too.
        if (shown) {
            DrawFrame();
        } else if (GraphicsDevice::IsOpen()) {
            PrepareWhatWaits(0);
        }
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

size_t RenderSystem::SightingHash::operator()(const SightingKey& key) const {
    const auto mix = [](size_t seed, size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
    };
    return mix(mix(mix(key.camera.Number(), key.renderer.Number()), std::hash<int>()(key.queue)),
               std::hash<int>()(key.part));
}

void RenderSystem::DrawFrame() {
    ForgetOldSightings();
    // What was made since the frame's starts, such as a scene that has just been activated, is set up before it is
    // drawn: a picture taken between frames must not show a chapter from where its camera was authored.
    WorldLocal<Stepper>().RunStarts();
    // What was asked for before a new scene's first frame is drawn with it, or in a window in the frames after it.
    const bool newScenes = PrepareNewScenes();
    if (newScenes && shown) newSceneShown = Time::RealNow();
    if (!shown || Time::RealNow() - newSceneShown >= newSceneRest)
        PrepareWhatWaits(newScenes ? Infinity : shown ? aheadBudget : 0);
    GraphicsDevice& device = GraphicsDevice::Current();
    cameras.clear();
    for (Camera* camera : Live<Camera>::All()) {
        cameras.insert(std::ranges::upper_bound(cameras, Ref(camera), DrawsBefore), camera);
    }
    const auto first = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->target; });
    const bool copyAhead = std::exchange(copyToScreenAhead, false);
    if (copyAhead) Graphics::Blit(*TemporaryOfSize(Screen::Size(), RenderTexture::Depth::None), nullptr);
    if (copyAhead || first == cameras.end() || (*first)->clear != Camera::Clear::Color) {
        device.SetTarget(nullptr);
        device.Clear(Color::Black);
    }
    for (size_t i = 0; i < cameras.size(); ++i) Guard(cameras[i], [&](Camera& camera) { DrawCamera(camera); });

    device.SetTarget(nullptr);
    device.SetView({}, Mat4::Ortho(0, Screen::Size().x, 0, Screen::Size().y, -1e4f, 1e4f), {}, {});
    overlay.Raise();
}

bool RenderSystem::PrepareNewScenes() {
    const auto& loaded = WorldLocal<Lifecycle>().Loaded();
    const auto isPrepared = [&](const auto& scene) { return std::ranges::count(preparedScenes, Ref(scene.get())) > 0; };
    if (std::ranges::all_of(loaded, isPrepared)) return false;
    preparedScenes.clear();
    for (const auto& scene : loaded) preparedScenes.emplace_back(scene.get());

    const auto camera = Camera::Main();
    if (!camera) return false;
    if (!quad) quad = FindPrimitive("Quad");
    calls.clear();
    // What is hidden now comes too, such as the eyepiece's portals and what only it shows, or an effect that waits for
    // its moment: each is drawn as it will be when it shows.
    for (SceneObject* root : WorldLocal<Lifecycle>().AllRoots()) {
        for (const Ref<Renderer>& renderer : root->FindAllInChildren<Renderer>(Inactive::Include)) {
            Guard(*renderer, [&] { SubmitWhatItMayDraw(*renderer, *camera); });
        }
    }
    preparing.Raise(calls);
    // A template has no place yet, and so no reflection: wherever it is shown, a probe may be near.
    std::erase(preparedTemplates, nullptr);
    const auto& probes = Live<ReflectionProbe>::All();
    const ReflectionProbe* probe = probes.empty() ? nullptr : probes.front();
    std::deque<ShaderProperties> reflected;
    // In a window, what the first picture does not show is drawn a little in each frame once the scene has come in.
    if (shown) {
        templateCalls.clear();
        templatesReflected.clear();
        templatesDrawn = 0;
    }
    SubmitTemplates(preparedTemplates, *camera, probe, shown ? templatesReflected : reflected,
                    shown ? &templateCalls : nullptr);
    SubmitPictures();
    DrawIntoPixel(*camera, calls, pictureCalls);
    // Where a stage rests every effect of the camera, its image goes to the screen as it is, a way of drawing that the
    // frames before may never have used. The driver compiles it for the screen's own format, so it is drawn there: the
    // camera's effects cover the whole screen later in the frame.
    int effects = 0;
    ForEachEffect(*camera, [&](ICameraEffect&) { ++effects; });
    if (effects > 0) Graphics::Blit(*TemporaryOfSize(Screen::Size(), RenderTexture::Depth::None), nullptr);
    for (const std::weak_ptr<Texture>& texture : std::exchange(preparedTextures, {})) {
        if (const auto kept = texture.lock()) GraphicsDevice::Current().Upload(*kept);
    }
    // Compiling takes the driver memory of its own, which it has freed by now.
    ReturnFreeMemory();
    return true;
}

void RenderSystem::PrepareWaitingScene(Scene& scene, float& ready) {
    const auto camera = Camera::Main();
    if (!GraphicsDevice::IsOpen() || !camera) return;
    if (waitingScene != &scene) CollectWaitingScene(scene, *camera);
    if (waitingDrawn < waitingCalls.size())
        DrawAhead(*camera, waitingCalls, waitingDrawn, shown ? aheadBudget : Infinity);
    const float done = waitingCalls.empty() ? 1.f : static_cast<float>(waitingDrawn) / waitingCalls.size();
    ready = std::min(ready, done);
    if (done < 1) return;
    waitingCalls = {};
    waitingReflected.clear();
    // Its first frames test the bounds of what showed nothing, with a program of the driver's own.
    const auto pixel = RenderTexture::Temporary(1, 1, RenderTexture::Depth::Buffer);
    GraphicsDevice::Current().SetTarget(pixel.get());
    if (preparingCount < 0) preparingCount = countsMade++;
    GraphicsDevice::Current().CountBox({camera->GetTransform().Position(), Vec3::One}, preparingCount);
    for (const std::weak_ptr<Texture>& texture : std::exchange(waitingTextures, {})) {
        if (const auto kept = texture.lock()) GraphicsDevice::Current().Upload(*kept);
    }
    // Its camera's image may go to the screen as it is, which the driver compiles for the screen's own format.
    copyToScreenAhead = true;
    // Compiling takes the driver memory of its own, which it has freed by now.
    ReturnFreeMemory();
}

void RenderSystem::CollectWaitingScene(Scene& scene, const Camera& camera) {
    waitingScene = scene;
    waitingCalls.clear();
    waitingReflected.clear();
    waitingTextures.clear();
    waitingDrawn = 0;
    if (!quad) quad = FindPrimitive("Quad");
    // What its components will ask for as they wake they ask for now, and it is drawn with the scene: the close-ups'
    // templates, the pictures of its interface, the materials that its pages will wear, and the variants that the
    // close-ups' lights choose of the materials that the scene shares with them.
    const size_t templates = preparedTemplates.size(), pictures = preparedPictures.size();
    const size_t materials = waitingMaterials.size(), textures = preparedTextures.size();
    const ReflectionProbe* probe = nullptr;
    for (const Ref<SceneObject>& root : scene.Roots()) {
        for (const Ref<Component>& component : root->FindAllInChildren<Component>(Inactive::Include)) {
            Guard(*component, [&] { component->PrepareAhead(); });
        }
        if (const auto found = root->FindInChildren<ReflectionProbe>(); found && !probe) probe = found.Get();
    }
    calls.clear();
    for (const Ref<SceneObject>& root : scene.Roots()) {
        for (const Ref<Renderer>& renderer : root->FindAllInChildren<Renderer>(Inactive::Include)) {
            Guard(*renderer, [&] { SubmitWhatItMayDraw(*renderer, camera); });
        }
    }
    for (const DrawCall& call : calls) waitingCalls.push_back({call});
    calls.clear();
    // What was asked for goes with it. Most of it is asked for again as the scene wakes, and drawn again without
    // compiling.
    SubmitTemplates(std::span(preparedTemplates).subspan(templates), camera, probe, waitingReflected, &waitingCalls);
    preparedTemplates.resize(templates);
    for (size_t i = materials; i < waitingMaterials.size(); ++i) {
        const WaitingMaterial& waiting = waitingMaterials[i];
        if ((!waiting.original && !waiting.onQuad) || !waiting.material) continue;
        SubmitWithMaterial(waiting, camera, probe, waitingReflected);
        std::optional<Ref<SceneObject>> owner;
        if (!waiting.onQuad) owner = &waiting.original->Owner();
        for (const DrawCall& call : calls) waitingCalls.push_back({call, owner, waiting.material});
        calls.clear();
    }
    waitingMaterials.resize(materials);
    // Pictures are kept only until they are drawn.
    for (size_t i = pictures; i < preparedPictures.size(); ++i) {
        const PreparedPicture& prepared = preparedPictures[i];
        waitingCalls.push_back({PictureCall(prepared), std::nullopt, prepared.material, true, prepared.picture});
    }
    preparedPictures.resize(pictures);
    waitingTextures.assign(preparedTextures.begin() + static_cast<std::ptrdiff_t>(textures), preparedTextures.end());
    preparedTextures.resize(textures);
}

void RenderSystem::DrawAhead(const Camera& camera, std::vector<Ahead>& kept, size_t& next, float budget) {
    const auto began = std::chrono::steady_clock::now();
    const std::chrono::duration<float> most(budget);
    do {
        Ahead& ahead = kept[next++];
        if ((ahead.original && !*ahead.original) || (ahead.material && !*ahead.material)) continue;
        const std::span call(&ahead.call, 1);
        ahead.overScreen ? DrawIntoPixel(camera, {}, call) : DrawIntoPixel(camera, call);
    } while (next < kept.size() && std::chrono::steady_clock::now() - began < most);
}

void RenderSystem::PrepareWhatWaits(float budget) {
    const auto camera = Camera::Main();
    if (!camera) return;
    const auto began = std::chrono::steady_clock::now();
    const std::chrono::duration<float> most(budget);
    const auto left = [&] {
        const auto spent =
            std::chrono::duration_cast<std::chrono::duration<float>>(std::chrono::steady_clock::now() - began);
        return std::max(0.f, (most - spent).count());
    };
    do {
        if (templatesDrawn < templateCalls.size()) {
            DrawAhead(*camera, templateCalls, templatesDrawn, left());
        } else {
            PrepareNextMaterial();
        }
        if (templatesDrawn == templateCalls.size() && !templateCalls.empty()) {
            templateCalls.clear();
            templatesReflected.clear();
            templatesDrawn = 0;
        }
    } while ((templatesDrawn < templateCalls.size() || !waitingMaterials.empty()) && left() > 0);
}

void RenderSystem::SubmitWhatItMayDraw(Renderer& renderer, const Camera& camera) {
    const size_t first = calls.size();
    renderer.Submit(camera, calls);
    if (calls.size() > first) return;
    // Particles that have not been emitted yet, say, would bring nothing along.
    for (const Ref<Material>& material : renderer.SharedMaterials()) {
        DrawCall call = DrawCall::Of(*quad, material.Get());
        call.toWorld = renderer.GetTransform().LocalToWorld();
        calls.push_back(call);
    }
}

DrawCall RenderSystem::PictureCall(const PreparedPicture& prepared) const {
    DrawCall call = DrawCall::Of(*quad, prepared.material.Get());
    call.toWorld = Mat4::Identity;
    call.mainTexture = prepared.picture.get();
    return call;
}

void RenderSystem::SubmitPictures() {
    pictureCalls.clear();
    std::erase_if(preparedPictures, [](const PreparedPicture& prepared) { return !prepared.material; });
    for (const PreparedPicture& prepared : preparedPictures) pictureCalls.push_back(PictureCall(prepared));
}

void RenderSystem::DrawIntoPixel(const Camera& camera, std::span<DrawCall> inWorld, std::span<DrawCall> overScreen) {
    const auto pixel = RenderTexture::Temporary(1, 1, RenderTexture::Depth::Buffer);
    GraphicsDevice& device = GraphicsDevice::Current();
    device.SetTarget(pixel.get());
    device.SetView(camera.ViewMatrix(), camera.ProjectionMatrix(), camera.GetTransform().Position(),
                   {camera.nearPlane, camera.farPlane});
    // One triangle of each is enough to bring its shader, pictures and mesh along.
    for (DrawCall& call : inWorld) call.range.count = std::min(call.range.count, 3u);
    for (DrawCall& call : overScreen) call.range.count = std::min(call.range.count, 3u);
    // An opaque thing may be drawn while its samples are counted, which the driver compiles as another program.
    if (preparingCount < 0) preparingCount = countsMade++;
    const auto drawAll = [&] {
        for (const DrawCall& call : inWorld) device.Draw(call);
        // The depth test is part of the program that the driver compiles, and what lies over the screen has none.
        for (const DrawCall& call : overScreen) device.Draw(call, GraphicsDevice::Depth::Ignore);
        device.BeginCount(preparingCount);
        for (const DrawCall& call : inWorld) {
            if (IsOpaque(call.material ? call.material->Queue() : RenderQueue::Opaque)) device.Draw(call);
        }
        device.EndCount();
    };
    drawAll();
    // Each switched alone: the game's keywords go on and off one at a time.
    for (const ShaderName keyword : preparedKeywords) {
        const bool on = ShaderGlobals().HasKeyword(keyword);
        ShaderGlobals().SetKeyword(keyword, !on);
        drawAll();
        ShaderGlobals().SetKeyword(keyword, on);
    }
}

void RenderSystem::PrepareMaterial(Ref<Renderer> original, int slot, Ref<Material> material) {
    if (original && material) waitingMaterials.push_back({original, slot, material});
}

void RenderSystem::PrepareMaterial(Ref<Material> material) {
    if (material) waitingMaterials.push_back({nullptr, 0, material, true});
}

void RenderSystem::PrepareNextMaterial() {
    const auto camera = Camera::Main();
    while (camera && !waitingMaterials.empty()) {
        const WaitingMaterial waiting = waitingMaterials.front();
        waitingMaterials.pop_front();
        if ((!waiting.original && !waiting.onQuad) || !waiting.material) continue;
        calls.clear();
        std::deque<ShaderProperties> reflected;
        const auto& probes = Live<ReflectionProbe>::All();
        SubmitWithMaterial(waiting, *camera, probes.empty() ? nullptr : probes.front(), reflected);
        DrawIntoPixel(*camera, calls);
        return;
    }
}

void RenderSystem::SubmitWithMaterial(const WaitingMaterial& waiting, const Camera& camera,
                                      const ReflectionProbe* probe, std::deque<ShaderProperties>& reflected) {
    const size_t first = calls.size();
    if (!waiting.onQuad) {
        const Ref<Material> replaced = waiting.original->SharedMaterial(waiting.slot);
        Guard(*waiting.original, [&] { waiting.original->Submit(camera, calls); });
        const auto other = [&](const DrawCall& call) { return call.material != replaced.Get(); };
        calls.erase(std::remove_if(calls.begin() + static_cast<std::ptrdiff_t>(first), calls.end(), other),
                    calls.end());
    } else {
        if (!quad) quad = FindPrimitive("Quad");
        calls.push_back(DrawCall::Of(*quad, waiting.material.Get()));
        calls.back().toWorld = camera.GetTransform().LocalToWorld();
    }
    for (size_t i = first; i < calls.size(); ++i) calls[i].material = waiting.material.Get();
    AddReflected(first, probe, reflected);
}

void RenderSystem::AddReflected(size_t first, const ReflectionProbe* probe, std::deque<ShaderProperties>& reflected) {
    for (size_t i = first, end = calls.size(); probe && i < end; ++i) {
        DrawCall call = calls[i];
        ShaderProperties& properties = reflected.emplace_back(call.properties ? *call.properties : ShaderProperties());
        probe->WriteTo(properties);
        call.properties = &properties;
        calls.push_back(call);
    }
}

void RenderSystem::SubmitTemplates(std::span<const Ref<SceneObject>> originals, const Camera& camera,
                                   const ReflectionProbe* probe, std::deque<ShaderProperties>& reflected,
                                   std::vector<Ahead>* kept) {
    const size_t first = calls.size();
    std::vector<Ref<SceneObject>> from;
    for (const Ref<SceneObject>& original : originals) {
        if (!original) continue;
        for (const Ref<ShapeRenderer>& renderer : original->FindAllInChildren<ShapeRenderer>(Inactive::Include)) {
            Guard(*renderer, [&] { renderer->Submit(camera, calls); });
        }
        from.resize(calls.size() - first, original);
    }
    const size_t own = calls.size() - first;
    AddReflected(first, probe, reflected);
    for (size_t i = own; i < calls.size() - first; ++i) {
        const Ref<SceneObject> original = from[i - own];
        from.push_back(original);
    }
    if (!kept) return;
    for (size_t i = first; i < calls.size(); ++i) kept->push_back({calls[i], from[i - first]});
    calls.resize(first);
}

void RenderSystem::PrepareTemplate(Ref<SceneObject> original) {
    if (original) preparedTemplates.push_back(original);
}

void RenderSystem::PreparePicture(Ref<Material> material, std::shared_ptr<Texture> picture) {
    // A scene that is opened again asks again.
    const auto asked = [&](const PreparedPicture& prepared) {
        return prepared.material == material && prepared.picture == picture;
    };
    if (material && std::ranges::none_of(preparedPictures, asked))
        preparedPictures.push_back({material, std::move(picture)});
}

void RenderSystem::PrepareTexture(const std::shared_ptr<Texture>& texture) {
    if (texture) preparedTextures.emplace_back(texture);
}

void RenderSystem::PrepareKeyword(ShaderName keyword, bool switches) {
    const auto found = std::ranges::find(preparedKeywords, keyword);
    if (switches && found == preparedKeywords.end()) preparedKeywords.push_back(keyword);
    if (!switches && found != preparedKeywords.end()) preparedKeywords.erase(found);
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
    sources.clear();
    for (Renderer* renderer : Live<Renderer>::All()) {
        if (const auto bounds = view.Sees(*renderer)) Enqueue(*renderer, *bounds, view, camera);
    }
    std::sort(queue.begin(), queue.end());

    GraphicsDevice& device = GraphicsDevice::Current();
    device.SetTarget(target);
    device.SetView(camera.ViewMatrix(), camera.ProjectionMatrix(), view.eye, {camera.nearPlane, camera.farPlane});
    if (camera.clear == Camera::Clear::Color) device.Clear(camera.background);
    if (camera.clear == Camera::Clear::Depth) device.Clear(std::nullopt);
    DrawPlane(camera.backdrop);
    DrawQueue(camera);
}

void RenderSystem::DrawQueue(const Camera& camera) {
    GraphicsDevice& device = GraphicsDevice::Current();
    const auto draw = [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) device.Draw(calls[queue[i].call]);
    };
    // The queue is sorted, so the opaque things are one run of it.
    const auto opaque = [](const Queued& entry) { return IsOpaque(entry.queue); };
    const auto opaqueBegin = std::ranges::find_if(queue, opaque);
    const auto opaqueEnd = std::find_if_not(opaqueBegin, queue.end(), opaque);
    const auto first = static_cast<size_t>(opaqueBegin - queue.begin());
    const auto end = static_cast<size_t>(opaqueEnd - queue.begin());
    const bool raises =
        std::any_of(opaqueBegin, queue.end(), [&](const Queued& entry) { return RaisesDepth(calls[entry.call]); });
    if (!occlusionCulling || raises) return draw(0, queue.size());

    draw(0, first);
    runs.clear();
    uint32_t hiddenIndices = 0;
    for (size_t run = first; run < end;) {
        // A renderer's whole slots go together, and each piece of a large one alone.
        const Source& source = sources[queue[run].call];
        const auto together = [&](size_t entry) {
            const Source& other = sources[queue[entry].call];
            return other.renderer == source.renderer && queue[entry].queue == queue[run].queue && !source.IsPiece() &&
                   !other.IsPiece();
        };
        size_t next = run + 1;
        while (next < end && together(next)) ++next;
        Sighting& sighting =
            SightingOf({camera.GetIdentity(), source.renderer->GetIdentity(), queue[run].queue, source.part});
        if (std::exchange(sighting.counted, false))
            sighting.seen = device.Counted(sighting.count, false).value_or(true);
        uint32_t indices = 0;
        for (size_t i = run; i < next; ++i) indices += calls[queue[i].call].range.count;
        // Counting has a cost in every tile of the target, which a few triangles do not repay.
        constexpr uint32_t WorthCounting = 3 * 32;
        const bool counted = indices >= WorthCounting;
        if (!counted) sighting.seen = true;
        if (!sighting.seen) hiddenIndices += indices;
        runs.push_back({run, next, &sighting, !counted, false});
        run = next;
    }
    // Waiting for the test costs about as much as drawing a few thousand triangles.
    constexpr uint32_t WorthTesting = 3 * 3000;
    const bool testing = hiddenIndices >= WorthTesting;
    hidden.clear();
    for (Run& run : runs) {
        if (testing && !run.sighting->seen) {
            hidden.push_back(run);
        } else if (run.uncounted) {
            draw(run.first, run.end);
        } else {
            device.BeginCount(run.sighting->count);
            draw(run.first, run.end);
            device.EndCount();
            run.sighting->counted = true;
        }
    }
    // What showed nothing last time is tested against all that did, and drawn if its bounds show past it.
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (Run& run : hidden) {
        const Bounds box = TestedBounds(sources[queue[run.first].call].bounds);
        run.shown = ReachesNearPlane(box, viewProjection);
        if (!run.shown) device.CountBox(box, run.sighting->count);
    }
    for (Run& run : hidden) {
        if (!run.shown && !device.Counted(run.sighting->count, true).value_or(true)) continue;
        draw(run.first, run.end);
        run.sighting->seen = true;
    }
    draw(end, queue.size());
}

RenderSystem::Sighting& RenderSystem::SightingOf(const SightingKey& key) {
    const auto [place, made] = sightings.try_emplace(key);
    if (made && freeCounts.empty()) {
        place->second.count = countsMade++;
    } else if (made) {
        place->second.count = freeCounts.back();
        freeCounts.pop_back();
    }
    return place->second;
}

void RenderSystem::ForgetOldSightings() {
    std::erase_if(sightings, [&](const auto& entry) {
        if (entry.first.camera.Target() && entry.first.renderer.Target()) return false;
        freeCounts.push_back(entry.second.count);
        return true;
    });
}

void RenderSystem::Enqueue(Renderer& renderer, const Bounds& bounds, const View& view, const Camera& camera) {
    const size_t first = calls.size();
    Guard(renderer, [&] { renderer.Submit(camera, calls); });
    const size_t end = calls.size();
    float distance = Distance(bounds.center, view.eye);
    if (!IsFinite(distance)) distance = 0;
    const auto add = [&](const DrawCall& call, const Bounds& shown, int part, float near) {
        const int number = call.material ? call.material->Queue() : RenderQueue::Opaque;
        queue.push_back(
            {number, renderer.sortingOrder, number > RenderQueue::LastOpaque ? -distance : near, calls.size()});
        calls.push_back(call);
        sources.resize(calls.size(), {&renderer, shown, part});
    };
    // The renderer's own calls give way to copies after them, one for each piece in sight.
    for (size_t i = first; i < end; ++i) {
        const DrawCall call = calls[i];
        const auto pieces = call.mesh ? call.mesh->Pieces(call.range) : std::span<const MeshPiece>();
        const int part = static_cast<int>(i - first) << 16;
        if (pieces.empty()) add(call, bounds, part, distance);
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            const Bounds shown = pieces[piece].bounds.Transformed(call.toWorld);
            if (!view.Sees(shown)) continue;
            DrawCall inSight = call;
            inSight.range = pieces[piece].range;
            // An opaque piece goes by its own distance, so that the near side of a room hides what lies behind it.
            const float near = Distance(shown.center, view.eye);
            add(inSight, shown, part + static_cast<int>(piece) + 1, IsFinite(near) ? near : distance);
        }
    }
}

}  // namespace Engine
