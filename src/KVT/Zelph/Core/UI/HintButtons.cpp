/*
 * Takes hint buttons through their states and draws the hourglass for the wait. SetLevelHint
 * prepares a new button, Offer and Park place it for the hint at hand, and BeginWait and EndWait
 * enclose its wait. The first level has no wait, so the setup steps return early for it. The look
 * of the wheels goes through transparencyAndRotating, while HintManager supplies the progress of
 * the wait and receives the presses.
 */
#include "KVT/Zelph/Core/UI/HintButtons.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "KVT/General/Helpers/GeneralExtensionMethods.h"
#include "KVT/General/UI/RotatingSprite.h"
#include "KVT/Zelph/Core/Managers/HintManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

using namespace Engine;
using KVT::General::Helpers::GeneralExtensionMethods::FindDeepChild;
using KVT::Zelph::Core::Managers::HintManager;

namespace KVT::Zelph::Core::UI {

/// Shows the wait for the next level of a hint, while it is enabled.
class RotatingHourGlass : public Behaviour {
public:
    static void Describe(Type<RotatingHourGlass>& type) {
        type.Field("sandTop", &RotatingHourGlass::sandTop)
            .Field("sandMiddle", &RotatingHourGlass::sandMiddle)
            .Field("sandBottom", &RotatingHourGlass::sandBottom)
            .Field("helpArrow", &RotatingHourGlass::helpArrow)
            .Field("animationCurve", &RotatingHourGlass::animationCurve);
    }

    void FrameStep() override {
        // One phase drives all the parts. At 0.5 the upper sand is at 0.5, the lower at 0.6, and
        // the arrow has made half of its single turn.
        const float phase = HintManager::Instance()->HourGlassPhase();
        sandTop->SetLocalScale({1, Lerp(1.f, 0.f, phase), 1});
        sandBottom->SetLocalScale({1, Lerp(0.2f, 1.f, phase), 1});
        // The width follows the curve, while the height shrinks evenly from 1.56 to 1.
        sandMiddle->SetLocalScale({Lerp(1.f, 0.2f, animationCurve.Evaluate(phase)), Lerp(1.56f, 1.f, phase), 1});
        helpArrow->SetLocalEulerAngles({0, 0, Lerp(0.f, -360.f, phase)});
    }

private:
    Ref<Transform> sandTop, sandMiddle, sandBottom, helpArrow;
    Curve animationCurve = Curve::Linear(0, 0, 1, 1);  ///< How the stream thins.
};

class UIHintHelper : public Component {
public:
    static void Describe(Type<UIHintHelper>& type) { type.Method("HintPressed", &UIHintHelper::HintPressed); }

    void HintPressed() const { HintManager::Instance()->HintPressed(); }
};

ENGINE_TYPE(RotatingHourGlass, Behaviour);
ENGINE_TYPE(UIHintHelper, Component);
ENGINE_TYPE(HintButtonHolder, Behaviour);

void HintButtonHolder::Describe(Type<HintButtonHolder>& type) {
    type.Field("text", &HintButtonHolder::text).Method("showText", &HintButtonHolder::showText);
}

void HintButtonHolder::showText() const {
    HintManager::Instance()->showButtonText(levelHint);
}

void HintButtonHolder::SetLevelHint(int level) {
    levelHint = level;
    text->SetText(std::to_string(level + 1));
    Get<RotatingHourGlass>()->SetEnabled(false);
    if (level == 0) return;
    Lock();
    // Lock has already faded the wheels. This call is for the index, which multiplies their speed,
    // so a second call would multiply it again.
    transparencyAndRotating(0.5f, false, level + 1);
    Get<Animator>()->SetBool(StringSwitchParamClTrans, true);
}

void HintButtonHolder::Offer(Ref<Transform> row) {
    GetTransform().SetParent(row, Keep::LocalPose);
    // Using the level as the index puts the buttons in the order of their levels.
    GetTransform().SetSiblingIndex(levelHint);
    GetTransform().SetLocalScale(Vec3::One);
    Get<RotatingHourGlass>()->SetEnabled(false);
    if (levelHint == 0) return;
    const auto animator = Get<Animator>();
    // Clears requests left from an earlier hint, which could otherwise pull the animator out of
    // the state set next.
    for (const char* name : {OpenenedParamTrans, OpenParamTrans, StringSwitchParamClTrans})
        animator->ResetTrigger(name);
    // The same string names an animator parameter above and a state here, so both must keep that
    // name.
    animator->Play(StringSwitchParamClTrans, 0, 0);
    Lock();
}

void HintButtonHolder::Park(Ref<Transform> outOfRenderPanel) {
    GetTransform().SetParent(outOfRenderPanel, Keep::LocalPose);
    GetTransform().SetLocalPosition({});
    transparencyAndRotating(0.5f, false);
}

void HintButtonHolder::Lock() {
    Get<Button>()->SetInteractable(false);
    transparencyAndRotating(0.5f, false);
}

void HintButtonHolder::BeginWait() {
    // Leaves the button itself as it is: after Lock it cannot be pressed until EndWait.
    transparencyAndRotating(1, true);
    Get<ControlAnimator>()->OpenAnimationPanel(false);
    Get<RotatingHourGlass>()->SetEnabled(true);
}

void HintButtonHolder::EndWait() {
    Get<Button>()->SetInteractable(true);
    transparencyAndRotating(1, true);
    if (const auto panel = Get<ControlAnimator>(); panel->panelIsActive()) {
        panel->CloseAnimationPanel(false);
        Get<Animator>()->SetBool(StringSwitchParamClTrans, false);
    }
    // One more step by hand brings the sand to the current phase. Once disabled, the hourglass
    // would stay as the last frame left it.
    Get<RotatingHourGlass>()->FrameStep();
    Get<RotatingHourGlass>()->SetEnabled(false);
}

/// An index gives the wheels a speed and angles of their own.
void HintButtonHolder::transparencyAndRotating(float alpha, bool active, int index) const {
    // Each part that has a wheel takes the next number. For index 2 the first two wheels get 5 and
    // 6, for index 3 they get 7 and 8.
    int slot = 2 * index;
    for (const char* name : {"TopMediumWheel", "BottomMediumWheel", "HelpArrow"}) {
        const Ref<Transform> part = FindDeepChild(GetTransform(), name);
        part->Get<Image>()->SetColor(part->Get<Image>()->GetColor().WithAlpha(alpha));
        const auto wheel = part->Get<General::UI::RotatingSpriteGame>();
        // A part without a wheel is only faded and uses up no number.
        if (!wheel) continue;
        wheel->SetEnabled(active);
        // Calls without an index leave the speed and number alone, so they can be repeated freely.
        if (index == 0) continue;
        wheel->speed *= static_cast<float>(index);
        wheel->index = ++slot;
    }
}

}  // namespace KVT::Zelph::Core::UI
