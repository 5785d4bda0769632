/*
 * Shows a date and a time of day on a dial with four year wheels, and fills it with lens shine and
 * bubbles. Events of PowersManager lead to RefreshDeviceTimeCURRENT, which picks the past or the
 * present date and hands it to SetTime, and this starts one routine for each wheel and one for the
 * dial. RegisterEvents has to be called first, or no such event arrives. FrameStep works apart
 * from that, turning the shine with the camera and releasing bubbles.
 */
#include "KVT/Zelph/Core/Powers/UIDevice.h"

#include "Engine/Content/Type.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/Powers/UIBubble.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {
namespace {

using Managers::PowersManager;

constexpr float todRotationNoon = 90, todRotationNight = 180, todRotationMorning = 0, todRotationEvening = 270;

void SetWheel(const Image& wheel, float offset, float smudge) {
    static const ShaderName NumbersOffset = "_NumbersOffset", Smudge = "_Smudge";
    // The values go into the wheel's material, so wheels that shared one would show the same
    // digit.
    wheel.material->SetFloat(NumbersOffset, offset);
    wheel.material->SetFloat(Smudge, smudge);
}

void TurnTo(Transform& part, float degrees) {
    part.SetLocalEulerAngles({0, 0, degrees});
}

Vec3 Scattered(const Transform& point, float spread) {
    return point.LocalPosition() + Vec3::Right * WorldRandom().Range(-spread, spread);
}

}  // namespace

ENGINE_TYPE(UIDevice, Behaviour);

void UIDevice::Describe(Type<UIDevice>& type) {
    type.Field("yearLetterThousands", &UIDevice::yearLetterThousands)
        .Field("yearLetterHundrets", &UIDevice::yearLetterHundrets)
        .Field("yearLetterTens", &UIDevice::yearLetterTens)
        .Field("yearLetterOnes", &UIDevice::yearLetterOnes)
        .Field("timeOfTheDay", &UIDevice::timeOfTheDay)
        .Field("gearRevealed", &UIDevice::gearRevealed)
        .Field("gearCoverd", &UIDevice::gearCoverd)
        .Field("lenseShineRoot", &UIDevice::lenseShineRoot)
        .Field("shine1Grad", &UIDevice::shine1Grad)
        .Field("shine1Image", &UIDevice::shine1Image)
        .Field("shine2Grad", &UIDevice::shine2Grad)
        .Field("shine2Image", &UIDevice::shine2Image)
        .Field("bubblesParent", &UIDevice::bubblesParent)
        .Field("calmBubblePrefab", &UIDevice::calmBubblePrefab)
        .Field("fastBubblePrefab", &UIDevice::fastBubblePrefab)
        .Field("bubblesStart", &UIDevice::bubblesStart)
        .Field("bubblesStartRozptylXAxis", &UIDevice::bubblesStartRozptylXAxis)
        .Field("bubblesEnd", &UIDevice::bubblesEnd)
        .Field("bubblesEndRozptylXAxis", &UIDevice::bubblesEndRozptylXAxis)
        .Field("yearsMechanismAudioItem", &UIDevice::yearsMechanismAudioItem)
        .Field("durationOnYears", &UIDevice::durationOnYears)
        .Field("durationOnYearsAdd", &UIDevice::durationOnYearsAdd)
        .Field("durationOnTimeOfTheDay", &UIDevice::durationOnTimeOfTheDay)
        .Field("yearRotations", &UIDevice::yearRotations)
        .Field("timeOfTheDayRotations", &UIDevice::timeOfTheDayRotations)
        .Field("timeOfTheDayGearsRotations", &UIDevice::timeOfTheDayGearsRotations)
        .Field("ylEndVal", &UIDevice::ylEndVal)
        .Field("todEndVal", &UIDevice::todEndVal)
        .Field("yearLetterAnimCurve", &UIDevice::yearLetterAnimCurve)
        .Field("smudgeCurve", &UIDevice::smudgeCurve)
        .Field("timeOfTheDayAnimCurve", &UIDevice::timeOfTheDayAnimCurve)
        .Field("delayBetweenCalmBubbles", &UIDevice::delayBetweenCalmBubbles)
        .Field("delayBetweenFastBubbles", &UIDevice::delayBetweenFastBubbles);
}

float UIDevice::TranslationToZAngle(TimeOfTheDayEnum timeOfTheDay) {
    switch (timeOfTheDay) {
    case TimeOfTheDayEnum::noon: return todRotationNoon;
    case TimeOfTheDayEnum::night: return todRotationNight;
    case TimeOfTheDayEnum::evening: return todRotationEvening;
    default: return todRotationMorning;
    }
}

void UIDevice::RegisterEvents() {
    const auto powers = PowersManager::Instance();
    // This has to arrive while the device is inactive, since PowerChanged is what switches it on.
    powers->PowerChanged.Join(this, &UIDevice::PowerChanged);
    powers->TeleportingStarted.Join(this, [this] { RefreshDeviceTimeCURRENT(true); });
    powers->TeleportingEnded.Join(this, [this] { RefreshDeviceTimeCURRENT(false); });
    PreparePictures();
}

void UIDevice::PreparePictures() const {
    // The dial first shows when the eyepiece is put to the eye, in the middle of play, and bubbles rise in it.
    for (const auto& image : FindAllInChildren<Image>(Inactive::Include)) image->Prepare();
    for (const auto& bubble : {calmBubblePrefab, fastBubblePrefab}) {
        if (bubble) bubble->Prepare();
    }
}

