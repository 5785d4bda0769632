/*
 * Connects a control with its director and gives it a highlight that blends over time. A control
 * registers itself at its start, and the director then calls Highlighting, which passes to the
 * highlighter if there is one. The base highlighter moves a phase between 0 and 1 and hands each
 * value to UpdateHighlight, where the classes at the end turn it into a colour for a label, an
 * image or a list of images.
 */
#include "KVT/Zelph/Core/UI/NinControllable.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/UI/NinControllableDirector.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {

ENGINE_TYPE(NinControllable, Behaviour);
ENGINE_TYPE(NinControllableBaseHighlighter, Behaviour);

void NinControllable::Describe(Type<NinControllable>& type) {
    type.Field("order", &NinControllable::order)
        .Field("Highlighter", &NinControllable::Highlighter)
        .Field("ninControllableDirector", &NinControllable::ninControllableDirector);
}

// A director must be named by content or be found above the control, because the result is used
// without a check.
void NinControllable::Start() {
    if (!ninControllableDirector) ninControllableDirector = FindInParents<NinControllableDirector>();
    ninControllableDirector->RegisterControllable(this);
}

void NinControllable::Highlighting(bool highlighted, bool instant) {
    if (Highlighter) highlighted ? Highlighter->StartHighlight(instant) : Highlighter->EndHighlight(instant);
}

void NinControllableBaseHighlighter::Describe(Type<NinControllableBaseHighlighter>& type) {
    type.Field("StartHighlightDuration", &NinControllableBaseHighlighter::StartHighlightDuration)
        .Field("EndtHighlightDuration", &NinControllableBaseHighlighter::EndtHighlightDuration);
}

void NinControllableBaseHighlighter::Approach(float target, float duration, bool instant) {
    // A blend already on its way to this target goes on undisturbed; starting it anew at every
    // call would stretch it out. An instant call passes this test, so that it can cut the blend
    // short.
    if (!instant && highlightroutine && target == targetPhase) return;
    StopRoutine(highlightroutine);
    targetPhase = target;
    // An inactive object cannot wait for a routine, so it takes the final look at once.
    if (instant || !Owner().IsActive()) return SetPhase(target);
    highlightroutine = StartRoutine(Blend(duration));
}

// Every change of phase passes through here, which keeps HighlightPhase in step with what was last
// drawn.
void NinControllableBaseHighlighter::SetPhase(float phase) {
    highlightPhase = phase;
    UpdateHighlight(phase);
}

Routine NinControllableBaseHighlighter::Blend(float duration) {
    // Begins at the phase reached so far, so a reversed highlight does not jump. Leaving 0.6 for 0
    // over 0.15 seconds, it stands at 0.4 after 0.05 seconds.
    const float from = highlightPhase;
    // Counting the current frame from the outset makes the first step visible at once. The test
    // comes before the blend, so the fraction stays below 1, and a duration of 0 goes straight to
    // the last line.
    for (float elapsed = Time::RealDelta(); elapsed < duration; elapsed += Time::RealDelta()) {
        SetPhase(Lerp(from, targetPhase, elapsed / duration));
        co_await NextFrame{};
    }
    SetPhase(targetPhase);
}

/// Highlights by a colour.
class NinControllableColorHighlighter : public NinControllableBaseHighlighter {
public:
    static void Describe(Type<NinControllableColorHighlighter>& type) {
        type.Field("NoHighlightColor", &NinControllableColorHighlighter::NoHighlightColor)
            .Field("FullHighlightColor", &NinControllableColorHighlighter::FullHighlightColor);
    }

protected:
    // Phase 0 gives the first colour and phase 1 the second; with the default white and red, 0.5
    // gives a light red halfway between. A graphic that is not set is passed over.
    void Paint(Ref<Graphic> graphic, float phase) const {
        if (graphic) graphic->SetColor(Lerp(NoHighlightColor, FullHighlightColor, phase));
    }

private:
    Color NoHighlightColor = Color::White, FullHighlightColor = Color::Red;
};

/// Colours a label.
class NinControllableHighlighterTest : public NinControllableColorHighlighter {
public:
    static void Describe(Type<NinControllableHighlighterTest>& type) {
        type.Field("text", &NinControllableHighlighterTest::text);
    }

private:
    void UpdateHighlight(float hphase) override { Paint(text, hphase); }

    Ref<Text> text;
};

// Colours a single image.
class NinControllableHighlighterUIImage : public NinControllableColorHighlighter {
public:
    static void Describe(Type<NinControllableHighlighterUIImage>& type) {
        type.Field("UIImage", &NinControllableHighlighterUIImage::UIImage);
    }

private:
    void UpdateHighlight(float hphase) override { Paint(UIImage, hphase); }

    Ref<Image> UIImage;
};

// Colours several images alike, for a control that is made up of more than one.
class NinControllableHighlighterUIImageList : public NinControllableColorHighlighter {
public:
    static void Describe(Type<NinControllableHighlighterUIImageList>& type) {
        type.Field("UIImages", &NinControllableHighlighterUIImageList::UIImages);
    }

private:
    void UpdateHighlight(float hphase) override {
        for (const auto& image : UIImages) Paint(image, hphase);
    }

    std::vector<Ref<Image>> UIImages;
};

ENGINE_TYPE(NinControllableColorHighlighter, NinControllableBaseHighlighter);
ENGINE_TYPE(NinControllableHighlighterTest, NinControllableColorHighlighter);
ENGINE_TYPE(NinControllableHighlighterUIImage, NinControllableColorHighlighter);
ENGINE_TYPE(NinControllableHighlighterUIImageList, NinControllableColorHighlighter);

}  // namespace KVT::Zelph::Core::UI
