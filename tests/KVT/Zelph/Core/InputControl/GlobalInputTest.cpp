/*
 * Checks how keys, taps, pinches and the back gesture become the input manager's events, and which
 * object a press would reach. Listen ties an event to a letter, so Heard returns what was raised,
 * in order, as a short string and empties it. Stack and Picked do the same for layers: sheets
 * named by their number stand one behind the other, and the name of the first hit comes back.
 * Begin gives the cases that loop a fresh scene in each round.
 */
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/InputControl/InputAreas.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "Support/CourtyardTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using Managers::GlobalInputManager;

namespace {

constexpr char Wheel[] = R"([{"template": "Parts/Wheel", "position": [0, 1.5, 0.5], "rotation": [-90, 0, 0]}])";

class GlobalInput : public CourtyardTest {
public:
    // Needs a loaded scene with its managers, since the instance is dereferenced as it is.
    static GlobalInputManager& Manager() { return *GlobalInputManager::Instance(); }
    static LogicControllerManager& Control() { return *LogicControllerManager::Instance(); }

    void Listen(Event<>& event, char letter) {
        event.Join(&Manager(), [this, letter] { heard += letter; });
    }
    std::string Heard() { return std::exchange(heard, {}); }

    /// Puts a sheet on each of the layers in front of the camera, the first nearest.
    void Stack(const std::vector<std::string>& layers) {
        std::string objects;
        for (size_t i = 0; i < layers.size(); ++i) {
            // Sheet i is named after its number and stands i + 1 in front, so "0" is the nearest.
            objects += fmt::format(R"({}{{"name": "{}", "layer": "{}", "position": [0, 1.5, {}],
                "components": {{"BoxCollider": {{"size": [1, 1, 0]}}}}}})",
                                   i ? "," : "[", i, layers[i], i + 1);
        }
        Add(objects + "]");
    }

    /// The name of what a press in the middle of the screen would reach.
    static std::string Picked() {
        // Asks the event system directly and presses nothing, so looking doesn't raise events or
        // grab anything.
        PointerEvent pointer;
        pointer.position = Place::OfScreen().Pixel();
        std::vector<PointerHit> hits;
        EventSystem::RaycastAll(pointer, hits);
        // Relies on the hits being sorted, the first being the one that takes the press.
        return hits.empty() ? "" : hits.front().object->Name();
    }

    std::string heard;
};

TEST_F(GlobalInput, KeysRaiseTheirEvents) {
    Listen(Manager().LeftArrowDown, 'd');
    Listen(Manager().LeftArrowHold, 'h');
    Listen(Manager().LeftArrowUp, 'u');
    Listen(Manager().EnterDown, 'E');
    Listen(Manager().BackButtonClicked, 'B');
    keyboard.Press(Key::LeftArrow, 3 * frameTime);
    for (Key key : {Key::Return, Key::KeypadEnter, Key::LineFeed, Key::Escape}) keyboard.Press(key);
    // Three frames of holding give three h between d and u. Return, keypad Enter and line feed
    // each count as Enter, and Escape as the back button.
    EXPECT_EQ(Heard(), "dhhhuEEEB");
}

TEST_F(GlobalInput, AnImportantImageKeepsItsPressesOnlyWhileItsFlagIsFree) {
    Add(R"([{"name": "Hud", "components": {"Canvas": {}, "GraphicRayCaster": {}}, "children": [
        {"name": "Bag", "components": {"Image": {}}}]}])");
    // Ties the image to the flag that decides whether it keeps presses for itself.
    Manager().ImportantUIElements.push_back({GameControlingFlagsEnum::UseInventory, {Find<Image>("Bag")}});
    Listen(Manager().ClickedDown, 'd');
    Listen(Manager().ClickedUp, 'u');
    mouse.Tap("Bag");
    finger.Tap("Bag");
    finger.Tap(Vec2{5, 5});
    // The two taps on Bag stay with the image, so the single "du" comes from the tap in the
    // corner.
    EXPECT_EQ(Heard(), "du");
    EXPECT_EQ(Picked(), "Bag");

    // With its flag locked the image lets presses through, both to the events and to what lies
    // behind it.
    Control().lockControl(GameControlingFlagsEnum::UseInventory);
    mouse.Tap("Bag");
    EXPECT_EQ(Heard(), "du");
    EXPECT_EQ(Picked(), "Camera plane fitter");
}

