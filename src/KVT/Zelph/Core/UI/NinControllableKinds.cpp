/*
 * Turns the director's key calls into what each kind of control does: a click, an opened item, a
 * turned page or a moved slider. Each kind overrides only the key methods it answers to, and
 * content fills its references through Describe. Hoverable kinds also report the pointer to their
 * director, which owns the selection. The slider runs a drag of its own for keys and passes its
 * start and end to a SliderEventExtension, so listeners hear keys and pointer in the same way.
 */
#include "Engine/Content/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "KVT/Zelph/Core/Inventory/UIInventorySlot.h"
#include "KVT/Zelph/Core/UI/NinControllableDirector.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {

/// Tells content's listeners the value of a slider as a drag begins and ends, by pointer or by key.
class SliderEventExtension : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Type<SliderEventExtension>& type) {
        type.Field("slider", &SliderEventExtension::slider)
            .Field("onBeginDrag", &SliderEventExtension::onBeginDrag)
            .Field("onEndDrag", &SliderEventExtension::onEndDrag);
    }

    // Public because the slider control calls this pair for keys. The value is read at the moment
    // of raising, so listeners get the slider as it stands just then.
    void OnBeginDrag() { onBeginDrag.Raise(slider->Value()); }
    void OnEndDrag() { onEndDrag.Raise(slider->Value()); }

    /// A mere click moves a slider too, so its drag lasts from the press to the release.
    void OnPointerDown(PointerEvent&) override { OnBeginDrag(); }
    void OnPointerUp(PointerEvent&) override { OnEndDrag(); }

private:
    Ref<Slider> slider;
    BoundEvent<float> onBeginDrag, onEndDrag;
};

/// A control that the hovering pointer selects too.
class NinControllableHoverable : public NinControllable, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEvent&) override { Hover(true); }
    void OnPointerExit(PointerEvent&) override { Hover(false); }

private:
    // The director works with indices, so the control looks up its own on each call. Without a
    // director the pointer is ignored.
    void Hover(bool over) {
        if (ninControllableDirector)
            ninControllableDirector->highlightUIElement(ninControllableDirector->IndexOf(*this), over);
    }
};

// Passes keys on as clicks of a real button, so whatever listens to the button needs no separate
// handling for keys.
class NinControllableButton : public NinControllableHoverable {
public:
    static void Describe(Type<NinControllableButton>& type) {
        type.Field("button", &NinControllableButton::button)
            .Field("OnClickInitIndexInDirector", &NinControllableButton::OnClickInitIndexInDirector)
            .Field("AdditionalClickDownOption", &NinControllableButton::AdditionalClickDownOption);
    }

    void NpadButA_Down_CursorDisabled() override { Execute(); }
    void NpadButLeft_Down_CursorDisable() override {
        if (AdditionalClickDownOption == AddClickDownOptionType::NpadButtonLeft) Execute();
    }
    void Enter_Down_CursorDisable() override {
        if (AdditionalClickDownOption == AddClickDownOptionType::NpadButtonRight) Execute();
    }

private:
    void Execute() {
        // Goes before the click, so that whatever the click sets off finds the index already back
        // at the first control. Needs a director when the option is on.
        if (OnClickInitIndexInDirector) ninControllableDirector->InitIndexInDirector();
        button->Click();
    }

    Ref<Button> button;
    bool OnClickInitIndexInDirector = false;
    AddClickDownOptionType AdditionalClickDownOption = AddClickDownOptionType::NpadButtonRight;
};

/// A slot of the inventory, whose item it opens.
class NinControllableInventorySlot : public NinControllable {
public:
    static void Describe(Type<NinControllableInventorySlot>& type) {
        using Self = NinControllableInventorySlot;
        type.Field("inventorySlot", &Self::inventorySlot)
            .Field("OnClickInitIndexInDirector", &Self::OnClickInitIndexInDirector)
            .Field("AdditionalClickDownOption", &Self::AdditionalClickDownOption);
    }

    void NpadButA_Down_CursorDisabled() override { OpenItem(); }
    void NpadButA_Released_CursorDisabled() override {
        // A key brings no pointer event, so one is made up for the slot, with pointer 0.
        const auto release = std::make_shared<PointerEvent>();
        release->pointerId = 0;
        inventorySlot->OnPointerUp(*release);
    }
    void NpadButLeft_Down_CursorDisable() override {
        if (AdditionalClickDownOption == AddClickDownOptionType::NpadButtonLeft) OpenItem();
    }
    void NpadButRight_Down_CursorDisable() override {
        if (AdditionalClickDownOption == AddClickDownOptionType::NpadButtonRight) OpenItem();
    }

private:
    void OpenItem() {
        ninControllableDirector->DisableSelection(false);
        if (OnClickInitIndexInDirector) ninControllableDirector->InitIndexInDirector();
        inventorySlot->OpenItemInSlot();
    }

    Ref<Inventory::UIInventorySlot> inventorySlot;
    bool OnClickInitIndexInDirector = false;
    AddClickDownOptionType AdditionalClickDownOption = AddClickDownOptionType::NpadButtonRight;
};

/// The chapter pages: Left and Right turn them, Enter plays the one that is shown.
class NinControllableSelectChapter : public NinControllable {
public:
    static void Describe(Type<NinControllableSelectChapter>& type) {
        type.Field("buttonSelec", &NinControllableSelectChapter::buttonSelec)
            .Field("buttonLeft", &NinControllableSelectChapter::buttonLeft)
            .Field("buttonRight", &NinControllableSelectChapter::buttonRight);
    }

