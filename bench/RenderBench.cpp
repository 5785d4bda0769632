/*
 * Times a whole frame of 500 lit boxes against one full-screen lit pass. The boxes share the
 * pass's own material and together fill the view, so the ratio shows what many objects cost beyond
 * the shading of one quad.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "LitPass.h"
#include "Ratio.h"

using namespace Engine;

namespace {

/// 25 x 20 boxes that fill the view of a camera at the origin.
void BuildWallOfBoxes(Ref<Material> material, const Camera& camera) {
    constexpr int Columns = 25, Rows = 20;
    constexpr float Depth = 10;
    const Vec3 corner = camera.ViewportToWorldPoint({1, 1, Depth});
    const auto wall = SceneObject::Create("Wall");
    for (int i = 0; i < Columns * Rows; ++i) {
        const auto box = SceneObject::Create("Box", wall->GetTransform())->Add<MeshRenderer>();
        box->mesh = Mesh::Load("Cube");
        box->SetSharedMaterial(material);
        const Vec2 cell{static_cast<float>(i % Columns), static_cast<float>(i / Columns)};
        box->GetTransform().SetPosition(
            camera.ViewportToWorldPoint({(cell.x + 0.5f) / Columns, (cell.y + 0.5f) / Rows, Depth}));
        // The camera looks from the origin, so the corner's x and y are half the view's width and
        // height at that depth, and twice them is the whole. Box 27 is in column 2 of row 1,
        // centred at 0.1 across and 0.075 up.
        box->GetTransform().SetLocalScale({2 * corner.x / Columns, 2 * corner.y / Rows, 0.5f});
    }
}

void FiveHundredLitBoxes(benchmark::State& state) {
    World world(BenchOptions());
    const LitPass pass;
    const auto camera = SceneObject::Create("Eye")->Add<Camera>();
    BuildWallOfBoxes(pass.LitMaterial(), *camera);
    // One untimed round of each keeps first-use work out of the measurement.
    world.RunFrame(1.f / 60);
    DrawWholeFrame();
    pass.Draw();
    MeasureRatio(state, 3, DrawWholeFrame, [&] { pass.Draw(); });
    state.counters["allocations"] = static_cast<double>(CountAllocations([&] {
        world.RunFrame(1.f / 60);
        DrawWholeFrame();
    }));
}
BENCHMARK(FiveHundredLitBoxes);

}  // namespace
