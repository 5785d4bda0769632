/*
 * Draws either one lit quad or the whole scene into a temporary texture of the screen's size, so
 * that the time of one can be set against the other. The pass builds its camera, quad and textures
 * once, and each draw only wakes the camera, renders and switches it off again. Both kinds of draw
 * go through the same diversion.
 */
#include "LitPass.h"

#include "Engine/Math/Random.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"

using namespace Engine;

namespace {

std::shared_ptr<Texture> Speckled(Color base) {
    constexpr int Side = 512;
    // The fixed seed gives the same speckles in every run.
    Random random(1);
    Picture picture = Picture::Filled(Side, Side, base);
    for (int i = 0; i < Side * Side; ++i) picture.Set(i % Side, i / Side, base * random.Range(0.8f, 1.f));
    return std::make_shared<Texture>(std::move(picture), true);
}

template <class Work>
void DrawOffScreen(Work work) {
    const auto screen = RenderTexture::Temporary(Screen::Width(), Screen::Height(), RenderTexture::Depth::Buffer);
    GraphicsDevice& device = GraphicsDevice::Current();
    device.DivertScreen(screen.get());
    work();
    // Waiting here keeps the device's work inside the time that a caller measures around the draw.
    device.Finish();
    device.DivertScreen(nullptr);
}

}  // namespace

LitPass::LitPass() : material(Material::Create(Shader::Find("Lit"))) {
    material->SetTexture("_MainTex", Speckled(Color::White));
    material->SetTexture("_BumpMap", Speckled({0.55f, 0.55f, 1}));
    material->SetTexture("_LightMap", Speckled(Color::Gray));
    material->SetKeyword("_ADDPOINTLIGHT_FULL", true);

    camera = SceneObject::Create("LitPass")->Add<Camera>();
    camera->GetTransform().SetPosition({0, -1000, 0});
    const auto quad = SceneObject::Create("Quad", camera->GetTransform())->Add<MeshRenderer>();
    quad->mesh = Mesh::Load("Quad");
    quad->SetSharedMaterial(*material);
    quad->GetTransform().SetLocalPosition(Vec3::Forward);
    quad->GetTransform().SetLocalScale(Vec3::One * 2.1f);
    // Left active, this camera would also be drawn by DrawWholeFrame and add the yardstick to the
    // subject.
    camera->Owner().SetActive(false);
}

void LitPass::Draw() const {
    camera->Owner().SetActive(true);
    DrawOffScreen([&] { camera->Render(); });
    camera->Owner().SetActive(false);
}

void DrawWholeFrame() {
    DrawOffScreen([] { RenderSystem::Current().DrawFrame(); });
}
