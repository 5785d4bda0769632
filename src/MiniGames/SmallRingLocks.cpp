/*
 * Holds four puzzles made of turning rings, judged by the notches, total angles or ranges the
 * rings stand in. Ring events come in through the handler interfaces, update flags or are compared
 * with authored angles, and lead to custom signals or to a request for the end test. Two of the
 * puzzles ask for that test themselves as their rings move, while the other two leave it to a
 * method registered for callers outside. Progress that must outlast a single move, such as links
 * made or combinations opened, is kept in fields described to the engine.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Ring;

namespace {

/// Two rings, each with two angles that count. Says it is open as the last ring begins to snap into place, and that it
/// has stopped once the ring rests there.
class SphereMiniGame : public PuzzleWithPieces,
                       public IStartSnappingHandlerActionObject,
                       public IEndSnappingHandlerActionObject {
public:
    static constexpr char MINIGAME_FINISH_AND_STOP[] = "FINISH_STOP";

    static void Describe(Type<SphereMiniGame>& type) {
        type.Field("upCircle", &SphereMiniGame::upCircle).Field("downCircle", &SphereMiniGame::downCircle);
    }

private:
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*upCircle, enabled);
        PuzzleKit::Enable(*downCircle, enabled);
    }

    // The end is tested as the snap begins, so the finish doesn't wait for the ring to settle; the
    // handler below covers the moment of rest.
    void OnStartSnappingActionObject(bool, BaseActionObject&) override { CheckEndMiniGame(); }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        // The test is asked again because a snap that ends may be that of the first ring, with the
        // other still wrong. In that case nothing is sent.
        if (IsMiniGameFinished()) sendCustomSignal(MINIGAME_FINISH_AND_STOP);
    }

    // The angles in each list are one pose reached by turning either way: -120 + 360 = 240, and
    // -180 + 360 = 180. Dropping one of a pair would refuse a ring that looks right.
    bool IsMiniGameFinished() override {
        return correctStageUsage() && PuzzleKit::InNotchOfAny(*upCircle, {-120, 240}) &&
               PuzzleKit::InNotchOfAny(*downCircle, {-180, 180});
    }

    Ref<Ring> upCircle;
    Ref<Ring> downCircle;
};
ENGINE_TYPE(SphereMiniGame, BaseMiniGame);

/// A middle ring that links either outer ring to it in one of two orientations. Each of the two locks is used once,
/// by whichever link first needs it; a linked outer ring can no longer be turned, nor the middle once both are.
class CircleMiniGames : public BaseMiniGame,
                        public IEndSnappingHandlerActionObject,
                        public IStartMovingHandlerActionObject {
public:
    // The signals without a number belong to a link made in orientation A, those ending in 1 to
    // orientation B.
    static constexpr char SIGNAL_LEFT_CIRCLE_DONE[] = "LEFT_CIRCLE_DONE";
    static constexpr char SIGNAL_LEFT_CIRCLE_DONE1[] = "LEFT_CIRCLE_DONE_1";
    static constexpr char SIGNAL_RIGHT_CIRCLE_DONE[] = "RIGHT_CIRCLE_DONE";
    static constexpr char SIGNAL_RIGHT_CIRCLE_DONE1[] = "RIGHT_CIRCLE_DONE_1";

    struct Circle {
        static void Describe(Type<Circle>& type) {
            type.Field("bAO", &Circle::bAO).Field("onPosition", &Circle::onPosition);
        }

        Ref<Ring> bAO;
        bool onPosition = false;  ///< Has snapped and not moved since.
    };

    static void Describe(Type<CircleMiniGames>& type) {
        type.Field("leftCircle", &CircleMiniGames::leftCircle)
            .Field("middleCircle", &CircleMiniGames::middleCircle)
            .Field("rightCircle", &CircleMiniGames::rightCircle)
            .Field("lock01Done", &CircleMiniGames::lock01Done)
            .Field("lock02Done", &CircleMiniGames::lock02Done)
            .Field("sendedSignalLeft", &CircleMiniGames::sendedSignalLeft)
            .Field("sendedSignalRight", &CircleMiniGames::sendedSignalRight)
            .Method("CheckMiniGameFinish", &CircleMiniGames::CheckMiniGameFinish);
    }

    // Also called by link() to apply a new link at once. The colliders of linked rings are
    // switched off after the activation of all three, so that for those rings "off" is the last
    // word. The middle ring stays free until both sides are linked, as the second link may still
    // need it turned.
    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        for (const Circle* circle : {&leftCircle, &middleCircle, &rightCircle}) PuzzleKit::Activate(*circle->bAO);
        if (sendedSignalLeft) leftCircle.bAO->enabledAllRigidBodyColliders(false);
        if (sendedSignalRight) rightCircle.bAO->enabledAllRigidBodyColliders(false);
        if (sendedSignalLeft && sendedSignalRight) middleCircle.bAO->enabledAllRigidBodyColliders(false);
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        for (const Circle* circle : {&rightCircle, &leftCircle, &middleCircle}) PuzzleKit::Release(*circle->bAO);
    }

    /// The graphs ask after the link signals; the puzzle never checks by itself.
    void CheckMiniGameFinish() { CheckEndMiniGame(); }

private:
    enum class Orientation { A, B, Neither };

    // A ring that starts to move no longer counts as resting, so a link can't be made with it
    // until it snaps again.
    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override { setOnPosition(currentAO, false); }

    // The flag is set before the links are checked, since the ring that has just come to rest is
    // often the one that completes a link.
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        setOnPosition(currentAO, true);
        checkEndCircles();
    }

    // Looks at the two outer rings' rest alone. The link flags, the middle ring and the stage have
    // no part in the answer, so the caller's choice of moment matters.
    bool IsMiniGameFinished() override { return leftCircle.onPosition && rightCircle.onPosition; }

    // Finds the ring by identity, not by name or angle. In the wrong stage the flags keep their
    // former values, and a piece that is none of the three changes nothing.
    void setOnPosition(const BaseActionObject& piece, bool onPosition) {
        if (!correctStageUsage()) return;
        for (Circle* circle : {&leftCircle, &middleCircle, &rightCircle}) {
            if (circle->bAO.Get() == &piece) {
                circle->onPosition = onPosition;
                return;
            }
        }
    }

    // Each orientation is one pose under two angles a full turn apart: -90 + 360 = 270 for A, and
    // -270 + 360 = 90 for B. At any other angle, such as 0, no link can be made.
    Orientation MiddleOrientation() const {
        if (PuzzleKit::InNotchOfAny(*middleCircle.bAO, {270, -90})) return Orientation::A;
        if (PuzzleKit::InNotchOfAny(*middleCircle.bAO, {-270, 90})) return Orientation::B;
        return Orientation::Neither;
    }

    /// Each link signal runs the graphs, which may leave the puzzle: the flags are read afresh after it.
    void checkEndCircles() {
        // Both links need the middle ring at rest. If it settles last between two resting outer
        // rings, one call can make both: in A the left link takes lock01Done, then the right one
        // takes lock02Done.
        if (!middleCircle.onPosition) return;
        if (leftCircle.onPosition && !sendedSignalLeft) {
            if (MiddleOrientation() == Orientation::A && !lock01Done) {
                link(SIGNAL_LEFT_CIRCLE_DONE, lock01Done, sendedSignalLeft);
            } else if (MiddleOrientation() == Orientation::B && !lock02Done) {
                link(SIGNAL_LEFT_CIRCLE_DONE1, lock02Done, sendedSignalLeft);
            }
        }
        // The locks are crossed between the sides, which forces both links into the same
        // orientation. After a left link in A has used lock01Done, a right link in B would need
        // that same lock and is refused, while one in A finds lock02Done free.
        if (rightCircle.onPosition && !sendedSignalRight) {
            if (MiddleOrientation() == Orientation::A && !lock02Done) {
                link(SIGNAL_RIGHT_CIRCLE_DONE, lock02Done, sendedSignalRight);
            } else if (MiddleOrientation() == Orientation::B && !lock01Done) {
                link(SIGNAL_RIGHT_CIRCLE_DONE1, lock01Done, sendedSignalRight);
            }
        }
    }

    // The two references are the members to raise: the lock that is used up and the side that is
    // linked. Both must be set before enterMiniGame() runs, because it reads the side's flag to
    // switch off the linked ring's colliders.
    void link(const char* signal, bool& lockDone, bool& sended) {
        sendCustomSignal(signal);
        lockDone = true;
        sended = true;
        enterMiniGame();
    }

    Circle leftCircle;
    Circle middleCircle;
    Circle rightCircle;
    // Used up by a left link in A or a right link in B; lock02Done by the other two cases.
    bool lock01Done = false;
    bool lock02Done = false;
    // Raised once for each side and not lowered here. It stops a second link of that side and
    // keeps its ring fixed on later entries.
    bool sendedSignalLeft = false;
    bool sendedSignalRight = false;
};
ENGINE_TYPE(CircleMiniGames, BaseMiniGame);

/// Three rings and a list of their combinations, which open from the end of the list towards its start. One entered
/// out of turn only shakes. The puzzle is finished from outside, by an animation or a control.
class FenixMiniGame : public PuzzleWithPieces, public IEndSnappingHandlerActionObject {
public:
    struct CirclesCombination {
        static void Describe(Type<CirclesCombination>& type) {
            type.Field("topCircleAngle", &CirclesCombination::topCircleAngle)
                .Field("midCircleAngle", &CirclesCombination::midCircleAngle)
                .Field("botCircleAngle", &CirclesCombination::botCircleAngle)
                .Field("signalShake", &CirclesCombination::signalShake)
                .Field("signalOpen", &CirclesCombination::signalOpen)
                .Field("done", &CirclesCombination::done);
        }

        // Compared exactly, full turns included: a ring turned to 270 doesn't match an entry of
        // -90, though both look the same.
        float topCircleAngle = 0;  ///< Signed total angles of the three rings.
        float midCircleAngle = 0;
        float botCircleAngle = 0;
        std::string signalShake;  ///< Sent when it is entered out of turn.
        std::string signalOpen;
        bool done = false;
    };

    static void Describe(Type<FenixMiniGame>& type) {
        type.Field("topCircle", &FenixMiniGame::topCircle)
            .Field("midCircle", &FenixMiniGame::midCircle)
            .Field("botCircle", &FenixMiniGame::botCircle)
            .Field("circleCombinations", &FenixMiniGame::circleCombinations)
            .Method("CheckMGDoneFromOutside", &FenixMiniGame::CheckMGDoneFromOutside);
    }

    // Snapping a ring never asks for the end, so opening the last combination leaves the puzzle
    // running until this is called.
    void CheckMGDoneFromOutside() { CheckEndMiniGame(); }

private:
    void EnablePieces(bool enabled) override {
        for (const Ref<Ring>& ring : {topCircle, midCircle, botCircle}) PuzzleKit::Enable(*ring, enabled);
    }

    // Runs when any ring comes to rest and compares all three, so the rings may be set in any
    // order. If two entries held the same angles, the first in the list would be the one found.
    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        const auto entered = std::ranges::find_if(circleCombinations, [this](const CirclesCombination& combination) {
            return combination.topCircleAngle == topCircle->SignedTotalDeltaAngle() &&
                   combination.midCircleAngle == midCircle->SignedTotalDeltaAngle() &&
                   combination.botCircleAngle == botCircle->SignedTotalDeltaAngle();
        });
        // Angles that match no entry, or one already opened, pass without a signal or a sound.
        if (entered == circleCombinations.end() || entered->done) return;
        const auto next = entered + 1;
        // An entry may open if it is the last or the one after it is done. With three entries,
        // index 2 opens first, then 1, then 0; entering 0 while 1 is still closed only shakes.
        if (next == circleCombinations.end() || next->done) {
            // Marked before the signal goes out, so receivers that ask for the end test already
            // count this combination.
            entered->done = true;
            // The text is copied out of the entry, so nothing the receivers do to the list can
            // change it during the call.
            const std::string signal = entered->signalOpen;
            sendCustomSignal(signal);
            PuzzleKit::Play("combination_correct_S");
        } else {
            const std::string signal = entered->signalShake;
            sendCustomSignal(signal);
            PuzzleKit::Play("combination_wrong_S");
        }
    }

    // An empty list counts as finished, since there is nothing left to open.
    bool IsMiniGameFinished() override { return std::ranges::all_of(circleCombinations, &CirclesCombination::done); }

    Ref<Ring> topCircle;
    Ref<Ring> midCircle;
    Ref<Ring> botCircle;
    std::vector<CirclesCombination> circleCombinations;
};
ENGINE_TYPE(FenixMiniGame, BaseMiniGame);

/// Two rings, open while both stand in their finish ranges.
class FlowerMiniGame : public PuzzleWithPieces,
                       public IEnterTriggerZoneHandleActionObject,
                       public IExitTriggerZoneHandleActionObject {
public:
    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle).Field("inFinish", &CircleInformation::inFinish);
        }

        Ref<Ring> circle;
        // Described to the engine, so a ring can start out inside its finish; after that, mark()
        // keeps it up to date.
        bool inFinish = false;
    };

    static void Describe(Type<FlowerMiniGame>& type) {
        type.Field("leftCircle", &FlowerMiniGame::leftCircle).Field("rightCircle", &FlowerMiniGame::rightCircle);
    }

private:
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*leftCircle.circle, enabled);
        PuzzleKit::Enable(*rightCircle.circle, enabled);
    }

    /// Whatever the range's name.
    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) override {
        // The flag has to be set before the test, or the ring that completes the pair would be
        // missed. As the range's name is ignored, each range placed on these rings counts as a
        // finish.
        mark(currentAO, true);
        CheckEndMiniGame();
    }

    // Leaving can only lower a flag, so no test is needed here.
    void OnExitTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) override {
        mark(currentAO, false);
    }

    // Matches by identity, and a piece that is neither ring leaves both flags alone.
    void mark(const BaseActionObject& piece, bool inFinish) {
        for (CircleInformation* entry : {&leftCircle, &rightCircle}) {
            if (entry->circle.Get() == &piece) entry->inFinish = inFinish;
        }
    }

    bool IsMiniGameFinished() override { return correctStageUsage() && leftCircle.inFinish && rightCircle.inFinish; }

    CircleInformation leftCircle;
    CircleInformation rightCircle;
};
ENGINE_TYPE(FlowerMiniGame, BaseMiniGame);

}  // namespace
