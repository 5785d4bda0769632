/*
 * Fades a group of images between colour and grey through one shared material.
 * ShareMonochromeMaterial makes the copy, and from then on a single parameter changes all the
 * images together, driven by a routine.
 */
#include "KVT/Zelph/Core/UI/MonochromeFade.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {

ENGINE_TYPE(MonochromeFade, Behaviour);

void MonochromeFade::Describe(Type<MonochromeFade>& type) {
    type.Field("currentMonochromeParam", &MonochromeFade::currentMonochromeParam)
        .Field("monochromeActivationDuration", &MonochromeFade::monochromeActivationDuration)
        .Field("monochromeDeActivationDuration", &MonochromeFade::monochromeDeActivationDuration);
}

void MonochromeFade::ShareMonochromeMaterial(const std::vector<Ref<Image>>& images) {
    if (images.empty()) return;
    // A copy is changed, so other users of the first image's original material keep their look.
    instanceOfUIMaterialForMonochrome = Copy(*images.front()->material);
    // Brings the new copy to the value already reached, which may have been set before there was a
    // material.
    SetGreyness(currentMonochromeParam);
    for (const Ref<Image>& image : images) {
        image->material = *instanceOfUIMaterialForMonochrome;
        // They may first show in the middle of play, such as the diary's button when the book is given.
        image->Prepare();
    }
}

void MonochromeFade::PrepareSharedMaterial(const std::vector<Ref<Image>>& images,
                                           std::initializer_list<std::shared_ptr<Texture>> others) {
    // Tolerates empty references, unlike ShareMonochromeMaterial, which follows each one.
    if (images.empty() || !images.front() || !images.front()->material) return;
    const Ref<Material> shared = images.front()->material;
    for (const Ref<Image>& image : images) {
        if (image) RenderSystem::Current().PreparePicture(shared, image->sprite);
    }
    for (const auto& other : others) RenderSystem::Current().PreparePicture(shared, other);
}

void MonochromeFade::FadeMonochrome(bool grey) {
    StopRoutine(fade);
    fade = StartRoutine(grey ? Fade(1, monochromeActivationDuration) : Fade(0, monochromeDeActivationDuration));
}

Routine MonochromeFade::Fade(float target, float duration) {
    // Starting from the present value avoids a jump when a fade is reversed. If greying stopped at
    // 0.4, a return over 1 second stands at 0.2 after half a second.
    const float start = currentMonochromeParam;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        SetGreyness(Lerp(start, target, elapsed / duration));
        co_await NextFrame{};
    }
    // Ends exactly on the target, and is the only step when the duration is 0.
    SetGreyness(target);
}

void MonochromeFade::SetGreyness(float value) {
    static const ShaderName monochromeParam = "_Monochrome";
    currentMonochromeParam = value;
    if (instanceOfUIMaterialForMonochrome) instanceOfUIMaterialForMonochrome->SetFloat(monochromeParam, value);
}

}  // namespace KVT::Zelph::Core::UI
