#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class ReflectionProbe;

/// Decides in each frame what the cameras see and, while a window shows it, draws it.
class RenderSystem : public Tracked {
public:
    RenderSystem();

    static RenderSystem& Current();

    /// Draws every live camera, then the overlay.
    void DrawFrame();
    /// Draws one camera with its effects.
    void DrawCamera(Camera& camera);
    /// Has the renderer told whether any camera sees it.
    void Watch(Renderer& renderer) { watched.push_back(renderer); }
    /// For a global keyword that the game switches as it plays: new scenes have their shaders compiled with it both
    /// on and off, so that switching it later compiles nothing in the middle of play. Once the scenes to come no
    /// longer switch it, `switches` false stops that, and they are compiled only as they are drawn.
    void PrepareKeyword(ShaderName keyword, bool switches = true);
    /// For a template that the scene instantiates as it plays, such as an item's close-up, or a part of the scene that
    /// is inactive until then, such as what is seen behind the close-ups: its shapes, rigid or skinned, are drawn into
    /// the pixel with the scene, so that showing them later compiles and uploads nothing.
    void PrepareTemplate(Ref<SceneObject> original);
    /// For a material that the game will put on a slot of a template's renderer, such as a page that is yet to be
    /// shown: in a coming frame one triangle of the slot is drawn with it into the pixel, as it is and as lit by a
    /// reflection probe, so that its shader variant and pictures are ready when it is shown. One material a frame,
    /// so that many cost no one frame much, but all that were asked for before a new scene's first frame in that frame,
    /// with the scene; the caller keeps the material.
    void PrepareMaterial(Ref<Renderer> original, int slot, Ref<Material> material);
    /// For a material that the game will draw on what it makes in the middle of play, such as particles or a plane:
    /// it is prepared as above, on a quad.
    void PrepareMaterial(Ref<Material> material);
    /// For a picture of the interface that is yet to be shown, such as the way back from a close-up: it is drawn
    /// into the pixel with the next scene, with the material that will show it and over the screen, without depth, as
    /// the interface is, so that its shader variant and the picture are ready when it first appears. It is kept while
    /// the material lives.
    void PreparePicture(Ref<Material> material, std::shared_ptr<Texture> picture);
    /// For a texture that the game will put in the place of another in the middle of play, such as a light map of a
    /// later phase: it goes to the graphics device with the next scene, with its smaller sizes, as the light maps'
    /// shaders read them, so that the frame that first shows it uploads nothing.
    void PrepareTexture(const std::shared_ptr<Texture>& texture);

    bool shown = false;  ///< Set by the window.
    /// Seconds of a frame in a window that drawing ahead may take: a scene that waits for its activation, such as the
    /// next chapter behind a loading screen, so that what is shown meanwhile goes on moving, and what a new scene has
    /// asked for that its first picture does not show, such as its templates. Each frame draws at least one call,
    /// which the driver may take longer to compile. Without a window each is drawn whole in one frame.
    float aheadBudget = 0.015f;
    /// Real seconds from the first frame of a new scene in a window until what it does not show yet is drawn ahead,
    /// so that it fades in at its own pace.
    float newSceneRest = 1.5f;
    /// Opaque things that showed nothing in a camera's last frame are drawn only if their bounds show past the rest.
    /// The picture is the same without it, only slower.
    bool occlusionCulling = true;
    Event<> overlay;
    Event<std::vector<DrawCall>&> preparing;

private:
    struct Queued {
        int queue;
        int sortingOrder;
        float depth;
        size_t call;

        auto operator<=>(const Queued&) const = default;
    };

    class View;

    /// Where a call came from.
    struct Source {
        const Renderer* renderer;
        Bounds bounds;
        int part;  ///< The slot in the high bits, and the piece of a large one, counted from 1, in the low ones.

        bool IsPiece() const { return (part & 0xffff) != 0; }
    };

    /// Whether a renderer's slots of one queue, or a piece of one, showed anything in a camera's last frame.
    struct Sighting {
        int count = 0;  ///< Of the graphics device.
        bool seen = true;
        bool counted = false;
    };

    struct SightingKey {
        Identity camera, renderer;
        int queue;
        int part;  ///< Of the first call.

        bool operator==(const SightingKey&) const = default;
    };

    struct SightingHash {
        size_t operator()(const SightingKey& key) const;
    };

    /// Entries of the queue that are drawn or tested together.
    struct Run {
        size_t first, end;
        Sighting* sighting;
        bool uncounted;  ///< Too small to be worth leaving out.
        bool shown;      ///< Without a test.
    };

