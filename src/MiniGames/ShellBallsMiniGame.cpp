/*
 * Plays a try as a chain of coroutines that await one another. The button's signal picks the first
 * pellet not yet won and starts dropPellet, which hides it in a shell and awaits the shuffle; a
 * tap on a shell starts openShell, which ends in a free pellet or in wrongGuess. The steps share
 * three pointers into the authored vectors: the pellet in play, the shell that holds it and the
 * shell tapped. The nodes shuffleIsDone and youCanTakePellet show the state of the try to the
 * graphs, and both resetMiniGame and wrongGuess clear them.
 */
#include <algorithm>
#include <stdexcept>

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Graphs::Value::ValueNode;
using KVT::Zelph::Core::Managers::CustomCoroutinesManager;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

// The manager must exist before a motion is asked for, since the pointer is dereferenced here.
CustomCoroutinesManager& Mover() {
    return *CustomCoroutinesManager::Instance();
}

/// A shell game: a button drops a pellet through one of three pipes into the shell below, the covers close and the
/// shells change places. The player then taps a shell. Whether the game is won is left to the graphs, which learn of
/// it through the values and signals below.
class ShellBallsMiniGame : public PuzzleWithPieces, public IReceiveSignalHandler {
public:
    struct PelletInformation {
        static void Describe(Type<PelletInformation>& type) {
            type.Field("pellet", &PelletInformation::pellet)
                .Field("valueNode", &PelletInformation::valueNode)
                .Field("numberOfShuffle", &PelletInformation::numberOfShuffle)
                .Field("durationForShuffleMove", &PelletInformation::durationForShuffleMove)
                .Field("animCurveForShuffleMove", &PelletInformation::animCurveForShuffleMove)
                .Field("soundShuffle", &PelletInformation::soundShuffle)
                .Field("countActions", &PelletInformation::countActions);
        }

        Ref<Transform> pellet;
        Ref<ValueNode> valueNode;             ///< True once the graphs say this pellet is won.
        int numberOfShuffle = 0;              ///< Swaps a try.
        // A swap has two legs, so with the default 0.3 it takes about 0.6 seconds and five swaps
        // take about 3.
        float durationForShuffleMove = 0.3f;  ///< Seconds of each leg of a shell's move.
        Curve animCurveForShuffleMove = PuzzleKit::Linear();
        std::string soundShuffle;  ///< Played at each leg.
        int countActions = 0;      ///< Tries started with this pellet.
    };

    // A standing place for a shell. place() looks entries up by position, so Left, Middle and
    // Right each need one; of duplicates the first is used.
    struct ShufflePositionInfo {
        enum class Position { Left, Middle, Right };

        static void Describe(Type<ShufflePositionInfo>& type) {
            type.Field("position", &ShufflePositionInfo::position)
                .Field("mainPoint", &ShufflePositionInfo::mainPoint)
                .Field("pointsShortDistance", &ShufflePositionInfo::pointsShortDistance)
                .Field("pointsLongDistance", &ShufflePositionInfo::pointsLongDistance);
        }

        Position position = Position::Left;
        Ref<Transform> mainPoint;
        /// Waypoints, two or more, of a swap with a neighbour and of one across the middle.
        std::vector<Ref<Transform>> pointsShortDistance;
        // Read from the place of the first shell in a swap of Left and Right, so both of those
        // need it. The lists of Middle are not read, because a swap with Middle uses the short
        // list of the outer place.
        std::vector<Ref<Transform>> pointsLongDistance;
    };

    // The record keeps its index while the shell travels, and a swap changes only its position.
    // Pointers to it therefore stay right through a shuffle, and the shell at a given place has to
    // be searched for by position.
    struct ShellInformation {
        static void Describe(Type<ShellInformation>& type) {
            type.Field("shellCollider", &ShellInformation::shellCollider)
                .Field("shellCover", &ShellInformation::shellCover)
                .Field("position", &ShellInformation::position)
                .Field("mainMovingPoint", &ShellInformation::mainMovingPoint);
        }

        Ref<Collider> shellCollider;  ///< The tap target, which makes the press move.
        Ref<Transform> shellCover;
        ShufflePositionInfo::Position position = ShufflePositionInfo::Position::Left;  ///< Where it stands now.
        Ref<Transform> mainMovingPoint;  ///< The pellet's parent while hidden.
    };

    struct PipeInformation {
        static void Describe(Type<PipeInformation>& type) {
            type.Field("startBallPosition", &PipeInformation::startBallPosition)
                .Field("endBallPosition", &PipeInformation::endBallPosition)
                .Field("position", &PipeInformation::position);
        }