void UIDevice::SetTime(std::array<int, 4> digits, TimeOfTheDayEnum time, bool instant) {
    // Routines still rolling would write to the same wheels as the new ones, so they are stopped
    // first, even when the device turns out to be inactive.
    StopAllRoutines();
    if (!Owner().IsActive()) return;
    const Ref<Image> wheels[] = {yearLetterThousands, yearLetterHundrets, yearLetterTens, yearLetterOnes};
    for (size_t i = 0; i < digits.size(); ++i) {
        // Later wheels roll longer: with durationOnYears 2 and durationOnYearsAdd 0.5 they take 2,
        // 2.5, 3 and 3.5 seconds. A duration of 0 skips the loop in RollWheel and goes straight to
        // the digit.
        StartRoutine(RollWheel(wheels[i], digits[i], instant ? 0 : durationOnYears + i * durationOnYearsAdd));
    }
    StartRoutine(TurnDial(time, instant ? 0 : durationOnTimeOfTheDay));
}

void UIDevice::FrameStep() {
    TurnLensShine();
    nextBubbleIn -= Time::Delta();
    if (nextBubbleIn <= 0) ReleaseBubble();
}

void UIDevice::PowerChanged(bool powerActive) {
    // Goes first, because the refresh returns at once on an inactive device. When the power goes
    // off, the date is thus left as it was.
    Owner().SetActive(powerActive);
    RefreshDeviceTimeCURRENT(false);
}

void UIDevice::RefreshDeviceTimeCURRENT(bool inverted) {
    if (!Owner().IsActive()) return;
    const Managers::PersistenceManager& dates = *Managers::PersistenceManager::Instance();
    // While teleporting, inverted is true and the dial shows the time being travelled to. A player
    // in the present then gets the past date, as true == true; one in the past with inverted false
    // gets it too, as false == false.
    if (PowersManager::Instance()->PlayerInPresent() == inverted) {
        SetTime({dates.pastYearThousands, dates.pastYearHundrets, dates.pastYearTens, dates.pastYearOnes},
                dates.pastTimeOfTheDay, false);
    } else {
        SetTime({dates.presentYearThousands, dates.presentYearHundrets, dates.presentYearTens, dates.presentYearOnes},
                dates.presentTimeOfTheDay, false);
    }
    const auto audio = Managers::AudioManager::Instance();
    audio->StopAudioSound(yearsMechanismAudioItem);
    audio->PlayAudioSound(yearsMechanismAudioItem);
}

void UIDevice::TurnLensShine() const {
    const float heading = Managers::CameraManager::Instance()->GameCamera()->GetTransform().EulerAngles().y;
    TurnTo(*lenseShineRoot, heading);
    // A heading of 90 degrees reads both gradients at 0.25.
    shine1Image->SetColor(shine1Grad.Evaluate(heading / 360));
    shine2Image->SetColor(shine2Grad.Evaluate(heading / 360));
}

void UIDevice::ReleaseBubble() {
    const bool fast = PowersManager::Instance()->CanUsePower();
    // Added rather than assigned, so a late frame is made up for: at -0.02, a draw of 0.5 leaves
    // 0.48.
    nextBubbleIn += WorldRandom().Range(0.f, fast ? delayBetweenFastBubbles : delayBetweenCalmBubbles);
    const auto bubble =
        Instantiate((fast ? fastBubblePrefab : calmBubblePrefab)->Owner(), bubblesParent)->Get<UIBubble>();
    // The two ends are scattered separately, so paths may lean to either side.
    bubble->StartPosition = Scattered(*bubblesStart, bubblesStartRozptylXAxis);
    bubble->FinalPosition = Scattered(*bubblesEnd, bubblesEndRozptylXAxis);
}

Routine UIDevice::RollWheel(Ref<Image> wheel, int digit, float duration) {
    // A digit counts a tenth, and the extra turns are added to it: digit 7 with yearRotations 3
    // gives 3.7.
    const float target = digit / 10.f + yearRotations;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float phase = Clamp01(elapsed / duration);
        // Dividing by ylEndVal makes the wheel reach its target where the curve's value equals
        // ylEndVal, which must not be 0. The roll starts from the curve's first value, not from
        // the digit shown before.
        SetWheel(*wheel, yearLetterAnimCurve.Evaluate(phase) * target / ylEndVal, smudgeCurve.Evaluate(phase));
        co_await NextFrame{};
    }
    // Lands exactly on the digit and without smudge, whatever the curves end at.
    SetWheel(*wheel, target, 0);
}

Routine UIDevice::TurnDial(TimeOfTheDayEnum time, float duration) {
    // Evening is 270, so two extra turns give 990, which comes to rest at 270 again.
    const float target = TranslationToZAngle(time) + timeOfTheDayRotations * 360.f;
    const float revealedTarget = gearRevealed->LocalRotation().z + timeOfTheDayGearsRotations * 360.f;
    const float coveredTarget = gearCoverd->LocalRotation().z - timeOfTheDayGearsRotations * 360.f;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float share = timeOfTheDayAnimCurve.Evaluate(Clamp01(elapsed / duration)) / todEndVal;
        TurnTo(*timeOfTheDay, share * target);
        TurnTo(*gearRevealed, share * revealedTarget);
        TurnTo(*gearCoverd, share * coveredTarget);
        co_await NextFrame{};
    }
    // Only the dial gets a final angle. The gears keep that of the last frame, and with a duration
    // of 0 they are not turned.
    TurnTo(*timeOfTheDay, target);
}

}  // namespace KVT::Zelph::Core::Powers
