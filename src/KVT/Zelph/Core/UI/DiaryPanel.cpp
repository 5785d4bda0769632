/*
 * Runs the diary button's glow, greying and visibility, and passes presses on to the diary
 * manager. Events start it all: a new entry starts the glow, opening the diary stops it, a change
 * of the diary's flag fades the grey, and close-ups open or close the panel. The glow has two
 * parts that meet in currentGlowAlpha: a routine moves this value, and FrameStep applies it to the
 * gradient's colour.
 */
#include "Engine/Content/Type.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/UI/CloseUpListener.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Core/UI/MonochromeFade.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using Managers::DiaryManager;

/// Holds the diary's button. It glows from a new entry until the diary is opened, and is grey while that is locked.
class UIDiaryPanel : public UI::MonochromeFade, UI::CloseUpListener {
public:
    static void Describe(Type<UIDiaryPanel>& type) {
        type.Field("diaryBtnImagesForMonochrome", &UIDiaryPanel::diaryBtnImagesForMonochrome)
            .Field("onlyDiaryImage", &UIDiaryPanel::onlyDiaryImage)
            .Field("onlyDiaryGlowImage", &UIDiaryPanel::onlyDiaryGlowImage)
            .Field("diaryOpened", &UIDiaryPanel::diaryOpened)
            .Field("diaryClosed", &UIDiaryPanel::diaryClosed)
            .Field("glowGradient", &UIDiaryPanel::glowGradient)
            .Field("glowDuration", &UIDiaryPanel::glowDuration)
            .Field("activateGlowDuration", &UIDiaryPanel::activateGlowDuration)
            .Field("deactivateGlowDuration", &UIDiaryPanel::deactivateGlowDuration);
    }

private:
    void Wake() override {
        FollowCloseUps(*this, true);
        // From here on the managers are used without a check, so both must exist when the panel
        // wakes. FollowCloseUps above tolerates a missing one.
        DiaryManager::Instance()->DiaryStartShow.Join(this, &UIDiaryPanel::StopGlow);
        DiaryManager::Instance()->NewDiaryEntryEvent.Join(this, &UIDiaryPanel::StartGlow);
        LogicControllerManager::Instance()->FlagChanged.Join(this, &UIDiaryPanel::OnFlagChanged);
        ShareMonochromeMaterial(diaryBtnImagesForMonochrome);
        onlyDiaryGlowImage->Prepare();
        // The icon of a new entry first shows in the middle of play.
        RenderSystem::Current().PreparePicture(onlyDiaryImage->material, diaryOpened);
    }

    void PrepareAhead() override { PrepareSharedMaterial(diaryBtnImagesForMonochrome, {diaryOpened}); }

    void FrameStep() override {
        glowTime += Time::Delta();
        // Carries the remainder over, so the rounds keep their rhythm: with 5 seconds, 4.99 plus a
        // frame of 0.02 goes on at 0.01.
        if (glowTime >= glowDuration) glowTime -= glowDuration;
        // The gradient supplies only the colour, as its own alpha is replaced by that of the fade.
        // The rounds go on while the glow is invisible.
        onlyDiaryGlowImage->SetColor(glowGradient.Evaluate(glowTime / glowDuration).WithAlpha(currentGlowAlpha));
    }

    void Refresh() override {
        const auto contAnimator = Get<UI::ControlAnimator>();
        if (ItemShown() || DiaryShown() || !DiaryAvailable()) {
            // Parks without deactivating, because OpenAnimationPanel has no effect on an inactive
            // panel. If the button is wanted again before the closing ends, opening cancels the
            // pending parking.
            contAnimator->DelayedClosePanel(false, true);
        } else {
            contAnimator->OpenAnimationPanel(true);
        }
    }

    void StartGlow() { SetGlowing(true); }

    void StopGlow() {
        // Opening the diary with no new entry leaves the icon and the fade alone.
        if (diaryGlowing) SetGlowing(false);
    }

    void SetGlowing(bool glowing) {
        diaryGlowing = glowing;
        onlyDiaryImage->sprite = glowing ? diaryOpened : diaryClosed;
        // Two fades at once would both write currentGlowAlpha, so the old one ends first.
        StopRoutine(glowFade);
        glowFade = StartRoutine(FadeGlow(glowing ? 1 : 0, glowing ? activateGlowDuration : deactivateGlowDuration));
    }

    void OnFlagChanged(GameControlingFlagsEnum flag, LogicControllerManager::Operation operation,
                       GameControlingFlagsEnum) {
        // Other flags are ignored. For UseDiary, an operation other than Lock passes false.
        if (flag == GameControlingFlagsEnum::UseDiary)
            FadeMonochrome(operation == LogicControllerManager::Operation::Lock);
    }

    Routine FadeGlow(float to, float duration) {
        // Starting from the present alpha avoids a jump when a fade is interrupted. The full
        // duration still applies: from 0.4 down to 0 in 0.5 seconds, the alpha is 0.2 after 0.25
        // seconds.
        const float from = currentGlowAlpha;
        for (float elapsed = 0; elapsed < duration;) {
            elapsed += Time::Delta();
            currentGlowAlpha = Lerp(from, to, elapsed / duration);
            co_await NextFrame{};
        }
        // Lands exactly on the target, since the last step can overshoot the duration. With a
        // duration of 0 the loop is skipped and this line alone sets the alpha.
        currentGlowAlpha = to;
    }

    std::vector<Ref<Image>> diaryBtnImagesForMonochrome;
    Ref<Image> onlyDiaryImage;
    Ref<Image> onlyDiaryGlowImage;
    std::shared_ptr<Sprite> diaryOpened;  ///< The icon while it glows.
    std::shared_ptr<Sprite> diaryClosed;
    Gradient glowGradient;
    float glowDuration = 5;  ///< Seconds for one round through the gradient.
    float activateGlowDuration = 0.25f;
    float deactivateGlowDuration = 0.5f;

    bool diaryGlowing = false;
    float currentGlowAlpha = 0;
    float glowTime = 0;
    RoutineHandle glowFade;
};

class UIDiaryButton : public Component {
public:
    static void Describe(Type<UIDiaryButton>& type) { type.Method("OpenDiary", &UIDiaryButton::OpenDiary); }

    void OpenDiary() const { DiaryManager::Instance()->InstantiateDiary(); }
};

class UIDiaryBack : public Component {
public:
    static void Describe(Type<UIDiaryBack>& type) { type.Method("CloseDiary", &UIDiaryBack::CloseDiary); }

    void CloseDiary() const { DiaryManager::Instance()->PrepareToDestroysDiary(); }
};

ENGINE_TYPE(UIDiaryPanel, UI::MonochromeFade);
ENGINE_TYPE(UIDiaryButton, Component);
ENGINE_TYPE(UIDiaryBack, Component);