        Ref<Transform> startBallPosition;
        Ref<Transform> endBallPosition;
        ShufflePositionInfo::Position position = ShufflePositionInfo::Position::Left;
    };

    // The three raw pointers and the handler found in Wake are runtime state and are not
    // registered. ShellGameInsideShuffleStage with a capital is the authored object; the member
    // with a small first letter is the handler taken from it.
    static void Describe(Type<ShellBallsMiniGame>& type) {
        type.Field("mainButton", &ShellBallsMiniGame::mainButton)
            .Field("startPositionMainButton", &ShellBallsMiniGame::startPositionMainButton)
            .Field("endPositionMainButton", &ShellBallsMiniGame::endPositionMainButton)
            .Field("animCurveMainButtonClick", &ShellBallsMiniGame::animCurveMainButtonClick)
            .Field("durationClick", &ShellBallsMiniGame::durationClick)
            .Field("pelletInformations", &ShellBallsMiniGame::pelletInformations)
            .Field("pelletDropCurve", &ShellBallsMiniGame::pelletDropCurve)
            .Field("pelletDurationTime", &ShellBallsMiniGame::pelletDurationTime)
            .Field("rootParent", &ShellBallsMiniGame::rootParent)
            .Field("pelletFinishDropCurve", &ShellBallsMiniGame::pelletFinishDropCurve)
            .Field("pelletFinishDropTime", &ShellBallsMiniGame::pelletFinishDropTime)
            .Field("pelletFinishPosition", &ShellBallsMiniGame::pelletFinishPosition)
            .Field("shellInformation", &ShellBallsMiniGame::shellInformation)
            .Field("durationOpenShellCover", &ShellBallsMiniGame::durationOpenShellCover)
            .Field("durationCloseShellCover", &ShellBallsMiniGame::durationCloseShellCover)
            .Field("animCurveRotationShellClosed", &ShellBallsMiniGame::animCurveRotationShellClosed)
            .Field("animCurveRotationShellOpen", &ShellBallsMiniGame::animCurveRotationShellOpen)
            .Field("durationShellButtonClicked", &ShellBallsMiniGame::durationShellButtonClicked)
            .Field("animShellButtonClicked", &ShellBallsMiniGame::animShellButtonClicked)
            .Field("finalRide", &ShellBallsMiniGame::finalRide)
            .Field("durationRotateFinalRide", &ShellBallsMiniGame::durationRotateFinalRide)
            .Field("animRotateFinalRide", &ShellBallsMiniGame::animRotateFinalRide)
            .Field("shufflePositionInfo", &ShellBallsMiniGame::shufflePositionInfo)
            .Field("shuffleIsDone", &ShellBallsMiniGame::shuffleIsDone)
            .Field("youCanTakePellet", &ShellBallsMiniGame::youCanTakePellet)
            .Field("pipeInformations", &ShellBallsMiniGame::pipeInformations)
            .Field("ShellGameInsideShuffleStage", &ShellBallsMiniGame::ShellGameInsideShuffleStage)
            .Field("achievementEagleEye", &ShellBallsMiniGame::achievementEagleEye)
            .Method("resetMiniGame", &ShellBallsMiniGame::resetMiniGame)
            .Method("checkAchievementDone", &ShellBallsMiniGame::checkAchievementDone);
    }

    /// Opens every cover for a new try.
    void resetMiniGame() {
        // Both values fall before the covers open. While shuffleIsDone is set, EnablePieces
        // refuses to switch the button on.
        youCanTakePellet->SetValue(0);
        shuffleIsDone->SetValue(0);
        StartRoutine(openAll());
    }

    /// The graphs ask once the pellet has been taken: the first try earns the achievement.
    void checkAchievementDone() {
        // A wrong guess followed by a right one makes countActions 2, which earns nothing. The
        // question must come before the next press of the button, because that press may move
        // currentPellet on to another pellet.
        if (currentPellet && currentPellet->countActions == 1)
            KVT::Zelph::Core::Managers::AchievementManager::Unlock(achievementEagleEye);
    }

private:
    /// The button can be pressed only until the shells have been shuffled.
    void EnablePieces(bool enabled) override {
        // Switching off passes in any state, while switching on is dropped once shuffleIsDone is
        // set and leaves the button as it was.
        if (!enabled || !shuffleIsDone->GetValueAsBool()) mainButton->SetEnabled(enabled);
    }

