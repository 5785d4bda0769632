#pragma once

#include <array>

#include "Engine/Render/Gradient.h"
#include "KVT/General/Helpers/RegisterEventInterface.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"

namespace Engine {
class Image;
}

namespace KVT::Zelph::Core::Powers {

class UIBubble;

/// The eyepiece's dial, shown while the power is on. It tells the year and the time of day that the player is in, and
/// rolls to those of the other time while a portal is held.
class UIDevice : public Engine::Behaviour, public General::Helpers::RegisterEventInterface {
public:
    using TimeOfTheDayEnum = Managers::PersistenceManager::TimeOfTheDayEnum;

    static void Describe(Engine::Type<UIDevice>& type);

    /// Of the dial, in degrees.
    static float TranslationToZAngle(TimeOfTheDayEnum timeOfTheDay);

    void RegisterEvents() override;
    /// Rolls the wheels and turns the dial. The digits go from the thousands to the ones.
    void SetTime(std::array<int, 4> digits, TimeOfTheDayEnum time, bool instant);

private:
    void PrepareAhead() override { PreparePictures(); }
    void PreparePictures() const;
    void FrameStep() override;

    void PowerChanged(bool powerActive);
    void RefreshDeviceTimeCURRENT(bool inverted);
    void TurnLensShine() const;
    void ReleaseBubble();
    Engine::Routine RollWheel(Engine::Ref<Engine::Image> wheel, int digit, float duration);
    Engine::Routine TurnDial(TimeOfTheDayEnum time, float duration);

    /// Each has a material of its own.
    Engine::Ref<Engine::Image> yearLetterThousands, yearLetterHundrets, yearLetterTens, yearLetterOnes;
    Engine::Ref<Engine::Transform> timeOfTheDay, gearRevealed, gearCoverd;
    Engine::Ref<Engine::Transform> lenseShineRoot;
    Engine::Gradient shine1Grad, shine2Grad;  ///< By the camera's heading.
    Engine::Ref<Engine::Image> shine1Image, shine2Image;
    Engine::Ref<Engine::Transform> bubblesParent, bubblesStart, bubblesEnd;
    Engine::Ref<UIBubble> calmBubblePrefab;
    Engine::Ref<UIBubble> fastBubblePrefab;                            ///< While portals may be held.
    float bubblesStartRozptylXAxis = 10, bubblesEndRozptylXAxis = 10;  ///< The spread to either side.
    std::string yearsMechanismAudioItem = "portal_ui_S";
    float durationOnYears = 1;         ///< Seconds, of the thousands.
    float durationOnYearsAdd = 0.05f;  ///< Each further wheel rolls this much longer.
    float durationOnTimeOfTheDay = 1;
    int yearRotations = 1, timeOfTheDayRotations = 1, timeOfTheDayGearsRotations = 1;  ///< Extra whole turns.
    float ylEndVal = 0.95f, todEndVal = 0.95f;  ///< Where the wheels' and the dial's curves end.
    Engine::Curve yearLetterAnimCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve smudgeCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve timeOfTheDayAnimCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float delayBetweenCalmBubbles = 1, delayBetweenFastBubbles = 0.1f;  ///< The longest waits, in seconds.

    float nextBubbleIn = 0;
};

}  // namespace KVT::Zelph::Core::Powers