TEST_F(GlobalInput, APinchGoesBackOnceAndOnlyWhenItIsWideEnough) {
    Listen(Manager().RightClick, 'B');
    // A pinch this small must not count, while the one ten times as wide raises the event once.
    finger.Spread(Place::OfScreen(), -0.04f, 0.1f);
    EXPECT_EQ(Heard(), "");
    finger.Spread(Place::OfScreen(), -0.4f, 0.3f);
    EXPECT_EQ(Heard(), "B");

    // The event belongs to the input manager and has to be raised even when no stage manager is
    // there to go back.
    Destroy(StageManager::Instance());
    RunFrames();
    mouse.Back();
    EXPECT_EQ(Heard(), "B");
}

TEST_F(GlobalInput, TheBackGestureBesideAStageManagerWithoutAStageOnlyRaisesItsEvent) {
    Restart();
    Load(R"([{"template": "UI/Menus/Managers"}])");
    RunFrames(2);
    // The case depends on this: a manager exists but has no stage it could leave.
    ASSERT_FALSE(StageManager::Instance()->GetCurrentStageControl());
    Listen(Manager().RightClick, 'B');
    mouse.Back();
    finger.Spread(Place::OfScreen(), -0.4f, 0.3f);
    EXPECT_EQ(Heard(), "BB");
}

TEST_F(GlobalInput, APinchTakesOverFromAFreshGrabButNotFromAFirmOne) {
    Add(Wheel);
    Listen(Manager().RightClick, 'B');
    const auto caster = KVT::General::InputControl::PhysicRayCaster::Instance();
    // The same pinch comes 0.2 seconds into one grab and 0.7 into the other; the first is still
    // fresh and gives way.
    for (auto [seconds, fresh] : {std::pair{0.2f, true}, {0.7f, false}}) {
        finger.Press("Wheel");
        RunSeconds(seconds);
        ASSERT_TRUE(caster->isAOUnderControl());
        for (auto action : {Raw::Finger::Action::Down, Raw::Finger::Action::Move, Raw::Finger::Action::Up}) {
            // The second finger lands 300 pixels from the first and closes to 100, which is a
            // pinch inwards.
            const float gap = action == Raw::Finger::Action::Down ? 300 : 100;
            Input::Push(Raw::Finger{action, 1, finger.Position() + Vec2{gap, 0}});
            RunFrames();
        }
        // Either the grab ends and the gesture goes through, or the grab stays and the gesture is
        // swallowed, never both.
        EXPECT_EQ(caster->isAOUnderControl(), !fresh);
        EXPECT_EQ(Heard(), fresh ? "B" : "");
        finger.Release();
    }
}