    using Position = ShufflePositionInfo::Position;

    void Wake() override {
        BaseMiniGame::Wake();
        // Looked up once here, so sendInside need not search the object for each signal. An unset
        // stage gives a null handler.
        shellGameInsideShuffleStage =
            ShellGameInsideShuffleStage ? ShellGameInsideShuffleStage->Get<IReceiveSignalHandler>() : nullptr;
    }

    bool IsMiniGameFinished() override { return correctStageUsage(); }

    /// From the button's sender or a shell's.
    void OnReceiveSignal(Component& from, const std::string&, bool) override {
        // Senders are told apart by their object, so the button and each shell's collider must sit
        // on objects of their own.
        if (&from.Owner() == &mainButton->Owner()) {
            PelletInformation* next = firstPelletInPlay();
            if (!next) return;  // Every pellet is won: no try, and the last one stays current.
            currentPellet = next;
            StartRoutine(dropPellet());
            return;
        }
        ShellInformation* tapped = shellOf(from.Owner());
        if (!tapped || !currentPellet) return;
        // The shells stop taking taps before the routine starts, so that a second tap does not
        // replace clickedShell while openShell is at work.
        for (const ShellInformation& shell : shellInformation) shell.shellCollider->SetEnabled(false);
        clickedShell = tapped;
        StartRoutine(openShell());
    }

    // Nodes of true, false, false give the second pellet, and a pellet that was lost comes up
    // again until its node turns true.
    PelletInformation* firstPelletInPlay() {
        const auto found = std::ranges::find_if(
            pelletInformations, [](const PelletInformation& pellet) { return !pellet.valueNode->GetValueAsBool(); });
        return found == pelletInformations.end() ? nullptr : &*found;
    }

    ShellInformation* shellOf(const SceneObject& sender) {
        const auto found = std::ranges::find_if(
            shellInformation, [&](const ShellInformation& shell) { return &shell.shellCollider->Owner() == &sender; });
        return found == shellInformation.end() ? nullptr : &*found;
    }

    void sendInside(const std::string& signal) { sendCustomSignal(signal, shellGameInsideShuffleStage, false); }

    // Runs from the press to the end of the shuffle. OnReceiveSignal must have set currentPellet,
    // and the reference to it is held through all the waits.
    Routine dropPellet() {
        PelletInformation& pellet = *currentPellet;
        pellet.pellet->SetParent(rootParent);
        ++pellet.countActions;
        PuzzleKit::Play("button_ball_pop_S");
        // The index is 0, 1 or 2, so three pipes are needed; at() throws if the drawn one is
        // absent.
        const PipeInformation& pipe = pipeInformations.at(WorldRandom().Range(0, 3));
        PuzzleKit::LockEverything();
        const Ref<Transform> button = mainButton->GetTransform();
        RoutineHandle motion =
            Mover().move(button, endPositionMainButton, durationClick, animCurveMainButtonClick, false);
        co_await motion;

        // wrongGuess parks the pellet at pipe 0 and the pipe drawn now may be another, so the
        // start is set anew.
        pellet.pellet->SetPosition(pipe.startBallPosition->Position());
        motion = Mover().move(pellet.pellet, pipe.endBallPosition, pelletDurationTime, pelletDropCurve, false);
        co_await motion;

        // The shells keep their places from the last shuffle. If the shells of Left and Middle
        // have changed places since, a pipe at Left finds the one that stood in the middle.
        const auto below = std::ranges::find(shellInformation, pipe.position, &ShellInformation::position);
        if (below == shellInformation.end()) throw std::runtime_error("No shell stands under the pipe");
        pellInThisShell = &*below;
        // The pellet becomes a child of the point that shellMove moves, which is how it follows
        // its shell through the swaps.
        pellet.pellet->SetParent(pellInThisShell->mainMovingPoint);
        motion = Mover().move(button, startPositionMainButton, durationClick, animCurveMainButtonClick, false);
        co_await motion;

        for (const ShellInformation& shell : shellInformation) {
            // The covers start together and share one duration, so waiting for the last handle
            // waits for them all.
            motion = Mover().rotationCustom(shell.shellCover, durationCloseShellCover, animCurveRotationShellClosed,
                                            180, 0, 0, false, false, false, false);
        }
        co_await motion;

        RoutineHandle shuffling = StartRoutine(shuffle(pellet.numberOfShuffle));
        co_await shuffling;
        // The lock is lifted before the signal, so whatever answers "ShuffleDone" finds it already
        // gone.
        PuzzleKit::UnlockEverything();
        sendCustomSignal("ShuffleDone");
    }

