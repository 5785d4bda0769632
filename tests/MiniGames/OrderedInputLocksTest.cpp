/*
 * Tests three puzzles that want inputs in a fixed order: symbols that sink when pressed, shapes
 * whose presses are judged on a call from a graph, and pieces dragged up their tracks into
 * notches. The fixtures generate the repeated objects in loops and join them into one JSON scene.
 * The tests then tap or drag with a simulated mouse and read events, sounds and positions.
 * TakeTrail and TakeSounds hand over what has gathered since their last call, so the order of the
 * checks matters.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearCustomCurveMovementActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// Three symbols in a row to press in the order 1, 2, 3, each 2 cm deep, with a latch to either side.
class RoundTable : public PuzzleTest {
protected:
    void OpenTable() {
        std::vector<std::string> objects, symbols;
        for (int i = 1; i <= 3; ++i) {
            const float x = 0.2f * static_cast<float>(i - 2);
            objects.push_back(Box(
                fmt::format("Sym{}", i), {x, 0, 0},
                R"("SendSignalOnClickDownToReceiveSignal": {"IReceiveSignalHandler": "Puzzle", "eventName": "Press"})"));
            // Each moving part gets a marker for both ends of its way: the symbol sinks 2 cm along
            // z, and its latches drop from 0.1 to 0.08 along y. Literal braces are doubled because
            // fmt reads single ones as arguments.
            objects.push_back(fmt::format(
                R"({{"name": "Sym{0}Up", "position": [{1}, 0, 0]}}, {{"name": "Sym{0}Down", "position": [{1}, 0, 0.02]}},
                   {{"name": "Sym{0}L", "position": [{2}, 0.1, 0]}}, {{"name": "Sym{0}LOpen", "position": [{2}, 0.1, 0]}},
                   {{"name": "Sym{0}LShut", "position": [{2}, 0.08, 0]}},
                   {{"name": "Sym{0}R", "position": [{3}, 0.1, 0]}}, {{"name": "Sym{0}ROpen", "position": [{3}, 0.1, 0]}},
                   {{"name": "Sym{0}RShut", "position": [{3}, 0.08, 0]}})",
                i, x, x - 0.05f, x + 0.05f));
            // The finish sequence is the symbol's own number, so pressing from left to right
            // solves the puzzle.
            symbols.push_back(fmt::format(
                R"({{"mainSymbol": "Sym{0}", "startPositionSymbol": "Sym{0}Up", "endPositionSymbol": "Sym{0}Down",
                    "lockLeft": "Sym{0}L", "startLockLeft": "Sym{0}LOpen", "endLockLeft": "Sym{0}LShut",
                    "lockRight": "Sym{0}R", "startLockRight": "Sym{0}ROpen", "endLockRight": "Sym{0}RShut",
                    "finishSequence": {0}}})",
                i));
        }
        OpenWithPuzzle(
            fmt::format(R"({}, {{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                                  "RoundTableSymbolsMiniGame": {{"IReceiveSignalHandler": "Stalls", "symbols": [{}]}}}}}})",
                        fmt::join(objects, ", "), fmt::join(symbols, ", ")),
            {"MGFinished"}, {"RoundTableSymbolsMiniGame.setFinishMiniGameForLoad"});
    }

    // Waits for the whole answer, including the rise after a wrong press. A failed ASSERT leaves
    // this helper but not the test that called it.
    void Press(int symbol) {
        mouse.Tap(fmt::format("Sym{}", symbol));
        ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    }

    float Depth(int symbol) const { return Find<Transform>(fmt::format("Sym{}", symbol))->Position().z; }
    bool Pressable(int symbol) const { return Find<Collider>(fmt::format("Sym{}", symbol))->Enabled(); }
};

TEST_F(RoundTable, AcceptsSymbolsInTheirOrderAndKeepsTheAcceptedDown) {
    OpenTable();
    // Tapped directly and not through Press, so that the lock and the sound can be checked before
    // the symbol has settled.
    mouse.Tap("Sym1");
    EXPECT_FALSE(IsFree());
    EXPECT_EQ(TakeSounds(), "zodiac_press_S");
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_NEAR(Depth(1), 0.02f, 1e-6f);
    EXPECT_EQ(Find<Transform>("Sym1L")->Position(), Find<Transform>("Sym1LShut")->Position());
    EXPECT_FALSE(Pressable(1));
    Press(2);
    EXPECT_EQ(TakeTrail(), "");
    Press(3);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_EQ(TakeSounds(), "zodiac_press_S zodiac_press_S");
}

TEST_F(RoundTable, AWrongSymbolGoesFullyDownBeforeEverySymbolRisesAgain) {
    OpenTable();
    Press(1);
    mouse.Tap("Sym3");
    // TakeSounds empties the record at each poll, so the text is gathered here; the press and the
    // wrong sound may come in different frames.
    std::string heard;
    ASSERT_TRUE(RunUntil([&] {
        heard += TakeSounds();
        return heard.find("zodiac_wrong_S") != std::string::npos;
    }));
    // The wait ended at the wrong sound, so these checks catch the symbol near its 2 cm depth and
    // the latch within 5 mm of its shut height, before anything has risen far.
    EXPECT_GT(Depth(3), 0.015f) << "pressed before it rises";
    EXPECT_LT(Find<Transform>("Sym3L")->Position().y, 0.085f) << "and so are its latches";
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    for (int symbol : {1, 2, 3}) {
        EXPECT_NEAR(Depth(symbol), 0, 1e-6f) << symbol;
        EXPECT_TRUE(Pressable(symbol)) << symbol;
    }
    EXPECT_EQ(Find<Transform>("Sym1L")->Position(), Find<Transform>("Sym1LOpen")->Position());
    for (int symbol : {1, 2, 3}) Press(symbol);
    EXPECT_EQ(TakeTrail(), "MGFinished") << "the count starts again";
}

TEST_F(RoundTable, ShowsItselfSolvedAfterALoadAndIgnoresPressesFromStrangers) {
    OpenTable();
    // Sym1Up is a marker and no symbol's main object, so its signal must be dropped without taking
    // the lock.
    PuzzleAs<IReceiveSignalHandler>().OnReceiveSignal(*Find<Transform>("Sym1Up"), "Press", false);
    EXPECT_TRUE(IsFree());
    // The call puts symbols and latches in their solved places but leaves the colliders on,
    // whereas an accepted press turns its symbol's collider off.
    Call("RoundTableSymbolsMiniGame.setFinishMiniGameForLoad");
    for (int symbol : {1, 2, 3}) {
        EXPECT_NEAR(Depth(symbol), 0.02f, 1e-6f);
        EXPECT_TRUE(Pressable(symbol)) << "colliders are the graph's to restore";
    }
    EXPECT_EQ(Find<Transform>("Sym2R")->Position(), Find<Transform>("Sym2RShut")->Position());
}

/// Four shapes, and a graph that plays their presses.
class TowerTop : public PuzzleTest {
protected:
    // When judgeOn names a shape, the graph judges from within that shape's own press, which makes
    // the order of steps inside the puzzle's handler visible. With an empty name the judgement is
    // left to Judge.
    void OpenTop(const std::string& judgeOn = "") {
        std::vector<std::string> objects, shapes;
        std::vector<std::string> heard = {"MGFinished", "ResetMiniGame", "Stray"};
        // Shape 03 is not part of the solution 01 04 05 02 and serves as a wrong fourth press.
        for (int i = 1; i <= 5; ++i) {
            const std::string name = fmt::format("Shape0{}", i);
            objects.push_back(
                Box(name, {0.12f * static_cast<float>(i - 3), 0, 0},
                    fmt::format(R"("SendSignalOnClickDownToReceiveSignal": {{"IReceiveSignalHandler": "Puzzle",
                                                 "eventName": "{}"}})",
                                name),
                    0.05f, false));
            shapes.push_back(fmt::format(R"({{"shapeName": "{0}", "colliderShape": "{0}"}})", name));
            // The judging shape is left out here because it gets its own entry in calls; the trail
            // shows it all the same.
            if (name != judgeOn) heard.push_back(name);
        }
        std::vector<std::string> calls = {"BadiaTowerTopMiniGame.checkEndMiniGame"};
        if (!judgeOn.empty()) calls.push_back(judgeOn + "=BadiaTowerTopMiniGame.checkEndMiniGame");
        OpenWithPuzzle(
            fmt::format(R"({}, {}, {{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                                  "BadiaTowerTopMiniGame": {{"IReceiveSignalHandler": "Stalls", "blockingCollider": "Block",
                                    "shapesDescription": [{}]}}}}}})",
                        fmt::join(objects, ", "), Box("Block", {0, 0, 0.5f}, "", 1, false), fmt::join(shapes, ", ")),
            heard, calls);
    }

    void Press(const std::string& shapes) {
        for (const std::string& shape : Split(shapes, ' ')) {
            mouse.Tap("Shape" + shape);
            RunFrames();
        }
    }

    // Cuts at each separator and moves start past it. For "01 04", of size 5, the parts end at 2
    // and 5; start becomes 3 and then 6, which ends the loop. When no separator is left, min turns
    // npos into the text's size. An empty text gives one empty part, and a trailing separator an
    // empty last one.
    static std::vector<std::string> Split(const std::string& text, char by) {
        std::vector<std::string> parts;
        for (size_t start = 0, end; start <= text.size(); start = end + 1) {
            end = std::min(text.find(by, start), text.size());
            parts.push_back(text.substr(start, end - start));
        }
        return parts;
    }

    void Judge() { Call("BadiaTowerTopMiniGame.checkEndMiniGame"); }
};

TEST_F(TowerTop, OpensWhenTheGraphJudgesFourPressesInTheOrderOneFourFiveTwo) {
    struct Case {
        const char* presses;
        const char* judged;
    };
    // Three presses get no verdict at all. Five are wrong even though the last four are in order,
    // so the judgement does not look at the latest four alone. The right shapes in another order
    // fail as well.
    for (const Case& c : {Case{"01 04 05", ""},
                          {"01 04 05 02", "MGFinished"},
                          {"01 04 05 03", "ResetMiniGame"},
                          {"01 01 04 05 02", "ResetMiniGame"},
                          {"02 04 05 01", "ResetMiniGame"}}) {
        OpenTop();
        EXPECT_TRUE(Find<Collider>("Block")->Enabled());
        Press(c.presses);
        // Drops the forwarded presses, so that the trail below holds the verdict alone.
        TakeTrail();
        Judge();
        EXPECT_EQ(TakeTrail(), c.judged) << c.presses;
    }
}

TEST_F(TowerTop, ForwardsEachPressBeforeItRecordsItAndForgetsEverythingAfterAWrongJudgement) {
    OpenTop();
    Press("01 04");
    EXPECT_EQ(TakeTrail(), "Shape01 Shape04") << "the graph plays the presses";
    // Stray is no shape's name, yet it is forwarded and takes a place: with 01, 04 and 05 it makes
    // four entries that do not match the order, so the judgement resets.
    PuzzleAs<IReceiveSignalHandler>().OnReceiveSignal(Puzzle(), "Stray", false);
    Press("05");
    Judge();
    EXPECT_EQ(TakeTrail(), "Stray Shape05 ResetMiniGame") << "a press of no shape counts";
    Press("01 04 05 02");
    TakeTrail();
    Judge();
    EXPECT_EQ(TakeTrail(), "MGFinished") << "the counts were cleared";

    // Three presses alone get no verdict, as the cases of the other test show. A reset here means
    // that the fourth already counts when the graph judges, while its shape is still missing from
    // the record.
    OpenTop("Shape02");
    Press("01 04 05 02");
    EXPECT_EQ(TakeTrail(), "Shape01 Shape04 Shape05 Shape02 ResetMiniGame")
        << "judged at the fourth press, the fourth is not recorded yet";
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Find<Collider>("Shape01")->Enabled());
    EXPECT_FALSE(Find<Collider>("Block")->Enabled());
}

}  // namespace

namespace {

/// Seven pieces, each on its own upright track with its notch 15 cm up; the first's track has a stray latch notch
/// at 7 cm, the second's a notch of no latch there. The seventh snaps slowly.
class FrontWell : public PuzzleTest {
protected:
    using Piece = SnapLinearCustomCurveMovementActionObject;

    void OpenWell() {
        std::vector<std::string> objects, circles, snaps;
        for (int i = 0; i < 7; ++i) {
            const float x = 0.1f * static_cast<float>(i - 3);
            // Both notches have the same place and reach. Stray gets an entry in the snap list
            // below and Free gets none, and that is what the tests compare.
            const char* extra =
                i == 0
                    ? R"(, {"template": "Parts/CurveNotch", "name": "Stray", "position": [0, 0, 0.07], "with": {"reach": 0.03}})"
                : i == 1
                    ? R"(, {"template": "Parts/CurveNotch", "name": "Free", "position": [0, 0, 0.07], "with": {"reach": 0.03}})"
                    : "";
            const std::string slow =
                i == 6
                    ? R"(, "overrides": {"Piece6": {"components": {"SnapLinearCustomCurveMovementActionObject": {"snapSpeed": 0.08}}}})"
                    : "";
            // The rotation of -90 about x stands the track's z axis upright, so a notch at z =
            // 0.15 lies at world height -0.1 + 0.15 = 0.05 and one at 0.07 lies at -0.03. Back
            // marks the piece's starting point with a collider that is disabled at first.
            objects.push_back(fmt::format(
                R"({{"template": "Parts/CurveSlider", "position": [{0}, -0.1, 0], "rotation": [-90, 0, 0],
                    "with": {{"id": "Piece{1}", "receiver": "Puzzle", "curves": "Track{1}"}}{3},
                    "children": [{{"name": "Track{1}", "components": {{"Spline": {{}}}}, "children": [
                      {{"name": "Foot", "components": {{"SplinePoint": {{}}}}}},
                      {{"name": "Head", "position": [0, 0, 0.2], "components": {{"SplinePoint": {{}}}}}},
                      {{"template": "Parts/CurveNotch", "name": "Home{1}", "position": [0, 0, 0.15], "with": {{"reach": 0.03}}}}{2}]}}]}},
                   {{"name": "Latch{1}", "position": [{0}, 0.2, 0]}},
                   {{"name": "Back{1}", "position": [{0}, -0.1, 0], "components": {{"BoxCollider": {{"size": [0.01, 0.01, 0.01], "isTrigger": true, "enabled": false}}}}}})",
                x, i, extra, slow));
            circles.push_back(
                fmt::format(R"({{"circle": "Piece{0}", "finishSnap": "Home{0}", "order": {1}}})", i, i + 1));
            snaps.push_back(
                fmt::format(R"({{"finishSnap": "Home{0}", "lockObject": "Latch{0}", "fallBack": "Back{0}"}})", i));
        }
        // Stray has a latch and a way back but belongs to no circle, so a piece put there is
        // placed and then judged wrong.
        snaps.push_back(R"({"finishSnap": "Stray", "lockObject": "LatchStray", "fallBack": "BackStray"})");
        OpenWithPuzzle(fmt::format(R"({}, {{"name": "LatchStray"}},
                                  {{"name": "BackStray", "position": [-0.3, -0.1, 0], "components": {{"BoxCollider": {{"size": [0.01, 0.01, 0.01], "isTrigger": true, "enabled": false}}}}}},
                                  {{"name": "Puzzle", "components": {{"FrontWellMiniGame": {{"IReceiveSignalHandler": "Stalls",
                                    "circles": [{}], "snapsInfo": [{}]}}}}}})",
                                   fmt::join(objects, ", "), fmt::join(circles, ", "), fmt::join(snaps, ", ")));
    }

    Piece& PieceAt(int i) const { return *Find<Piece>(fmt::format("Piece{}", i)); }

    /// Drags the piece to just short of a notch, lets go, and waits for the placement's cycle to end.
    void Put(int piece, const std::string& notch, float shortBy = 0.004f) {
        // The target lies below the notch but within its 3 cm reach, so the snap covers the rest.
        // The offset is along y because the tracks are upright.
        const Vec3 target = Find<Transform>(notch)->Position() - Vec3{0, shortBy, 0};
        mouse.Drag(Place::PixelOf(PieceAt(piece).GetTransform().Position()), Place::PixelOf(target));
        ASSERT_TRUE(RunUntil([&] { return IsFree() && !PieceAt(piece).InSnap(); }));
        RunSeconds(0.3f);  // For the pieces sent back.
    }

    float Height(int piece) const { return PieceAt(piece).GetTransform().Position().y; }
    // The latches start without rotation, so the angle to the identity is the full turn in
    // degrees: 25 for a placed piece and about 0 for one sent back.
    float LatchTurn(const std::string& latch) const {
        return Angle(Find<Transform>(latch)->LocalRotation(), Quat::Identity);
    }
    bool Grabbable(int piece) const { return PieceAt(piece).RigidBodyColliders().front()->Enabled(); }
};

TEST_F(FrontWell, TakesItsSevenPiecesInTheirOrderAndGivesBackTheCyclesLockOnceAtTheLast) {
    OpenWell();
    for (int i = 0; i < 6; ++i) {
        Put(i, fmt::format("Home{}", i));
        EXPECT_NEAR(LatchTurn(fmt::format("Latch{}", i)), 25, 0.01f) << i;
        EXPECT_FALSE(Grabbable(i)) << "a placed piece stays put";
        EXPECT_TRUE(Find<Collider>(fmt::format("Back{}", i))->Enabled()) << "and blocks its notch";
    }
    EXPECT_EQ(TakeSounds(),
              "symbol_correct_S symbol_correct_S symbol_correct_S symbol_correct_S symbol_correct_S "
              "symbol_correct_S");
    EXPECT_EQ(TakeTrail(), "");

    // The last piece snaps for longer than the judgement leaves it, and someone else holds the controls meanwhile.
    const Vec3 target = Find<Transform>("Home6")->Position() - Vec3{0, 0.02f, 0};
    mouse.Drag(Place::PixelOf(PieceAt(6).GetTransform().Position()), Place::PixelOf(target));
    // This second lock tells wrong releases apart. If the puzzle gave back its own lock twice, the
    // extra release would use up this one and free the controls too early; if it gave back none,
    // they would stay locked after the unlock below.
    LogicControllerManager::Instance()->LockEverything();
    float snapping = 0;
    // The frame times are summed to prove that the snap lasted longer than 0.3 seconds, since a
    // quick one would not reach the case under test.
    ASSERT_TRUE(RunUntil([&] {
        snapping += frameTime;
        return !PieceAt(6).InSnap();
    }));
    EXPECT_GT(snapping, 0.3f);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "MGFinished") << "the slow placement is judged right";
    EXPECT_EQ(TakeSounds(), "symbol_correct_S");
    EXPECT_FALSE(IsFree()) << "the other lock is still held";
    LogicControllerManager::Instance()->UnlockEverything();
    EXPECT_TRUE(IsFree());
}

TEST_F(FrontWell, APieceOutOfTurnOrInAStrayNotchSendsBackEveryPiecePlacedSoFar) {
    // Piece 2 has order 3 while 2 is due after piece 0. In the second case piece 0 is the one that
    // goes to the stray notch, so it cannot be placed beforehand.
    for (const auto& [piece, notch] : {std::pair{2, "Home2"}, {0, "Stray"}}) {
        OpenWell();
        if (piece != 0) Put(0, "Home0");
        TakeSounds();
        Put(piece, notch);
        // The correct sound belongs to the placement and comes before the verdict, so a wrong
        // piece is heard with both.
        EXPECT_EQ(TakeSounds(), "symbol_correct_S symbol_wrong_S") << notch;
        for (int i : {0, piece}) {
            EXPECT_NEAR(Height(i), -0.1f, 1e-4f) << notch << ": piece " << i << " is back";
            EXPECT_TRUE(Grabbable(i));
        }
        EXPECT_LT(LatchTurn("Latch0"), 0.01f);
        EXPECT_LT(LatchTurn(piece == 0 ? "LatchStray" : "Latch2"), 0.01f);
        EXPECT_FALSE(Find<Collider>("Back0")->Enabled());
        // Piece 0 going home again shows that its notch is no longer blocked and that the order
        // was reset; piece 1 then shows that the count went on to 2.
        Put(0, "Home0");
        Put(1, "Home1");
        EXPECT_EQ(TakeSounds(), "symbol_correct_S symbol_correct_S") << "the order starts again at 1";
        EXPECT_NEAR(Height(1), 0.05f, 1e-3f);
    }
}

TEST_F(FrontWell, ANotchWithoutALatchStartsNoPlacement) {
    OpenWell();
    // Without an entry in the snap list the piece still snaps, at -0.1 + 0.07 = -0.03, and stays
    // there unjudged. Piece 0 being accepted next shows that no step of the order was used up.
    Put(1, "Free");
    EXPECT_EQ(TakeSounds(), "");
    EXPECT_NEAR(Height(1), -0.03f, 1e-3f);
    Put(0, "Home0");
    EXPECT_EQ(TakeSounds(), "symbol_correct_S");
}

}  // namespace
