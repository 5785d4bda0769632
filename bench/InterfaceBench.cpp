#include "Engine/Content/Scenes.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Canvas.h"
#include "Ratio.h"

using namespace Engine;

namespace {

/// Shaping and wrapping allocate, so this also shows that no text is set twice.
void RestingMenuAllocatesNothing(benchmark::State& state) {
    World world(BenchOptions());
    OpenScene("MainMenu");
    const auto canvas = SceneObject::FindAnywhere<Canvas>();
    const auto frame = [&] {
        world.RunFrame(1.f / 60);
        benchmark::DoNotOptimize(canvas->Paint());
    };
    for (int i = 0; i < 300; ++i) frame();
    for (auto _ : state) state.counters["allocations"] = static_cast<double>(CountAllocations(frame));
}
BENCHMARK(RestingMenuAllocatesNothing)->Iterations(100);

}  // namespace