    // Swaps run strictly in turn, because each reads the positions that the one before it wrote.
    // At least one is needed for shuffleIsDone to rise, since swapShells sets it.
    Routine shuffle(int swaps) {
        for (int i = 0; i < swaps; ++i) {
            const int a = WorldRandom().Range(0, 3);
            // Draws until the indexes differ: a = 1 followed by draws of 1, 1, 2 gives b = 2.
            // Equal indexes would start two moves on the same object.
            int b = a;
            while (b == a) b = WorldRandom().Range(0, 3);
            RoutineHandle swapping = StartRoutine(swapShells(a, b));
            co_await swapping;
        }
    }

    const ShufflePositionInfo& place(Position position) const {
        const auto found = std::ranges::find(shufflePositionInfo, position, &ShufflePositionInfo::position);
        if (found == shufflePositionInfo.end()) throw std::runtime_error("No place is given for a shell's position");
        return *found;
    }

    /// The shells by their index in `shellInformation`.
    Routine swapShells(int first, int second) {
        ShellInformation& s1 = shellInformation.at(first);
        ShellInformation& s2 = shellInformation.at(second);
        // r is 0 or 1 and 1 - r is the other, so the two shells pass by different waypoints.
        const int r = WorldRandom().Range(0, 2);
        const ShufflePositionInfo& p1 = place(s1.position);
        const ShufflePositionInfo& p2 = place(s2.position);
        // The short list comes from whichever place is not Middle. With s1 at Left, s2 at Right
        // and r = 1, s1 goes by entry 1 of Left's long list to Right's main point, and s2 by entry
        // 0 to Left's main point.
        const std::vector<Ref<Transform>>& waypoints = s1.position == Position::Middle   ? p2.pointsShortDistance
                                                       : s2.position == Position::Middle ? p1.pointsShortDistance
                                                                                         : p1.pointsLongDistance;
        StartRoutine(shellMove(s1.mainMovingPoint, waypoints.at(r), p2.mainPoint));
        RoutineHandle last = StartRoutine(shellMove(s2.mainMovingPoint, waypoints.at(1 - r), p1.mainPoint));
        // Both moves take the same two durations and start together, so the end of the second
        // stands for both.
        co_await last;
        // Only the places change hands, which lets the next swap and the next drop find the shells
        // where they now stand.
        std::swap(s1.position, s2.position);
        shuffleIsDone->SetValue(1);
        // Switched off directly, because EnablePieces only keeps the button from being switched on
        // later.
        mainButton->SetEnabled(false);
    }

    // The references are taken by value, so the coroutine's frame holds its own across the waits.
    // Each leg lasts equally long whatever its distance, which keeps the two shells in step.
    Routine shellMove(Ref<Transform> object, Ref<Transform> waypoint, Ref<Transform> end) {
        const PelletInformation& pellet = *currentPellet;
        PuzzleKit::Play(pellet.soundShuffle);
        RoutineHandle motion =
            Mover().move(object, waypoint, pellet.durationForShuffleMove, pellet.animCurveForShuffleMove);
        co_await motion;
        PuzzleKit::Play(pellet.soundShuffle);
        motion = Mover().move(object, end, pellet.durationForShuffleMove, pellet.animCurveForShuffleMove);
        co_await motion;
    }

    Routine openShell() {
        ShellInformation& shell = *clickedShell;
        PuzzleKit::LockEverything();
        PuzzleKit::Play("pick_place_4_S");
        const Ref<Transform> pressed = shell.shellCollider->GetTransform();
        RoutineHandle motion =
            Mover().move(pressed, Vec3{0, 0.0005f, 0}, durationShellButtonClicked, animShellButtonClicked, false);
        co_await motion;

        // This move is not awaited, so the pressed target comes back while the cover opens. Its
        // place of rest is taken to be Vec3::Zero.
        Mover().move(pressed, Vec3::Zero, durationShellButtonClicked, animShellButtonClicked, false);
        PuzzleKit::Play("shell_open_S");
        motion = Mover().rotationCustom(shell.shellCover, durationOpenShellCover, animCurveRotationShellOpen, 180, 0, 0,
                                        true, false, false, false);
        co_await motion;

        // Compares records and not places: pellInThisShell was set before the shuffle, and its
        // record has kept to the same shell since.
        if (&shell != pellInThisShell) {
            PuzzleKit::Play("turnover_S");
            // Awaited so that the lock taken above holds until the pellet is back at its pipe.
            RoutineHandle giving = StartRoutine(wrongGuess());
            co_await giving;
        } else {
            youCanTakePellet->SetValue(1);
            sendInside("PossibleTakePellet");
        }
        PuzzleKit::UnlockEverything();
    }

