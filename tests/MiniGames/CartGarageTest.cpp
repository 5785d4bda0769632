/*
 * Moves a cart along two rails and checks how its passage through a box turns a gear, and how the
 * gear's angle then closes or opens the rails. The tests drive the cart with the finger, or call
 * the puzzle's enter, exit and reset methods directly where a single step matters. The rails
 * follow the gear when the cart leaves the box or after a reset, not while the gear is turning.
 */
#include <fmt/format.h>

#include "MiniGames/CartGarageMinigame.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// A cart on a rail 0.3 m to the right, from whose end a siding goes 0.1 m up to the goal. The siding is closed while
/// the gear stands at 0°; passing the box in the middle of the rail turns the gear by 90°.
class Garage : public TheatreTest {
protected:
    // Takes the gear's states as JSON: an angle and the lines closed at that angle. The text goes
    // in as an argument of the format, so its braces are written singly, unlike those of the scene
    // around it.
    void OpenGarage(const std::string& states = R"([{"zAngle": 0, "inActiveLines": ["Siding"]}, {"zAngle": 90}])") {
        Open(fmt::format(
                 R"({{"name": "Garage", "components": {{"CartGarageMinigame": {{"IReceiveSignalHandler": "Stalls",
                 "mainActionObject": "Cart", "resetLever": "Lever", "MultiLinearGraph": "Rails",
                 "wheels": [{{"wheelTransform": "Gear", "allStates": {}}}],
                 "triggerColliders": ["Box"], "endPosition": "Goal"}}}}}},
               {{"template": "Parts/Cart", "rotation": [-90, 0, 0], "with": {{"id": "Cart", "rails": "Rails"}},
                 "children": [{{"name": "Rails", "components": {{"MultilinearGraph": {{"allGraphLines": ["Main", "Siding"]}}}},
                   "children": [
                     {{"template": "Parts/Rail", "name": "Main", "with": {{"b": [0.3, 0, 0], "atB": ["Siding"]}}}},
                     {{"template": "Parts/Rail", "name": "Siding",
                       "with": {{"a": [0.3, 0, 0], "b": [0.3, 0, 0.1], "atA": ["Main"]}}}}]}}]}},
               {{"name": "Box", "position": [0.15, 0, 0],
                 "components": {{"BoxCollider": {{"size": [0.1, 0.05, 0.05], "enabled": false}},
                                 "CartGarageTrigger": {{"start": "BoxStart", "end": "BoxEnd", "minigame": "Garage",
                                                       "connectedWheels": [{{"wheel": "Gear", "turnAngle": 90}}]}}}},
                 "children": [{{"name": "BoxStart", "position": [-0.05, 0, 0]}}, {{"name": "BoxEnd", "position": [0.05, 0, 0]}}]}},
               {{"template": "Parts/Wheel", "position": [-0.3, 0, 0], "rotation": [-90, 0, 0],
                 "with": {{"id": "Lever", "from": 0, "to": 90}}}},
               {{"name": "Gear", "position": [0, 0.3, 0]}}, {{"name": "Goal", "position": [0.3, 0.1, 0]}})",
                 states),
             Marking({"MGFinished"}));
        Puzzle().enterMiniGame();
    }

    CartGarageMinigame& Puzzle() const { return *Find<CartGarageMinigame>("Garage"); }
    MultilinearLine& Line(const char* name) const { return *Find<MultilinearLine>(name); }
    float GearAngle() const { return Find("Gear")->GetTransform().LocalEulerAngles().z; }
    void SetGear(float degrees) { Find("Gear")->GetTransform().SetLocalEulerAngles({0, 0, degrees}); }
};

TEST_F(Garage, TheCartTurnsTheWheelsOfTheStretchItPassesAndOpensTheRailsTheyChoose) {
    OpenGarage();
    EXPECT_TRUE(Line("Siding").lineIgnored);
    // The box's stretch runs from x = 0.1 to 0.2, so a cart at 0.15 is halfway and the gear has
    // made half of its 90 degrees.
    finger.Slide("Cart", {0.15f, 0, 0});
    EXPECT_NEAR(GearAngle(), 45, 3) << "halfway through the box";
    EXPECT_TRUE(Line("Siding").lineIgnored) << "until it has left the box";
    finger.Press("Cart");
    // The finger heads for a place slightly beside the goal and stays down, so the cart is held at
    // the end of the siding while the signals are counted.
    finger.MoveTo(Place("Goal", {0.02f, 0, 0}), 1);
    RunSeconds(0.3f);
    EXPECT_NEAR(GearAngle(), 90, 0.01f);
    EXPECT_FALSE(Line("Siding").lineIgnored);
    const std::string trail = TakeTrail();
    // The trail must be longer than two marks, which shows that the signal is repeated while the
    // cart stays at the goal.
    EXPECT_GT(trail.size(), std::string("MGFinished MGFinished").size()) << "every frame at the goal: " << trail;

    // Leaving has to end the signals even though the finger still holds the cart in place; it lets
    // go after the check.
    Puzzle().exitMiniGame();
    RunFrames(3);
    EXPECT_EQ(TakeTrail(), "");
    finger.Release();
}

TEST_F(Garage, APassageBackTurnsTheWheelsBack) {
    OpenGarage();
    finger.Slide("Cart", {0.3f, 0, 0});
    ASSERT_NEAR(GearAngle(), 90, 0.01f);
    // The cart enters the box from its far end, so the same stretch is run backwards, the gear
    // returns to 0 and the siding closes again.
    finger.Slide("Cart", {-0.3f, 0, 0});
    EXPECT_NEAR(GearAngle(), 0, 0.01f);
    EXPECT_TRUE(Line("Siding").lineIgnored);
}

TEST_F(Garage, ASecondExitRefreshesOnlyTheRails) {
    OpenGarage();
    auto& box = *Find<CartGarageTrigger>("Box");
    Puzzle().OnCartGarageTriggerEnter(box);
    Puzzle().OnCartGarageTriggerExit(box);
    // Turns the gear without the puzzle's doing. The second exit must read this angle and open the
    // siding, but must not turn the gear once more.
    SetGear(90);
    Puzzle().OnCartGarageTriggerExit(box);
    EXPECT_FALSE(Line("Siding").lineIgnored);
    EXPECT_EQ(GearAngle(), 90) << "no wheel is turned from a stretch that was already left";
}

TEST_F(Garage, AWheelChoosesItsStateByItsAngleInWholeDegrees) {
    struct Case {
        float angle;
        bool sidingClosed;
        bool mainClosed;
    };
    // Two states share the angle 0, and the expected result shows that the first of them counts:
    // the siding closes and the main rail stays open.
    const char* states = R"([{"zAngle": 0, "inActiveLines": ["Siding"]}, {"zAngle": 0, "inActiveLines": ["Main"]},
                             {"zAngle": 45, "inActiveLines": ["Main"]}])";
    // 359.6 rounds to 360, which is the same as 0, and 45.4 rounds to 45. 44.4 becomes 44, which
    // matches no state, so neither rail is closed.
    for (const Case& c :
         {Case{359.6f, true, false}, {0.4f, true, false}, {45.4f, false, true}, {44.4f, false, false}}) {
        OpenGarage(states);
        SetGear(c.angle);
        // Entering with the gear at 0 has closed the siding, so the cases that expect it open also
        // show that the refresh lifts earlier closings.
        Puzzle().AfterResetMinigame();
        EXPECT_EQ(Line("Siding").lineIgnored, c.sidingClosed) << c.angle;
        EXPECT_EQ(Line("Main").lineIgnored, c.mainClosed) << c.angle;
    }
}

}  // namespace