TEST_F(GlobalInput, TwoRunsOfAScriptGiveTheSamePosesInEveryFrame) {
    std::vector<float> runs[2];
    for (auto& poses : runs) {
        Begin();
        Add(Wheel);
        const Transform& wheel = Find("Wheel")->GetTransform();
        // The callback runs in place of the plain frame step and notes how the wheel and the
        // camera are turned in every frame.
        ScriptPlayer("twice", "turn Wheel 100\nuse finger\nturn Wheel -30 in 0.1\ndrag 9,9 by 90,20\nwait 0.5", [&] {
            RunFrames();
            for (Quat q : {wheel.Rotation(), Eye().Rotation()}) poses.insert(poses.end(), {q.x, q.y, q.z, q.w});
        }).Play();
        // Two runs in which nothing moved would also be equal, so the wheel must really have
        // turned.
        EXPECT_GT(Angle(wheel.LocalRotation(), Quat::Identity), 30);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(GlobalInput, TwoSlowTapsAreNoDoubleTap) {
    // The 0.35 seconds between the first two taps are too long for a double tap. The third follows
    // the second at once and makes one, which sets the camera moving.
    Play("use finger\ntap WellHead\nwait 0.35\ntap WellHead\nexpect stage Yard\ntap WellHead\nexpect moving");
}

TEST_F(GlobalInput, TheLowestLayerBeforeABlockerTakesThePress) {
    // An action object wins over a nearer stage, and of two the nearer is taken. A blocker behind
    // the stage hides the action object beyond it, but one that stands first of all does not hide
    // what follows. Default and InputArea sheets take no press.
    for (auto [layers, picked] : std::initializer_list<std::pair<std::vector<std::string>, const char*>>{
             {{"StageCollider", "ActionObjectCollider", "ActionObjectCollider"}, "1"},
             {{"StageCollider", "BlockingCollider", "ActionObjectCollider"}, "0"},
             {{"BlockingCollider", "ActionObjectCollider"}, "1"},
             {{"Default", "InputArea"}, "Camera plane fitter"}}) {
        Begin();
        Stack(layers);
        EXPECT_EQ(Picked(), picked) << testing::PrintToString(layers);
    }
}

TEST_F(GlobalInput, ALockOnInputLeavesOnlyTheStagesOrNothing) {
    using enum GameControlingFlagsEnum;
    Stack({"ActionObjectCollider", "StageCollider"});
    // Locking Input removes the action object and leaves the stage behind it, adding
    // CancelingTransition removes that too, and UseDiary has no say in picking.
    for (auto [mask, picked] : {std::pair{Input, "1"}, {Input | CancelingTransition, ""}, {UseDiary, "0"}}) {
        Control().lockControl(mask);
        EXPECT_EQ(Picked(), picked);
        Control().unlockControl(mask);
        // Each lock must be lifted completely, or it would change the next round.
        EXPECT_EQ(Picked(), "0");
    }
}

TEST_F(GlobalInput, AnInfiniteAreaCoversItsQuadrantsWhileItIsActive) {
    // The second text lists the quadrants that should be covered, numbered in the order in which
    // the loop below visits them.
    for (auto [type, quadrants] :
         {std::pair{"F1F2F3F4", "1234"}, {"F1F3F4", "134"}, {"F1F2", "12"}, {"F1F3", "13"}, {"F1", "1"}}) {
        Begin();
        Add(fmt::format(
            R"([{{"name": "Group", "components": {{"InputAreaGroup": {{"AllInputAreas": "Area"}}}}, "children": [
            {{"name": "Area", "components": {{"InfiniteInputArea": {{"AreaDescription": "{}", "paralelToView": true,
              "movePositionToUserClick": true}}}}}}]}}])",
            type));
        const auto group = Find<InputControl::InputAreaGroup>("Group");
        // Places the area in front of the camera before it is active, so the empty first result is
        // due to the missing activation and not to its position.
        group->MoveInputArea({0, 1.5f, 2});
        const auto covered = [&] {
            std::string found;
            char quadrant = '1';
            for (Vec3 local : {Vec3{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}}) {
                // Points the mouse at half a unit from the area's centre in each quadrant, since
                // the group's ray follows the pointer.
                mouse.MoveTo({"Area", local}, 0);
                if (PointerHit hit; group->GetRayCastResult(-1, hit)) found += quadrant;
                ++quadrant;
            }
            return found;
        };
        EXPECT_EQ(covered(), "");
        group->ActivateInputArea();
        EXPECT_EQ(covered(), quadrants);
    }
}

TEST_F(GlobalInput, TheBackButtonPressesAnActiveButton) {
    Add(R"([{"name": "Back", "components": {"Button": {}, "BackButtonTrigger": {}}}])");
    Listen(Find<Button>("Back")->onClick, 'c');
    keyboard.Press(Key::Escape);
    // A hidden button must not answer Escape, so the second press adds no c.
    Find("Back")->SetActive(false);
    keyboard.Press(Key::Escape);
    EXPECT_EQ(Heard(), "c");
}

}  // namespace
