/*
 * Plays a shell game in scenes built from JSON text and checks where the shells and pellets end
 * up, which sounds and signals come out and which colliders stay on. OpenGame builds the scene,
 * Play enters the puzzle, presses the button and waits out the shuffle, and OpenShells then makes
 * the shells tappable for a guess. That order matters, because a guess made before a try has begun
 * does nothing. Objects are found again by name, so the names built from Sides tie the shells,
 * places and pipes of the scene to the checks.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "Engine/Core/World.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "Support/PuzzleTest.h"

using namespace Engine;

namespace {

/// Three shells on a table under three pipes, a button and two pellets: the first shuffled `swaps` times, the second
/// never. Short waypoints lie at 0.1 m and a little more over the places, long ones at 0.3 m and more, each place's
/// at its own height.
class ShellGame : public PuzzleTest {
protected:
    // The order is also the order along x, and index 1 must stay the middle: the swap test picks
    // its waypoints by comparing indices with 1.
    static constexpr const char* Sides[] = {"Left", "Middle", "Right"};

    // Only the first pellet gets `swaps`; the second has no shuffle count in its entry. Each call
    // opens a whole new scene, so a test may call it in a loop.
    void OpenGame(int swaps) {
        std::vector<std::string> objects, shells, places, pipes;
        for (int i = 0; i < 3; ++i) {
            // Gives x = -0.25, 0 and 0.25 for the three sides.
            const float x = 0.25f * static_cast<float>(i - 1);
            const std::string side = Sides[i];
            objects.push_back(fmt::format(
                R"({{"name": "Shell{0}", "position": [{1}, 0, 0], "children": [{{"name": "Cover{0}"}},
                    {2}]}})",
                side, x,
                Box("Cap" + side, {},
                    R"("SendSignalOnClickDownToReceiveSignal": {"IReceiveSignalHandler": "Puzzle", "eventName": "Tap"})",
                    0.1f, false)));
            // The heights make all twelve waypoints distinct: Left has 0.1, 0.105, 0.3 and 0.305,
            // Middle 0.11, 0.115, 0.31 and 0.315, Right 0.12, 0.125, 0.32 and 0.325. The greatest
            // height a shell reaches therefore tells which waypoint it went over. Two waypoints of
            // equal height would make the swap test unable to tell them apart.
            objects.push_back(fmt::format(
                R"({{"name": "Place{0}", "position": [{1}, 0, 0], "children": [
                    {{"name": "Short{0}1", "position": [0, {2}, 0]}}, {{"name": "Short{0}2", "position": [0, {3}, 0]}},
                    {{"name": "Long{0}1", "position": [0, {4}, 0]}}, {{"name": "Long{0}2", "position": [0, {5}, 0]}}]}},
                   {{"name": "Pipe{0}Top", "position": [{1}, 0.5, 0]}}, {{"name": "Pipe{0}Bottom", "position": [{1}, 0.05, 0]}})",
                side, x, 0.1 + 0.01 * i, 0.105 + 0.01 * i, 0.3 + 0.01 * i, 0.305 + 0.01 * i));
            shells.push_back(fmt::format(
                R"({{"shellCollider": "Cap{0}", "shellCover": "Cover{0}", "position": "{0}", "mainMovingPoint": "Shell{0}"}})",
                side));
            places.push_back(fmt::format(
                R"({{"position": "{0}", "mainPoint": "Place{0}", "pointsShortDistance": ["Short{0}1", "Short{0}2"],
                    "pointsLongDistance": ["Long{0}1", "Long{0}2"]}})",
                side));
            pipes.push_back(fmt::format(
                R"({{"startBallPosition": "Pipe{0}Top", "endBallPosition": "Pipe{0}Bottom", "position": "{0}"}})",
                side));
        }
        // The arguments fill the bare braces strictly in order: button, swaps, shells, places,
        // pipes, objects. After the scene come the signals that the tests read back with
        // TakeTrail, then the methods they invoke with Call.
        OpenWithPuzzle(
            fmt::format(
                R"({{"name": "Table", "children": [{{"name": "Pellet"}}, {{"name": "Pellet2"}}]}},
                   {{"name": "Tray", "position": [0, -0.4, 0]}}, {{"name": "Ride"}},
                   {{"name": "ButtonUp", "position": [0, -0.25, 0]}}, {{"name": "ButtonDown", "position": [0, -0.26, 0]}},
                   {},
                   {{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                     "ShellBallsMiniGame": {{"IReceiveSignalHandler": "Stalls", "ShellGameInsideShuffleStage": "Stalls",
                       "mainButton": "Button", "startPositionMainButton": "ButtonUp", "endPositionMainButton": "ButtonDown",
                       "pelletInformations": [{{"pellet": "Pellet", "valueNode": "Won1", "numberOfShuffle": {},
                                                "soundShuffle": "shuffle_S"}},
                                              {{"pellet": "Pellet2", "valueNode": "Won2"}}],
                       "rootParent": "Table", "pelletFinishPosition": "Tray", "finalRide": "Ride",
                       "shellInformation": [{}], "shufflePositionInfo": [{}], "pipeInformations": [{}],
                       "shuffleIsDone": "Done", "youCanTakePellet": "Take", "achievementEagleEye": "Eagle Eye"}}}}}},
                   {})",
                Box("Button", {0, -0.25f, 0},
                    R"("SendSignalOnClickDownToReceiveSignal": {"IReceiveSignalHandler": "Puzzle", "eventName": "Press"})"),
                swaps, fmt::join(shells, ", "), fmt::join(places, ", "), fmt::join(pipes, ", "),
                fmt::join(objects, ", ")),
            {"MGFinished", "ShuffleDone", "PossibleTakePellet", "ResetDone"},
            {"ShellBallsMiniGame.checkAchievementDone", "ShellBallsMiniGame.resetMiniGame"});
    }

    /// Presses the button, as the graph lets the player do, and waits for the shuffle to end.
    void Play() {
        Puzzle().enterMiniGame();
        mouse.Tap("Button");
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in the same test may just follow from this one.
        ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
        // Taking the trail and the sounds here leaves both empty, so what a test reads after Play
        // comes from the guess alone.
        EXPECT_EQ(TakeTrail(), "ShuffleDone");
        TakeSounds();
    }

    /// The shell that holds the pellet, by its side.
    std::string PelletShell() const { return Find<Transform>("Pellet")->Parent()->Owner().Name(); }

    // The caps are tapped only while their colliders are on, and a guess switches them off, so
    // this is called again before a second guess.
    void OpenShells() {
        for (const char* side : Sides) Find<Collider>(std::string("Cap") + side)->SetEnabled(true);
    }

    // In degrees from the cover's unturned pose: near 0 is open, near 180 is closed.
    float CoverTurn(const char* side) const {
        return Angle(Find<Transform>(std::string("Cover") + side)->LocalRotation(), Quat::Identity);
    }

    Transform& Shell(const char* side) const { return *Find<Transform>(std::string("Shell") + side); }
};

// With no swaps the try still ends in ShuffleDone, but "Done" stays false and the button stays
// usable. One swap is enough to reverse both, as the next test shows.
TEST_F(ShellGame, ATryWithoutSwapsDropsThePelletUnderItsPipeAndClosesTheCovers) {
    OpenGame(0);
    mouse.Tap("Button");
    EXPECT_FALSE(IsFree());
    EXPECT_EQ(TakeSounds(), "button_ball_pop_S");
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_EQ(TakeTrail(), "ShuffleDone");
    const std::string shell = PelletShell();
    EXPECT_EQ(Find<Transform>("Pellet")->Position().x, Find<Transform>(shell)->Position().x);
    // 0.05 is the height of the pipe's bottom point, so the pellet has fallen all the way.
    EXPECT_NEAR(Find<Transform>("Pellet")->Position().y, 0.05f, 1e-5f);
    for (const char* side : Sides) EXPECT_NEAR(CoverTurn(side), 180, 0.01f);
    EXPECT_FALSE(Value("Done").GetValueAsBool());
    EXPECT_TRUE(Find<Collider>("Button")->Enabled()) << "another try can begin";
    EXPECT_EQ(Find<Transform>("Button")->Position(), Find<Transform>("ButtonUp")->Position());
}

TEST_F(ShellGame, SwapsGoOverTheShortWaypointsOfTheOtherPlaceWhenOneShellIsInTheMiddleAndElseOverTheFirstsLongOnes) {
    std::set<std::string> kinds;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        OpenGame(1);
        // Seeded once the scene is open and just before the tap, so that the game's draws and
        // those of `draws` start from the same point.
        WorldRandom().Seed(seed);
        Random draws(seed);
        // The result is not needed, but the draw must be made: without it each later draw would be
        // one step behind the game's.
        draws.Range(0, 3);  // The pipe.
        const int a = draws.Range(0, 3);
        // The redraws matter as much as the result. If a is 1 and the next draws are 1, 1 and 2,
        // three draws are used up before r is taken, and the game must have used as many.
        int b = a;
        while (b == a) b = draws.Range(0, 3);
        // Chooses which of the two waypoints the first shell takes; the second shell takes the
        // other. r = 0 gives 1 and 2, r = 1 gives 2 and 1.
        const int r = draws.Range(0, 2);
        const std::string first = Sides[a], second = Sides[b];
        // Left with Middle goes over ShortLeft and Middle with Right over ShortRight, whichever of
        // the two is drawn first. Right then Left goes over LongRight, so with r = 0 the peaks are
        // 0.32 for Right and 0.325 for Left.
        const std::string via = a == 1 ? "Short" + second : b == 1 ? "Short" + first : "Long" + first;
        // Four letters leave just "Shor" or "Long", so the set can reach a size of two at most.
        kinds.insert(via.substr(0, 4));

        // A missing entry starts at 0, which is also the height at which the shells rest.
        std::map<std::string, float> highest;
        mouse.Tap("Button");
        ASSERT_TRUE(RunUntil([&] {
            // The condition doubles as the sampler: the peaks are updated at each check, before it
            // is asked whether the shuffle has ended.
            for (const char* side : Sides) highest[side] = std::max(highest[side], Shell(side).Position().y);
            return IsFree();
        }));
        EXPECT_NEAR(highest[first], Find<Transform>(via + std::to_string(r + 1))->Position().y, 1e-5f) << seed;
        EXPECT_NEAR(highest[second], Find<Transform>(via + std::to_string(2 - r))->Position().y, 1e-5f) << seed;
        EXPECT_EQ(Shell(first.c_str()).Position(), Find<Transform>("Place" + second)->Position());
        EXPECT_EQ(Shell(second.c_str()).Position(), Find<Transform>("Place" + first)->Position());
        // A single swap plays the shuffle sound four times, so the sounds do not count swaps.
        EXPECT_EQ(TakeSounds(), "button_ball_pop_S shuffle_S shuffle_S shuffle_S shuffle_S");
        EXPECT_TRUE(Value("Done").GetValueAsBool());
        EXPECT_FALSE(Find<Collider>("Button")->Enabled());
    }
    EXPECT_EQ(kinds.size(), 2u) << "the seeds try both kinds of swap";
}

TEST_F(ShellGame, AWrongGuessBringsThePelletBackToTheFirstPipeAndWithholdsTheAchievement) {
    // Both tests that read Achievements.json load this scene before the puzzle.
    Load("Start");
    RunFrames(2);
    OpenGame(3);
    Play();
    const Vec3 where = Find<Transform>("Pellet")->Position();
    OpenShells();
    const std::string right = PelletShell();
    // Never the right shell: ShellLeft gives Right, while ShellMiddle and ShellRight both give
    // Left.
    const std::string wrong = right == "ShellLeft" ? "Right" : "Left";
    mouse.Tap("Cap" + wrong);
    EXPECT_FALSE(IsFree());
    EXPECT_FALSE(Find<Collider>("Cap" + wrong)->Enabled()) << "every shell is switched off at a tap";
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_EQ(TakeTrail(), "ResetDone");
    EXPECT_EQ(TakeSounds(), "pick_place_4_S shell_open_S turnover_S");
    EXPECT_EQ(Find<Transform>("Pellet")->Parent(), Find<Transform>("Table"));
    EXPECT_EQ(Find<Transform>("Pellet")->Position(), Find<Transform>("PipeLeftTop")->Position());
    EXPECT_NE(where, Find<Transform>("Pellet")->Position());
    for (const char* side : Sides) EXPECT_LT(CoverTurn(side), 0.01f) << side << " is open again";
    EXPECT_LT(Angle(Find<Transform>("Ride")->LocalRotation(), Quat::Identity), 0.01f);
    EXPECT_FALSE(Value("Done").GetValueAsBool());
    EXPECT_FALSE(Value("Take").GetValueAsBool());

    // The second try finds the pellet, yet the check that follows must leave the achievement
    // unearned, because the wrong guess still counts.
    Play();
    OpenShells();
    // Dropping the five letters of "Shell" leaves the side: "ShellLeft" gives "Left", hence
    // "CapLeft".
    mouse.Tap("Cap" + PelletShell().substr(5));
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_EQ(TakeTrail(), "PossibleTakePellet");
    EXPECT_TRUE(Value("Take").GetValueAsBool());
    Call("ShellBallsMiniGame.checkAchievementDone");
    EXPECT_EQ(FilesUnder(saveFolder.Path())["Achievements.json"], "") << "not on the second try";
}

TEST_F(ShellGame, TheRightShellOnTheFirstTryEarnsTheAchievementAndTheNextPelletIsPlayedOnceItIsWon) {
    Load("Start");
    RunFrames(2);
    OpenGame(1);
    Play();
    OpenShells();
    mouse.Tap("Cap" + PelletShell().substr(5));
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_EQ(TakeTrail(), "PossibleTakePellet");
    Call("ShellBallsMiniGame.checkAchievementDone");
    RunFrames(2);
    EXPECT_EQ(FilesUnder(saveFolder.Path())["Achievements.json"], R"({"Eagle Eye":"100"})");

    // The value node is what marks a pellet as won. It has to be set before the reset, which then
    // goes on to Pellet2.
    Value("Won1").SetValue(1);
    Call("ShellBallsMiniGame.resetMiniGame");
    RunSeconds(0.5f);
    Play();
    // Pellet2 starts under Table, so a parent whose name begins with "Shell" shows that it is the
    // one now played.
    EXPECT_EQ(Find<Transform>("Pellet2")->Parent()->Owner().Name().substr(0, 5), "Shell");
}

TEST_F(ShellGame, TapsFromNoShellOrBeforeAnyTryAndPressesOnceEveryPelletIsWonDoNothing) {
    OpenGame(0);
    OpenShells();
    mouse.Tap("CapLeft");
    RunSeconds(1);
    EXPECT_TRUE(Find<Collider>("CapLeft")->Enabled()) << "no try has begun";
    EXPECT_EQ(TakeSounds(), "");

    Play();
    OpenShells();
    auto& puzzle = PuzzleAs<KVT::Zelph::Core::InputControl::IReceiveSignalHandler>();
    // Calls the handler directly, since a tap could not come from the Tray, which is no shell of
    // this puzzle.
    puzzle.OnReceiveSignal(*Find<Transform>("Tray"), "Tap", false);
    EXPECT_TRUE(IsFree());
    EXPECT_TRUE(Find<Collider>("CapMiddle")->Enabled()) << "a stranger's signal switches no shell off";

    Value("Won1").SetValue(1);
    Value("Won2").SetValue(1);
    // The button is still on after a try without swaps, so the press does arrive; it is ignored
    // because no pellet is left to win.
    mouse.Tap("Button");
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_EQ(TakeSounds(), "");
    mouse.Tap("Cap" + PelletShell().substr(5));
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_EQ(TakeTrail(), "PossibleTakePellet") << "the last pellet stays in play";
}

}  // namespace
