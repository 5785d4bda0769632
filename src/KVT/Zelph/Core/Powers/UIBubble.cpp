/*
 * Moves a bubble along a line with a sideways sway and destroys it at the end. Start draws the
 * size, duration, sway and picture at random, and FrameStep does the rest from the elapsed time.
 * StartPosition and FinalPosition have to be set before Start, which takes the sway's direction
 * from them.
 */
#include "KVT/Zelph/Core/Powers/UIBubble.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Random.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {

ENGINE_TYPE(UIBubble, Behaviour);

void UIBubble::Describe(Type<UIBubble>& type) {
    type.Field("minSize", &UIBubble::minSize)
        .Field("maxSize", &UIBubble::maxSize)
        .Field("minDuration", &UIBubble::minDuration)
        .Field("MaxDuration", &UIBubble::MaxDuration)
        .Field("minSinAmplitude", &UIBubble::minSinAmplitude)
        .Field("MaxSinAmplitude", &UIBubble::MaxSinAmplitude)
        .Field("minSinWaveMod", &UIBubble::minSinWaveMod)
        .Field("MaxSinWaveMod", &UIBubble::MaxSinWaveMod)
        .Field("PossibleSprites", &UIBubble::PossibleSprites);
}

void UIBubble::Prepare() const {
    const auto image = Get<Image>();
    for (const auto& sprite : PossibleSprites) {
        if (image) image->Prepare(sprite);
    }
}

void UIBubble::Start() {
    Random& random = WorldRandom();
    const auto image = Get<Image>();
    if (!PossibleSprites.empty())
        image->sprite = PossibleSprites[random.Range(0, static_cast<int>(PossibleSprites.size()))];
    CrossProd = Cross(StartPosition - FinalPosition, Vec3::Forward).Normalized();
    Get<RectTransform>()->SetSizeDelta(Vec2::One * random.Range(minSize, maxSize));
    Duration = random.Range(minDuration, MaxDuration);
    SinAmplitude = random.Range(minSinAmplitude, MaxSinAmplitude);
    SinWaveMod = random.Range(minSinWaveMod, MaxSinWaveMod);
    // Places the bubble before its image is switched on, so that it is not seen at the template's
    // place.
    FrameStep();
    image->SetEnabled(true);
}

void UIBubble::FrameStep() {
    elapsedTime += Time::Delta();
    // A duration of 0 ends the bubble in its first step. The clamp gives exactly 1 at the end,
    // which the test below relies on.
    const float t = Duration > 0 ? Clamp01(elapsedTime / Duration) : 1;
    // SinWaveMod counts the waves over the path: at 2, the sway peaks at t = 0.125 and is back on
    // the line at t = 0.25.
    const Vec3 sway = CrossProd * (std::sin(t * 2 * Pi * SinWaveMod) * SinAmplitude);
    GetTransform().SetLocalPosition(Lerp(StartPosition, FinalPosition, t) + sway);
    if (t == 1) Destroy(Owner());
}

}  // namespace KVT::Zelph::Core::Powers