    void UpdateVisibility();
    /// Once a scene has come, draws all that the loaded scenes hold into one pixel, live or not, so that shaders
    /// compile and pictures and meshes reach the graphics device now rather than in the frame in which each first
    /// comes into view. Tells whether a scene had come.
    bool PrepareNewScenes();
    /// A call to draw into the pixel in a later step, while the template that it comes from, if any, lives.
    struct Ahead {
        DrawCall call;
        std::optional<Ref<SceneObject>> original;
        std::optional<Ref<Material>> material;  ///< One that the call wears while its owner keeps it.
        bool overScreen = false;                ///< As the interface is drawn.
        std::shared_ptr<Texture> picture;       ///< The call's, kept until it is drawn.
    };
    struct WaitingMaterial {
        Ref<Renderer> original;  ///< Empty once it has ended, unless `onQuad`.
        int slot;
        Ref<Material> material;
        bool onQuad = false;  ///< Asked for without a renderer.
    };

    /// Draws into the pixel, a step a frame, all that a scene that waits to begin holds, so that the frame that first
    /// shows it compiles and uploads little, and tells how much of it is done.
    void PrepareWaitingScene(Scene& scene, float& ready);
    /// Has the components of a scene that waits ask for what they will prepare as they wake, and lists the calls that
    /// draw it all, and what the scene holds, into the pixel.
    void CollectWaitingScene(Scene& scene, const Camera& camera);
    /// Adds the calls of the templates, also as lit by the probe, if there is one, or puts them in `kept`.
    void SubmitTemplates(std::span<const Ref<SceneObject>> originals, const Camera& camera,
                         const ReflectionProbe* probe, std::deque<ShaderProperties>& reflected,
                         std::vector<Ahead>* kept = nullptr);
    /// Draws the calls from `next` on into the pixel for as long as the budget lasts, but at least one.
    void DrawAhead(const Camera& camera, std::vector<Ahead>& kept, size_t& next, float budget);
    /// Draws what waits to be drawn ahead, templates and then materials, for as long as the budget lasts.
    void PrepareWhatWaits(float budget);
    /// Adds what the renderer draws now or, if that is nothing, a quad of each of its materials.
    void SubmitWhatItMayDraw(Renderer& renderer, const Camera& camera);
    /// Makes a quad of each picture to prepare.
    void SubmitPictures();
    struct PreparedPicture;
    /// A quad that draws the picture with its material over the screen.
    DrawCall PictureCall(const PreparedPicture& prepared) const;
    /// Adds a copy of each call from `first` on as lit by the probe, if there is one.
    void AddReflected(size_t first, const ReflectionProbe* probe, std::deque<ShaderProperties>& reflected);
    /// Draws the first material that waits, with its slot, into the pixel.
    void PrepareNextMaterial();
    /// Adds what the material's renderer draws of its slot, or a quad if it has none, but with the material, also as
    /// lit by the probe, if any.
    void SubmitWithMaterial(const WaitingMaterial& waiting, const Camera& camera, const ReflectionProbe* probe,
                            std::deque<ShaderProperties>& reflected);
    /// Draws one triangle of each call into a pixel seen by the camera, and of each call that lies over the screen as
    /// the interface does, without depth.
    void DrawIntoPixel(const Camera& camera, std::span<DrawCall> inWorld, std::span<DrawCall> overScreen = {});
    void DrawScene(const Camera& camera, const RenderTexture* target);
    /// Queues what the renderer submits, but the pieces of its large slots that the camera cannot see.
    void Enqueue(Renderer& renderer, const Bounds& bounds, const View& view, const Camera& camera);
    /// Draws the queue in order, but that the opaque things that showed nothing last time come after the others,
    /// and only if their bounds pass the depth test.
    void DrawQueue(const Camera& camera);
    Sighting& SightingOf(const SightingKey& key);
    /// Forgets the sightings of cameras and renderers that have ended.
    void ForgetOldSightings();

    std::vector<Ref<Renderer>> watched;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Scene>> preparedScenes;
    Ref<Scene> waitingScene;
    std::vector<Ahead> waitingCalls;
    std::deque<ShaderProperties> waitingReflected;
    std::vector<std::weak_ptr<Texture>> waitingTextures;
    size_t waitingDrawn = 0;
    bool copyToScreenAhead = false;
    std::vector<Ahead> templateCalls;  ///< Of a new scene, in a window.
    std::deque<ShaderProperties> templatesReflected;
    size_t templatesDrawn = 0;
    float newSceneShown = 0;  ///< The real time of its first frame in a window.
    std::vector<ShaderName> preparedKeywords;
    std::vector<Ref<SceneObject>> preparedTemplates;
    std::deque<WaitingMaterial> waitingMaterials;
    struct PreparedPicture {
        Ref<Material> material;
        std::shared_ptr<Texture> picture;
    };
    std::vector<PreparedPicture> preparedPictures;
    std::vector<std::weak_ptr<Texture>> preparedTextures;
    std::shared_ptr<Mesh> quad;
    std::vector<DrawCall> calls, pictureCalls;
    std::vector<Queued> queue;
    std::vector<Source> sources;  ///< For each call.
    std::vector<Run> runs, hidden;
    std::unordered_map<SightingKey, Sighting, SightingHash> sightings;
    std::vector<int> freeCounts;
    int countsMade = 0;
    int preparingCount = -1;  ///< Counts what the frame that prepares a scene draws, and is never read.
};

}  // namespace Engine
