/*
 * Works the UI controls of one scene through simulated mouse, finger and keyboard, so that a tap
 * has to find its way past whatever covers, disables or clips its target. Controls loads the scene
 * for each test, and TapClicks tells whether a tap reached a button's onClick. The other tests
 * read the values of the controls after the input.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Support/PlayTest.h"

using namespace Engine;

namespace {

struct Controls : PlayTest, Tracked {
    Controls() {
        Load("Controls");
        RunFrames(2);
    }

    bool TapClicks(const std::string& name) {
        bool clicked = false;
        // Ties the handler to this call and not to the fixture, because it writes to the local
        // clicked.
        const Tracked listener;
        Find<Button>(name)->onClick.Join(&listener, [&] { clicked = true; });
        mouse.Tap(name);
        return clicked;
    }
};

TEST_F(Controls, BindingsPassTheirOwnArgumentOrTheEventsAndFollowACopy) {
    const auto copy = Instantiate(Find("Column"), Find("Canvas")->GetTransform());
    copy->SetName("Copy");
    RunFrames();
    mouse.Tap("Copy/Button");
    // Bindings inside the copied column must point to the copy's own Echo; the original stays at
    // 0.
    EXPECT_EQ(Find<Slider>("Copy/Echo")->Value(), 0.75f);
    EXPECT_EQ(Find<Slider>("Column/Echo")->Value(), 0);
}

TEST_F(Controls, AFaultyBindingIsReportedWhenItLoads) {
    // Both faults come from one load, so the first must not keep the second from being reported.
    Load(
        R"([{"name": "X", "components": {"Button": {"onClick": "Slider.SetValu"}}}, {"name": "X", "components": {"Button": {"onClick": "Nonsense"}}}])");
    ExpectError("Did you mean \"SetValue\"?");
    ExpectError("\"Nonsense\" is not a known Class.method");
}

TEST_F(Controls, AButtonIsDeafWhenItOrItsGroupOrItsCasterSaysSo) {
    EXPECT_TRUE(TapClicks("Button"));
    Find<Button>("Button")->SetInteractable(false);
    EXPECT_FALSE(TapClicks("Button"));
    Find("Column")->Add<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(TapClicks("Icon"));
    // Undone so that only the disabled ray caster can make the next tap fail.
    Find<CanvasGroup>("Column")->blocksRaycasts = true;
    Find<GraphicRayCaster>("Canvas")->SetEnabled(false);
    EXPECT_FALSE(TapClicks("Icon"));
}

TEST_F(Controls, ASliderJumpsToAPressAndStopsAtItsEnds) {
    finger.Tap("Slider");
    EXPECT_NEAR(Find<Slider>("Slider")->Value(), 0.5f, 0.01f);
    // The drag goes far past the end and a little off the track; the value stops at exactly 1.
    finger.DragBy("Slider/Track/Knob", {600, 40});
    EXPECT_EQ(Find<Slider>("Slider")->Value(), 1);
}

TEST_F(Controls, ADropdownUnfoldsOverWhatLiesBelowAndFoldsAtAClickElsewhere) {
    mouse.Tap("Dropdown");
    mouse.Tap("Flood");
    EXPECT_EQ(Find<Dropdown>("Dropdown")->Value(), 1);
    // The sliders must not have moved: the tap on the option may not fall through to them.
    EXPECT_EQ(Find<Slider>("Slider")->Value() + Find<Slider>("Echo")->Value(), 0);
    mouse.Tap("Dropdown");
    // With the list open, a tap elsewhere only folds it and does not click the button under it.
    EXPECT_FALSE(TapClicks("Button"));
    EXPECT_FALSE(Find("List")->IsActive());
}

TEST_F(Controls, AnInputFieldEditsCharactersWhileItIsSelected) {
    std::string submitted;
    Find<InputField>("Field")->onSubmit.Join(this, [&](const std::string& text) { submitted = text; });
    // Nothing is selected yet, so these letters must not turn up in the field.
    keyboard.Type("no");
    mouse.Tap("Field");
    keyboard.Type("Žo潮fie");
    // The result shows that the final e was not taken. From Žo潮fi, two steps left put the caret
    // behind 潮, and Backspace removes that whole character, which leaves Žofi.
    for (const Key key : {Key::LeftArrow, Key::LeftArrow, Key::Backspace, Key::Return}) keyboard.Press(key);
    EXPECT_EQ(submitted, "Žofi");
    mouse.Tap("Ground");
    keyboard.Type("x");
    EXPECT_EQ(Find<InputField>("Field")->GetText(), "Žofi");
}

TEST_F(Controls, AScrollViewHidesFromThePointerWhatItHasNotScrolledTo) {
    EXPECT_FALSE(TapClicks("Last"));
    finger.DragBy("Scroll", {0, 280});
    // Gives the content time to come to rest after the drag.
    RunSeconds(1);
    EXPECT_TRUE(TapClicks("Last"));
    // Position 1 is the top, where the content has no offset.
    Find<ScrollView>("Scroll")->SetVerticalPosition(1);
    EXPECT_NEAR(Find<RectTransform>("Content")->AnchoredPosition().y, 0, 0.01f);
}

}  // namespace