    /// Opens the other shells and brings the pellet back to the first pipe.
    Routine wrongGuess() {
        youCanTakePellet->SetValue(0);
        shuffleIsDone->SetValue(0);
        RoutineHandle step = StartRoutine(openAll());
        co_await step;

        // The closing turn of this routine uses the same 90 with the first flag reversed. Unequal
        // angles would leave the ride a little further off after each wrong guess.
        step = Mover().rotationCustom(finalRide, durationRotateFinalRide, animRotateFinalRide, 90, 0, 0, true, false,
                                      false, false);
        co_await step;

        sendInside("ResetDone");
        const Ref<Transform> pellet = currentPellet->pellet;
        step = Mover().move(pellet, pelletFinishPosition, pelletFinishDropTime, pelletFinishDropCurve, false);
        co_await step;

        // Until here the pellet is still a child of its shell's moving point.
        pellet->SetParent(rootParent);
        pellet->SetPosition(pipeInformations.at(0).startBallPosition->Position());
        co_await Seconds{0.2f};

        step = Mover().rotationCustom(finalRide, durationRotateFinalRide, animRotateFinalRide, 90, 0, 0, false, false,
                                      false, false);
        co_await step;
    }

    Routine openAll() {
        for (const ShellInformation& shell : shellInformation) {
            // openShell has already opened the tapped shell, and another 180 would carry its cover
            // past open. Before the first tap the pointer is null and no shell is skipped.
            if (&shell == clickedShell) continue;
            Mover().rotationCustom(shell.shellCover, durationOpenShellCover, animCurveRotationShellOpen, 180, 0, 0,
                                   true, false, false, false);
        }
        // Waits by time, as the handles are not kept; the covers share this duration.
        co_await Seconds{durationOpenShellCover};
    }

    Ref<Collider> mainButton;  ///< Its object sends the button's signal and is what moves.
    Ref<Transform> startPositionMainButton;
    Ref<Transform> endPositionMainButton;
    Curve animCurveMainButtonClick = PuzzleKit::Linear();
    float durationClick = 0.3f;                         ///< Seconds of one button move.
    std::vector<PelletInformation> pelletInformations;  ///< In the order of play.
    Curve pelletDropCurve = PuzzleKit::Linear();
    float pelletDurationTime = 0.3f;
    Ref<Transform> rootParent;  ///< The pellet's parent outside the shells.
    Curve pelletFinishDropCurve = PuzzleKit::Linear();
    float pelletFinishDropTime = 0.3f;
    Ref<Transform> pelletFinishPosition;
    std::vector<ShellInformation> shellInformation;
    float durationOpenShellCover = 0.3f;
    float durationCloseShellCover = 0.3f;
    Curve animCurveRotationShellClosed = PuzzleKit::Linear();
    Curve animCurveRotationShellOpen = PuzzleKit::Linear();
    float durationShellButtonClicked = 0.3f;
    Curve animShellButtonClicked = PuzzleKit::Linear();
    Ref<Transform> finalRide;  ///< Tips to send the pellet back.
    float durationRotateFinalRide = 0.3f;
    Curve animRotateFinalRide = PuzzleKit::Linear();
    // Null until the first press. This pointer and the next two refer into the vectors above,
    // which must not grow or be reordered once play has begun.
    PelletInformation* currentPellet = nullptr;
    ShellInformation* pellInThisShell = nullptr;
    ShellInformation* clickedShell = nullptr;
    std::vector<ShufflePositionInfo> shufflePositionInfo;
    Ref<ValueNode> shuffleIsDone;     ///< True once a swap has happened in this try.
    Ref<ValueNode> youCanTakePellet;  ///< True while the pellet may be taken.
    std::vector<PipeInformation> pipeInformations;
    Ref<SceneObject> ShellGameInsideShuffleStage;  ///< Hears "PossibleTakePellet" and "ResetDone".
    Ref<IReceiveSignalHandler> shellGameInsideShuffleStage;
    Ref<AchievementIDHolder> achievementEagleEye;
};
ENGINE_TYPE(ShellBallsMiniGame, BaseMiniGame);

}  // namespace
