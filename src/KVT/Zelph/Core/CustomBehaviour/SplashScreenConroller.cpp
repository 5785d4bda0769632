/*
 * Runs two routines side by side from Start: one grows the logo, the other goes through opening,
 * loading, waiting and closing in turn. Both fades share one routine that blends the cover's
 * colour. The loaded scene is held back until the cover has closed, so the change of scenes
 * happens out of sight.
 */
#include "Engine/Content/Scenes.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace KVT::Zelph::Core::CustomBehaviour {

/// Uncovers a slowly growing logo, loads the next scene meanwhile, and covers the logo again before that scene wakes.
class SplashScreenConroller : public Behaviour {
public:
    static void Describe(Type<SplashScreenConroller>& type) {
        using Self = SplashScreenConroller;
        type.Field("NextSceneName", &Self::NextSceneName)
            .NamesScene()
            .Field("FadeCover", &Self::FadeCover)
            .Field("FadingCoverColorOpaque", &Self::FadingCoverColorOpaque)
            .Field("FadingCoverColorTransparent", &Self::FadingCoverColorTransparent)
            .Field("FadeInTime", &Self::FadeInTime)
            .Field("FadeInCurve", &Self::FadeInCurve)
            .Field("FadeOutTime", &Self::FadeOutTime)
            .Field("FadeOutCurve", &Self::FadeOutCurve)
            .Field("Logo", &Self::Logo)
            .Field("LogoScaleStart", &Self::LogoScaleStart)
            .Field("LogoScaleEnd", &Self::LogoScaleEnd)
            .Field("LogoScalingTime", &Self::LogoScalingTime)
            .Field("LogoScalingCurve", &Self::LogoScalingCurve)
            .Field("MinimalLogoTime", &Self::MinimalLogoTime);
    }

private:
    // Set before Start so that the logo is covered from the outset; the opening fade begins from
    // this same colour.
    void Wake() override { FadeCover->SetColor(FadingCoverColorOpaque); }

    void Start() override {
        StartRoutine(LogoScaling());
        StartRoutine(WaitingLogic());
    }

    Routine FadeInRoutine() {
        return Fade(FadingCoverColorOpaque, FadingCoverColorTransparent, FadeInTime, FadeInCurve);
    }
    Routine FadeOutRoutine() {
        return Fade(FadingCoverColorTransparent, FadingCoverColorOpaque, FadeOutTime, FadeOutCurve);
    }

    // The arguments are taken by value because the routine goes on running over later frames,
    // after the call itself has returned.
    Routine Fade(Color from, Color to, float seconds, Curve curve) {
        // A time of zero skips the loop, which also avoids dividing by it, and the final colour is
        // set at once. With 1.5 seconds and a linear curve, 0.75 elapsed gives 0.5, halfway
        // between the colours.
        for (float elapsed = 0; elapsed < seconds;) {
            FadeCover->SetColor(Lerp(from, to, curve.Evaluate(elapsed / seconds)));
            elapsed += Time::Delta();
            co_await NextFrame{};
        }
        // The loop ends without evaluating the curve at 1, so the exact end colour has to be set
        // here.
        FadeCover->SetColor(to);
    }

    Routine LogoScaling() {
        for (float elapsed = 0; elapsed < LogoScalingTime;) {
            // With the default values, 5 of 10 seconds give a scale of 1.075.
            ScaleLogo(Lerp(LogoScaleStart, LogoScaleEnd, LogoScalingCurve.Evaluate(elapsed / LogoScalingTime)));
            elapsed += Time::Delta();
            co_await NextFrame{};
        }
        ScaleLogo(LogoScaleEnd);
    }

    Routine WaitingLogic() {
        const RoutineHandle opening = StartRoutine(FadeInRoutine());
        // Loading begins only after the cover has opened.
        co_await opening;

        Async = LoadSceneInBackground(NextSceneName);
        // Withheld straight after the start of loading; otherwise the next scene could take over
        // as soon as it was ready, with the logo still in view.
        Async->AllowActivation(false);
        // This wait overlaps with the loading, so the longer of the two counts: with 2 seconds
        // here and 5 of loading, closing starts after about 5. A held operation stops at
        // HeldProgress, which is why the loop below waits for that value and not for completion.
        co_await Seconds{MinimalLogoTime};
        while (Async->Progress() < SceneOperation::HeldProgress) co_await NextFrame{};

        const RoutineHandle closing = StartRoutine(FadeOutRoutine());
        co_await closing;
        Async->AllowActivation(true);
    }

    void ScaleLogo(float scale) { Logo->GetTransform().SetLocalScale(Vec3::One * scale); }

    std::string NextSceneName = "MainMenu";
    Ref<Image> FadeCover;
    Color FadingCoverColorOpaque = Color::Black;
    Color FadingCoverColorTransparent = Color::Clear;
    float FadeInTime = 1.5f;  ///< Seconds for the cover to open.
    Curve FadeInCurve = Curve::Linear(0, 0, 1, 1);
    float FadeOutTime = 1.5f;  ///< Seconds for it to close.
    Curve FadeOutCurve = Curve::Linear(0, 0, 1, 1);
    Ref<Image> Logo;
    float LogoScaleStart = 1;
    float LogoScaleEnd = 1.15f;
    float LogoScalingTime = 10;  ///< Seconds; nothing waits for it.
    Curve LogoScalingCurve = Curve::Linear(0, 0, 1, 1);
    float MinimalLogoTime = 2;  ///< The fewest seconds between the opening and the closing.

    std::shared_ptr<SceneOperation> Async;
};
ENGINE_TYPE(SplashScreenConroller, Behaviour);

}  // namespace KVT::Zelph::Core::CustomBehaviour