    void Enter_Down_CursorDisable() override { buttonSelec->Click(); }
    void NpadButLeft_Down_CursorDisable() override { buttonLeft->Click(); }
    void NpadButRight_Down_CursorDisable() override { buttonRight->Click(); }

private:
    Ref<Button> buttonSelec, buttonLeft, buttonRight;
};

class NinControllableSwitcher : public NinControllableHoverable {
public:
    static void Describe(Type<NinControllableSwitcher>& type) {
        type.Field("buttonLeft", &NinControllableSwitcher::buttonLeft)
            .Field("buttonRight", &NinControllableSwitcher::buttonRight);
    }

    void NpadButLeft_Down_CursorDisable() override { Press(*buttonLeft); }
    void NpadButRight_Down_CursorDisable() override { Press(*buttonRight); }

private:
    void Press(Button& arrow) {
        // Restarts the timeout, so the selection does not fade while the player steps through the
        // options.
        ninControllableDirector->ProlongSelection();
        arrow.Click();
    }

    Ref<Button> buttonLeft, buttonRight;
};

/// A key steps the slider once, and slides it on when it is held.
class NinControllableSlider : public NinControllableHoverable {
public:
    // In the slider's own units: on a slider from 0 to 1, one press moves it a hundredth of the
    // way.
    static constexpr float SLIDER_DOWN_STEP = 0.01f;
    static constexpr float ENABLE_SLIDING_AFTER_DURATION = 0.5f;

    static void Describe(Type<NinControllableSlider>& type) {
        type.Field("slider", &NinControllableSlider::slider)
            .Field("sliderEventExtensin", &NinControllableSlider::sliderEventExtensin)
            .Field("SliderHoldStepSpeed", &NinControllableSlider::SliderHoldStepSpeed);
    }

    void NpadButLeft_Down_CursorDisable() override { Press(ButtonInput::Left); }
    void NpadButRight_Down_CursorDisable() override { Press(ButtonInput::Right); }
    void NpadButLeft_Hold_CursorDisable() override { Hold(ButtonInput::Left); }
    void NpadButRight_Hold_CursorDisable() override { Hold(ButtonInput::Right); }
    void NpadButLeft_Release_CursorDisable() override { Release(); }
    void NpadButRight_Release_CursorDisable() override { Release(); }

    void Highlighting(bool highlighted, bool instant) override {
        NinControllable::Highlighting(highlighted, instant);
        // A slider that loses the selection may not hear the key being let go. Without this the
        // drag would stay open and sliding would stay enabled.
        if (!highlighted) Release();
    }

private:
    enum class ButtonInput { Left, Right };

    void Move(ButtonInput direction, float amount) {
        slider->SetValue(slider->Value() + (direction == ButtonInput::Left ? -amount : amount));
    }

    void Press(ButtonInput direction) {
        ninControllableDirector->ProlongSelection();
        // The drag begins before the step, so from 0.50 a press on Right reports 0.50 as the start
        // and then moves to 0.51.
        sliderEventExtensin->OnBeginDrag();
        beginDragCaled = true;
        Move(direction, SLIDER_DOWN_STEP);
        if (!slidingEnabled && !enableSlidingAfter) enableSlidingAfter = StartRoutine(EnableSlidingSoon());
    }

    void Hold(ButtonInput direction) {
        ninControllableDirector->ProlongSelection();
        // Scaled by real time, so the pace does not depend on the frame rate. At 0.1 per second, a
        // key held for 2.5 seconds adds 0.01 at the press, nothing more for the first 0.5 seconds,
        // and about 0.2 over the other two.
        if (slidingEnabled) Move(direction, Time::RealDelta() * SliderHoldStepSpeed);
    }

    void Release() {
        slidingEnabled = false;
        // A tap shorter than the wait must cancel it, or sliding would switch on after the key is
        // up and the next press would slide at once.
        StopRoutine(enableSlidingAfter);
        // Release can come twice for one press, from the key and from the lost highlight. The
        // exchange clears the flag as it reads it, so the end is told once.
        if (std::exchange(beginDragCaled, false)) sliderEventExtensin->OnEndDrag();
    }

    Routine EnableSlidingSoon() {
        co_await RealSeconds{ENABLE_SLIDING_AFTER_DURATION};
        slidingEnabled = true;
    }

    Ref<Slider> slider;
    Ref<SliderEventExtension> sliderEventExtensin;
    float SliderHoldStepSpeed = 0.1f;  ///< Per second.
    bool slidingEnabled = false;
    bool beginDragCaled = false;
    RoutineHandle enableSlidingAfter;
};

ENGINE_TYPE(SliderEventExtension, Behaviour);
// The hoverable kinds name NinControllable as their base here, as NinControllableHoverable has no
// entry of its own.
ENGINE_TYPE(NinControllableButton, NinControllable);
ENGINE_TYPE(NinControllableInventorySlot, NinControllable);
ENGINE_TYPE(NinControllableSelectChapter, NinControllable);
ENGINE_TYPE(NinControllableSwitcher, NinControllable);
ENGINE_TYPE(NinControllableSlider, NinControllable);

}  // namespace KVT::Zelph::Core::UI
