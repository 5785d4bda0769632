/*
 * Measures what a crowd of 10,000 components costs: at rest, where a hundredfold crowd should cost
 * little more; spinning, against plain objects that do the same rotation; and being loaded,
 * against parsing the same text alone. Each benchmark builds its own world, and the first two let
 * it run a few frames before they measure.
 */
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Scenes.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Ratio.h"

using namespace Engine;

namespace {

constexpr int Crowd = 10'000;
constexpr float FrameTime = 1.f / 60;

// Has no frame step of its own, so a crowd of these shows what components cost merely by being
// there. The described fields are the ones that Load's scene text fills in.
class Idler : public Behaviour {
public:
    static void Describe(Type<Idler>& type) { type.Field("weight", &Idler::weight).Field("next", &Idler::next); }

private:
    float weight = 0;
    Ref<Transform> next;
};

ENGINE_TYPE(Idler, Behaviour);

class Spinner : public Behaviour {
    void FrameStep() override { GetTransform().Rotate(Vec3::Up, 90 * Time::Delta()); }
};

// The baseline for Spinner: the same 90 degrees a second through a virtual call, without scene
// objects or transforms.
struct PlainSpinner {
    virtual ~PlainSpinner() = default;
    virtual void Step(float delta) { rotation = (rotation * Quat::AngleAxis(90 * delta, Vec3::Up)).Normalized(); }

    Quat rotation;
};

template <class T>
void Populate(int count) {
    for (int i = 0; i < count; ++i) SceneObject::Create("Thing")->Add<T>();
    for (int i = 0; i < 3; ++i) World::Current().RunFrame(Time::FixedStep);
}

/// One world exists at a time, so the two are timed apart and only their quickest frames compared.
void Rest(benchmark::State& state) {
    const auto quickestFrames = [](int count) {
        World world(BenchOptions());
        Populate<Idler>(count);
        double quickest = 1;
        for (int i = 0; i < 100; ++i) {
            // A hundred frames are timed together, since a single resting frame may be too short
            // to time well.
            quickest = std::min(quickest, SecondsOf([&] {
                                    for (int frame = 0; frame < 100; ++frame) world.RunFrame(FrameTime);
                                }));
        }
        return quickest;
    };
    for ([[maybe_unused]] auto iteration : state) ReportRatio(state, 2, quickestFrames(Crowd), quickestFrames(100));
}

void Spin(benchmark::State& state) {
    World world(BenchOptions());
    Populate<Spinner>(Crowd);
    std::vector<std::unique_ptr<PlainSpinner>> plain(Crowd);
    for (auto& spinner : plain) spinner = std::make_unique<PlainSpinner>();

    const auto frame = [&] { world.RunFrame(FrameTime); };
    state.counters["allocations"] = static_cast<double>(CountAllocations(frame));
    MeasureRatio(state, 3, frame, [&] {
        float delta = FrameTime;
        // Hides the value from the compiler, which could otherwise work out the rotation
        // beforehand.
        benchmark::DoNotOptimize(delta);
        for (const auto& spinner : plain) spinner->Step(delta);
    });
}

void Load(benchmark::State& state) {
    std::string text = R"({"objects": [)";
    // Each of the 5000 turns writes a parent and its child, which makes 10,000 objects. Doubled
    // braces are how the format string writes single ones.
    for (int i = 0; i < Crowd / 2; ++i) {
        text += fmt::format(R"({{"name": "Thing{0}", "position": [{0}, 1.5, 2], "rotation": [0, 45, 0],
            "components": {{"Idler": {{"weight": 2.5, "next": "Part"}}}},
            "children": [{{"name": "Part", "position": [0, 0.25, 0], "components": {{"Idler": {{}}}}}}]}},)",
                            i);
    }
    // Overwrites the comma left after the last object, so the list closes as valid JSON.
    text.back() = ']';
    text += '}';

    World world(BenchOptions());
    WorldLocal<ContentLibrary>().Add("Scenes/Crowd.json", text);
    MeasureRatio(
        state, 3, [] { OpenScene("Crowd"); }, [&] { benchmark::DoNotOptimize(Json::Parse(text, "Crowd")); });
}

BENCHMARK(Rest)->Iterations(1);
BENCHMARK(Spin);
BENCHMARK(Load)->Iterations(10);

}  // namespace
