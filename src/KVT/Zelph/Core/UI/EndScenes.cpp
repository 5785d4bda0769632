/*
 * Drives the two closing screens. The credits scroll in a routine that signals the current stage
 * shortly before the end, unless CancelCredits has been called sooner. The other screen does its
 * work in Start: it reads the total play time once, shows it, unlocks achievements by it and
 * decides how a rating is offered. Its remaining methods open links or lead back to the main menu.
 */
#include <fmt/core.h>

#include "Engine/Content/Type.h"
#include "Engine/Services/Links.h"
#include "Engine/Services/Rating.h"
#include "Engine/Services/Service.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "KVT/General/Language/UISetterLanguage.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/Managers/TimeAndCloudProgressManager.h"
#include "KVT/Zelph/Core/UI/MenuScenes.h"
#include "Platform/RatingPrompt.h"

using namespace Engine;
using namespace KVT::General::Language;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::UI {

/// Scrolls the credits, and shortly before their end hands over to the current stage's graph.
class CreditsSceneControl : public Behaviour {
public:
    static void Describe(Type<CreditsSceneControl>& type) {
        using Self = CreditsSceneControl;
        type.Field("CreditsCanvas", &Self::CreditsCanvas)
            .Field("AnimatedCreditsPanel", &Self::AnimatedCreditsPanel)
            .Field("StartPosY", &Self::StartPosY)
            .Field("EndPosY", &Self::EndPosY)
            .Field("PositionModificator", &Self::PositionModificator)
            .Field("CreditsDuration", &Self::CreditsDuration)
            .Field("FadeOutDuration", &Self::FadeOutDuration)
            .Method("CancelCredits", &Self::CancelCredits);
    }

    /// Hands over now. Only the first call counts.
    void CancelCredits() {
        // Sets the flag and tests its old value in one step. Scroll calls this in each frame of
        // the fade-out, so without it the stage would get the signal again and again.
        if (std::exchange(cancelingCredits, true)) return;
        MenuScenes::StopInput();
        StageManager::Instance()->SendSignalToCurrentStage("cancelCredits");
    }

private:
    void Start() override { StartRoutine(Scroll()); }

    Routine Scroll() {
        for (float elapsed = 0; elapsed < CreditsDuration;) {
            elapsed += Time::Delta();
            // The curve turns the share of time into a share of the way. With the default line,
            // 12.5 of 25 seconds is halfway from StartPosY to EndPosY.
            const float phase = PositionModificator.Evaluate(elapsed / CreditsDuration);
            AnimatedCreditsPanel->SetAnchoredPosition({0, Lerp(StartPosY, EndPosY, phase)});
            // With the default times this first holds at 22.5 seconds. The panel goes on scrolling
            // after that, so it still moves during the handover.
            if (elapsed >= CreditsDuration - FadeOutDuration) CancelCredits();
            co_await NextFrame{};
        }
    }

    Ref<Canvas> CreditsCanvas;
    Ref<RectTransform> AnimatedCreditsPanel;
    float StartPosY = 0, EndPosY = 0;
    Curve PositionModificator = Curve::Linear(0, 0, 1, 1);
    float CreditsDuration = 25, FadeOutDuration = 2.5f;  ///< Seconds.
    bool cancelingCredits = false;
};

/// The last screen: the play time, the achievements for speed, and ways to tell others.
class ThankYouSceneControl : public Behaviour {
public:
    static void Describe(Type<ThankYouSceneControl>& type) {
        using Self = ThankYouSceneControl;
        type.Field("TotalPlayTime", &Self::TotalPlayTime)
            .Field("mailSubjectKey", &Self::mailSubjectKey)
            .Field("mailBodyKey", &Self::mailBodyKey)
            .Field("RateUsBtn", &Self::RateUsBtn)
            .Field("WALKER", &Self::WALKER)
            .Field("RUNNER", &Self::RUNNER)
            .Field("SPRINTER", &Self::SPRINTER)
            .Field("WALKER_Time_Sec", &Self::WALKER_Time_Sec)
            .Field("RUNNER_Time_Sec", &Self::RUNNER_Time_Sec)
            .Field("SPRINTER_Time_Sec", &Self::SPRINTER_Time_Sec)
            .Method("RateUs", &Self::RateUs)
            .Method("InviteFriend", &Self::InviteFriend)
            .Method("BackToMainMenu", &Self::BackToMainMenu);
    }

    /// Percent-encodes all but the unreserved characters, spaces too: in a mail link "+" is a plus.
    static std::string MyEscapeURL(std::string_view url) {
        constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
        std::string escaped;
        for (const char byte : url) {
            const bool plain = Unreserved.find(byte) != std::string_view::npos;
            // Works byte by byte, so a UTF-8 character gives several codes: "é" becomes %C3%A9.
            // The cast keeps bytes above 127 from turning negative where char is signed, which
            // would spoil the two digits.
            escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
        return escaped;
    }

    void RateUs() { OpenUrl(Service<Rating>().Address()); }

    void InviteFriend() {
        // Both texts are escaped on their own, before they are joined. An "&" or "?" within a
        // translation therefore cannot be taken for a separator of the link.
        OpenUrl("mailto:?subject=" + MyEscapeURL(mailSubjectKey->Localised()) +
                "&body=" + MyEscapeURL(mailBodyKey->Localised()));
    }

    void BackToMainMenu() {
        MenuScenes::EndAllSounds();
        MenuScenes::StopInput();
        MenuScenes::Go("ThankYouScreen", MenuScenes::MainMenu, false);
    }

private:
    void Start() override {
        const float played = TimeAndCloudProgressManager::TotalTimePlayed();
        // Only the display drops the fraction, while the achievements compare the exact time.
        ShowFinishTime(TruncateToInt(played));
        RewardSpeed(played);
        OfferRating();
    }

    void ShowFinishTime(int seconds) {
        TotalPlayTime->setStringByLocalizationKey(nullptr);
        // For example, 3725 seconds gives 01:02:05. The hours are not wrapped at a day, and from
        // 100 on they simply take a third digit.
        TotalPlayTime->changeTextByString(
            fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    }

    void RewardSpeed(float played) const {
        const auto achievements = AchievementManager::Instance(true);
        // Without a manager, or when SetAuthenticate returns false, nothing is unlocked.
        if (!achievements || !achievements->SetAuthenticate()) return;
        // The tests are independent, so one fast game can earn all three. A time equal to the
        // limit does not count, and a limit left at 0 cannot be met.
        if (played < WALKER_Time_Sec) AchievementManager::Unlock(WALKER);
        if (played < RUNNER_Time_Sec) AchievementManager::Unlock(RUNNER);
        if (played < SPRINTER_Time_Sec) AchievementManager::Unlock(SPRINTER);
    }

    // The button stays only if there is an address to open and the system does not handle ratings
    // itself. If the system does, its prompt takes the button's place.
    void OfferRating() const {
        const Rating& rating = Service<Rating>();
        // With no address the button would do nothing.
        if (RateUsBtn && (rating.IsHandledBySystem() || rating.Address().empty())) RateUsBtn->Owner().SetActive(false);
        if (rating.IsHandledBySystem()) ShowRatingPrompt();
    }

    Ref<UISetterLanguage> TotalPlayTime;
    Ref<LocalisationKey> mailSubjectKey, mailBodyKey;
    Ref<Button> RateUsBtn;
    Ref<AchievementIDHolder> WALKER, RUNNER, SPRINTER;
    float WALKER_Time_Sec = 0, RUNNER_Time_Sec = 0, SPRINTER_Time_Sec = 0;  ///< The play times to stay below.
};

ENGINE_TYPE(CreditsSceneControl, Behaviour);
ENGINE_TYPE(ThankYouSceneControl, Behaviour);

}  // namespace KVT::Zelph::Core::UI
