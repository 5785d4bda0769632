#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearCustomCurveMovementActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// Seven pieces that slide along curves into notches, each into its own and in the order 1 to 7. A latch turns over
/// every notch that is filled, and one wrong placement sends every piece placed so far back.
class FrontWellMiniGame : public BaseMiniGame,
                          public IStartSnappingHandlerActionObject,
                          public IEndSnappingHandlerActionObject {
public:
    using CurvePiece = SnapLinearCustomCurveMovementActionObject;

    static constexpr float ROTATION_LOCK = 25;             ///< Degrees of a latch's turn.
    static constexpr float WAIT_FOR_RESET_MINIGAME = 0.5;  ///< Seconds from the end of a snap to its judgement.
    static constexpr float TOTAL_WAIT_FOR_UNLOCK = 0.75;   ///< Seconds from the start of a snap to the cycle's end.

    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle)
                .Field("finishSnap", &CircleInformation::finishSnap)
                .Field("order", &CircleInformation::order);
        }

        Ref<CurvePiece> circle;
        Ref<CustomSnapForCurvePoint> finishSnap;  ///< Where the piece belongs.
        int order = 0;                            ///< Its place in the solution, from 1.
    };

    struct SnapsInfo {
        static void Describe(Type<SnapsInfo>& type) {
            type.Field("finishSnap", &SnapsInfo::finishSnap)
                .Field("lockObject", &SnapsInfo::lockObject)
                .Field("fallBack", &SnapsInfo::fallBack);
        }

        Ref<CustomSnapForCurvePoint> finishSnap;
        Ref<Transform> lockObject;  ///< The latch that turns when a piece enters the notch.
        Ref<Transform> fallBack;    ///< Where a rejected piece goes; its collider blocks the notch once it is filled.
        Ref<Collider> collider;     ///< The fall-back's, taken on waking.
    };

    static void Describe(Type<FrontWellMiniGame>& type) {
        type.Field("circles", &FrontWellMiniGame::circles)
            .Field("snapsInfo", &FrontWellMiniGame::snapsInfo)
            .Field("order", &FrontWellMiniGame::order)
            .Field("movingTimeFallBack", &FrontWellMiniGame::movingTimeFallBack)
            .Field("phaseCurve", &FrontWellMiniGame::phaseCurve)
            .Field("rotationTime", &FrontWellMiniGame::rotationTime)
            .Field("phaseCurveRotation", &FrontWellMiniGame::phaseCurveRotation)
            .Field("correctAudioItem", &FrontWellMiniGame::correctAudioItem)
            .Field("incorrectAudioItem", &FrontWellMiniGame::incorrectAudioItem)
            .Property("finishRound", &FrontWellMiniGame::FinishRound);
    }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        checkStateMiniGame();
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        enableAllCircles(false);
        deactivateAllLocks();
    }

    bool FinishRound() const { return finishRound; }

private:
    void Wake() override {
        BaseMiniGame::Wake();
        for (SnapsInfo& info : snapsInfo) info.collider = info.fallBack->Get<Collider>();
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (!finishRound) return;
        if (auto* piece = dynamic_cast<CurvePiece*>(&currentAO)) checkLockMiniGame(*piece);
    }

    void checkLockMiniGame(CurvePiece& current) {
        const Ref<CustomSnapForCurvePoint> snap = current.getCurrentSnapInfoIfExist();
        if (!snap) return;
        for (SnapsInfo& info : snapsInfo) {
            if (info.finishSnap != snap) continue;
            PuzzleKit::LockEverything();
            ++cycleLocks;
            StartRoutine(waitForFinishAndUnlock());
            finishRound = false;
            PuzzleKit::Release(current);
            currentSnapInfo = &info;
        }
    }

    /// A placement whose judgement is still to come keeps its record until it has been judged: a snap that takes long
    /// must not lose it. No end of snapping is awaited, since a blocked snap sends none.
    Routine waitForFinishAndUnlock() {
        co_await Seconds{TOTAL_WAIT_FOR_UNLOCK};
        if (judgementPending) {
            ++deferredCycleEnds;
        } else {
            endCycle();
        }
    }

    void endCycle() {
        if (cycleLocks > 0) {
            --cycleLocks;
            PuzzleKit::UnlockEverything();
        }
        checkStateMiniGame();
        finishRound = true;
        currentSnapInfo = nullptr;
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        auto* piece = dynamic_cast<CurvePiece*>(&currentAO);
        if (!currentSnapInfo || !piece) return;
        resolveLockRotation(*currentSnapInfo, ROTATION_LOCK);
        judgementPending = true;
        StartRoutine(waitForRotationLock(piece));
    }

    Routine waitForRotationLock(Ref<CurvePiece> current) {
        PuzzleKit::Play(correctAudioItem);
        co_await Seconds{WAIT_FOR_RESET_MINIGAME};
        if (checkRightPlacement(*current)) {
            ++order;
            CheckEndMiniGame();
        } else {
            resetMiniGame(*current);
        }
        judgementPending = false;
        for (; deferredCycleEnds > 0; --deferredCycleEnds) endCycle();
    }

    bool checkRightPlacement(const CurvePiece& current) {
        const bool right = currentSnapInfo && std::ranges::any_of(circles, [&](const CircleInformation& entry) {
                               return entry.finishSnap == currentSnapInfo->finishSnap && entry.order == order &&
                                      entry.circle.Get() == &current;
                           });
        if (right) {
            enableAllCircles(false);
            deactivateAllLocks();
        }
        return right;
    }

    void resetMiniGame(CurvePiece& current) {
        sendBack(current, current.getCurrentSnapInfoIfExist());
        for (const CircleInformation& entry : circles) {
            if (entry.order < order && entry.circle.Get() != &current) sendBack(*entry.circle, entry.finishSnap);
        }
        deactivateAllLocks();
        order = 1;
        PuzzleKit::Play(incorrectAudioItem);
    }

    /// Turns the notch's latch back and sends the piece to its fall-back place.
    void sendBack(CurvePiece& piece, const Ref<CustomSnapForCurvePoint>& snap) {
        if (const Ref<Transform> latch = findLockObjectBySnap(snap)) rotationObject(latch, -ROTATION_LOCK);
        if (const Ref<Transform> fallBack = findFallBackBySnap(snap)) StartRoutine(moveObject(fallBack, piece));
    }

    void resolveLockRotation(const SnapsInfo& info, float angle) { rotationObject(info.lockObject, angle); }

    /// Turns the latch about its local y.
    void rotationObject(Ref<Transform> latch, float angle) {
        const Vec3 euler = latch->LocalEulerAngles();
        StartRoutine(
            PuzzleKit::TurnTo(latch, Quat::Euler(euler.x, euler.y + angle, euler.z), rotationTime, phaseCurveRotation));
    }

    Routine moveObject(Ref<Transform> endPosition, Ref<CurvePiece> movingObject) {
        movingObject->snapEnabled = false;
        RoutineHandle motion =
            StartRoutine(PuzzleKit::MoveTo(movingObject->GetTransform(), endPosition, movingTimeFallBack, phaseCurve));
        co_await motion;
        movingObject->snapEnabled = true;
    }

    /// Pieces still to place can be grabbed; the notches already filled are blocked.
    void checkStateMiniGame() {
        for (const CircleInformation& entry : circles) {
            if (entry.order >= order) PuzzleKit::Activate(*entry.circle);
            if (entry.order < order) activateLockBySnap(entry.finishSnap);
        }
    }

    void enableAllCircles(bool enable) {
        for (const CircleInformation& entry : circles) {
            if (enable) {
                PuzzleKit::Activate(*entry.circle);
            } else {
                PuzzleKit::Release(*entry.circle);
            }
        }
    }

    void deactivateAllLocks() {
        for (const SnapsInfo& info : snapsInfo) info.collider->SetEnabled(false);
    }

    void activateLockBySnap(const Ref<CustomSnapForCurvePoint>& snap) {
        for (const SnapsInfo& info : snapsInfo) {
            if (info.finishSnap == snap) info.collider->SetEnabled(true);
        }
    }

    /// Of the first record of the notch; none for a notch without one.
    Ref<Transform> findLockObjectBySnap(const Ref<CustomSnapForCurvePoint>& snap) const {
        const SnapsInfo* info = findBySnap(snap);
        return info ? info->lockObject : nullptr;
    }

    Ref<Transform> findFallBackBySnap(const Ref<CustomSnapForCurvePoint>& snap) const {
        const SnapsInfo* info = findBySnap(snap);
        return info ? info->fallBack : nullptr;
    }

    const SnapsInfo* findBySnap(const Ref<CustomSnapForCurvePoint>& snap) const {
        const auto found = std::ranges::find(snapsInfo, snap, &SnapsInfo::finishSnap);
        return snap && found != snapsInfo.end() ? &*found : nullptr;
    }

    /// The seventh placement ends the cycle's lock here, and the cycle with it.
    bool IsMiniGameFinished() override {
        if (!correctStageUsage() || order != 8) return false;
        if (cycleLocks > 0) {
            --cycleLocks;
            PuzzleKit::UnlockEverything();
        }
        deferredCycleEnds = 0;
        StopAllRoutines();
        return true;
    }

    std::vector<CircleInformation> circles;
    std::vector<SnapsInfo> snapsInfo;
    int order = 1;  ///< Expected next; 8 once solved.
    float movingTimeFallBack = 0.25f;
    Curve phaseCurve = PuzzleKit::Linear();
    float rotationTime = 0.2f;
    Curve phaseCurveRotation = PuzzleKit::Linear();
    std::string correctAudioItem = "symbol_correct_S";
    std::string incorrectAudioItem = "symbol_wrong_S";
    bool finishRound = true;                     ///< False while a placement cycle runs.
    const SnapsInfo* currentSnapInfo = nullptr;  ///< The notch entered in the running cycle.

    int cycleLocks = 0;  ///< Levels of every control flag that cycles hold.
    bool judgementPending = false;
    int deferredCycleEnds = 0;  ///< Cycles that end once the pending judgement has been made.
};
ENGINE_TYPE(FrontWellMiniGame, BaseMiniGame);

/// Symbols pressed one after the other, each at its own place in the sequence. A wrong one raises them all again.
class RoundTableSymbolsMiniGame : public PuzzleWithPieces, public IReceiveSignalHandler {
public:
    struct Symbol {
        static void Describe(Type<Symbol>& type) {
            type.Field("mainSymbol", &Symbol::mainSymbol)
                .Field("startPositionSymbol", &Symbol::startPositionSymbol)
                .Field("endPositionSymbol", &Symbol::endPositionSymbol)
                .Field("lockLeft", &Symbol::lockLeft)
                .Field("startLockLeft", &Symbol::startLockLeft)
                .Field("endLockLeft", &Symbol::endLockLeft)
                .Field("lockRight", &Symbol::lockRight)
                .Field("startLockRight", &Symbol::startLockRight)
                .Field("endLockRight", &Symbol::endLockRight)
                .Field("finishSequence", &Symbol::finishSequence)
                .Field("actualSequence", &Symbol::actualSequence);
        }

        Ref<Collider> mainSymbol;            ///< Pressed, and moved; it tells the symbols apart.
        Ref<Transform> startPositionSymbol;  ///< Raised.
        Ref<Transform> endPositionSymbol;    ///< Pressed.
        Ref<Transform> lockLeft;
        Ref<Transform> startLockLeft;
        Ref<Transform> endLockLeft;
        Ref<Transform> lockRight;
        Ref<Transform> startLockRight;
        Ref<Transform> endLockRight;
        int finishSequence = -1;  ///< Its number in the solution.
        int actualSequence = -1;  ///< The number at which it was accepted; -1 while it is not.
    };

    static void Describe(Type<RoundTableSymbolsMiniGame>& type) {
        type.Field("pressZodiacSignAudioItem", &RoundTableSymbolsMiniGame::pressZodiacSignAudioItem)
            .Field("resetZodiacSignAudioItem", &RoundTableSymbolsMiniGame::resetZodiacSignAudioItem)
            .Field("sequence", &RoundTableSymbolsMiniGame::sequence)
            .Field("symbols", &RoundTableSymbolsMiniGame::symbols)
            .Field("phaseCurve", &RoundTableSymbolsMiniGame::phaseCurve)
            .Field("movingTimeSymbol", &RoundTableSymbolsMiniGame::movingTimeSymbol)
            .Field("movingTimeLocks", &RoundTableSymbolsMiniGame::movingTimeLocks)
            .Field("movingTimeSymbolR", &RoundTableSymbolsMiniGame::movingTimeSymbolR)
            .Field("movingTimeLocksR", &RoundTableSymbolsMiniGame::movingTimeLocksR)
            .Method("setFinishMiniGameForLoad", &RoundTableSymbolsMiniGame::setFinishMiniGameForLoad);
    }

    /// Shows every symbol pressed, after a load; counts and colliders stay as they are.
    void setFinishMiniGameForLoad() {
        for (const Symbol& symbol : symbols) {
            symbol.mainSymbol->GetTransform().SetPosition(symbol.endPositionSymbol->Position());
            symbol.lockLeft->SetPosition(symbol.endLockLeft->Position());
            symbol.lockRight->SetPosition(symbol.endLockRight->Position());
        }
    }

private:
    void EnablePieces(bool enabled) override { enableControllers(enabled); }

    /// From the sender on a symbol's object; what it says does not matter. Presses are neither queued nor refused.
    void OnReceiveSignal(Component& from, const std::string&, bool) override {
        const auto pressed = std::ranges::find_if(
            symbols, [&](const Symbol& symbol) { return &symbol.mainSymbol->Owner() == &from.Owner(); });
        if (pressed != symbols.end()) StartRoutine(handleObject(pressed - symbols.begin()));
    }

    Routine handleObject(size_t index) {
        const Symbol& symbol = symbols[index];
        PuzzleKit::Play(pressZodiacSignAudioItem);
        PuzzleKit::LockEverything();
        RoutineHandle motion =
            StartRoutine(moveObject(symbol.endPositionSymbol, symbol.mainSymbol->GetTransform(), movingTimeSymbol));
        co_await motion;
        StartRoutine(moveObject(symbol.endLockLeft, symbol.lockLeft, movingTimeLocks));
        StartRoutine(moveObject(symbol.endLockRight, symbol.lockRight, movingTimeLocks));
        co_await Seconds{movingTimeLocks};
        PuzzleKit::UnlockEverything();
        if (symbols[index].finishSequence == sequence) {
            accept(symbols[index]);
        } else {
            resetMiniGame();
        }
    }

    void accept(Symbol& symbol) {
        symbol.actualSequence = sequence;
        symbol.mainSymbol->SetEnabled(false);
        ++sequence;
        CheckEndMiniGame();
    }

    void resetMiniGame() {
        PuzzleKit::Play(resetZodiacSignAudioItem);
        for (size_t i = 0; i < symbols.size(); ++i) {
            StartRoutine(resetObject(i));
            symbols[i].actualSequence = -1;
        }
        enableControllers(true);
        sequence = 1;
    }

    Routine resetObject(size_t index) {
        const Symbol& symbol = symbols[index];
        PuzzleKit::LockEverything();
        StartRoutine(moveObject(symbol.startPositionSymbol, symbol.mainSymbol->GetTransform(), movingTimeSymbolR));
        co_await Seconds{movingTimeSymbolR};
        StartRoutine(moveObject(symbol.startLockLeft, symbol.lockLeft, movingTimeLocksR));
        StartRoutine(moveObject(symbol.startLockRight, symbol.lockRight, movingTimeLocksR));
        co_await Seconds{movingTimeLocksR};
        PuzzleKit::UnlockEverything();
    }

    Routine moveObject(Ref<Transform> endPosition, Ref<Transform> movingObject, float movingTime) {
        return PuzzleKit::MoveTo(movingObject, endPosition, movingTime, phaseCurve);
    }

    /// Accepted symbols stay down and cannot be pressed again.
    void enableControllers(bool enable) {
        for (const Symbol& symbol : symbols) symbol.mainSymbol->SetEnabled(enable && symbol.actualSequence == -1);
    }

    bool IsMiniGameFinished() override {
        return correctStageUsage() && std::ranges::all_of(symbols, [](const Symbol& symbol) {
                   return symbol.actualSequence == symbol.finishSequence;
               });
    }

    std::string pressZodiacSignAudioItem = "zodiac_press_S";
    std::string resetZodiacSignAudioItem = "zodiac_wrong_S";
    int sequence = 1;  ///< Expected next.
    std::vector<Symbol> symbols;
    Curve phaseCurve = PuzzleKit::Linear();
    float movingTimeSymbol = 0.3f;  ///< Seconds of the press, and then of its latches.
    float movingTimeLocks = 0.2f;
    float movingTimeSymbolR = 0.15f;  ///< Seconds of the return, and then of its latches.
    float movingTimeLocksR = 0.1f;
};
ENGINE_TYPE(RoundTableSymbolsMiniGame, BaseMiniGame);

/// Four shapes pressed in one order. The graph plays the presses and asks for a judgement after the fourth.
class BadiaTowerTopMiniGame : public PuzzleWithPieces, public IReceiveSignalHandler {
public:
    static constexpr int LIMIT_RESET_SHAPES = 4;
    static constexpr char RESET_SIGNAL[] = "ResetMiniGame";

    struct Shape {
        static void Describe(Type<Shape>& type) {
            type.Field("shapeName", &Shape::shapeName)
                .Field("colliderShape", &Shape::colliderShape)
                .Field("orderFinish", &Shape::orderFinish);
        }

        std::string shapeName;  ///< The signal that its press sends.
        Ref<Collider> colliderShape;
        int orderFinish = 0;  ///< The press at which it was last pressed; 0 while not.
    };

    static void Describe(Type<BadiaTowerTopMiniGame>& type) {
        type.Field("countShapes", &BadiaTowerTopMiniGame::countShapes)
            .Field("blockingCollider", &BadiaTowerTopMiniGame::blockingCollider)
            .Field("shapesDescription", &BadiaTowerTopMiniGame::shapesDescription)
            .Method("checkEndMiniGame", &BadiaTowerTopMiniGame::checkEndMiniGame);
    }

    /// A shape already pressed in this round can be pressed again only after a reset.
    void EnablePieces(bool enabled) override {
        for (const Shape& shape : shapesDescription) {
            if (!enabled || shape.orderFinish == 0) shape.colliderShape->SetEnabled(enabled);
        }
        blockingCollider->SetEnabled(enabled);
    }

    /// The graph's judgement, once four presses or more are counted: solved, or everything forgotten.
    void checkEndMiniGame() {
        if (countShapes < LIMIT_RESET_SHAPES) return;
        if (IsMiniGameFinished()) {
            CheckEndMiniGame();
            return;
        }
        resetStateMiniGame();
        sendCustomSignal(RESET_SIGNAL);
    }

private:
    /// The graph hears the press before it is recorded.
    void OnReceiveSignal(Component&, const std::string& signal, bool) override {
        ++countShapes;
        sendCustomSignal(signal);
        const auto shape = std::ranges::find(shapesDescription, signal, &Shape::shapeName);
        if (shape != shapesDescription.end()) shape->orderFinish = countShapes;
    }

    void resetStateMiniGame() {
        countShapes = 0;
        for (Shape& shape : shapesDescription) shape.orderFinish = 0;
    }

    bool IsMiniGameFinished() override {
        if (!correctStageUsage()) return false;
        const auto pressedAt = [this](const char* name, int press) {
            return std::ranges::any_of(shapesDescription, [&](const Shape& shape) {
                return shape.shapeName == name && shape.orderFinish == press;
            });
        };
        return pressedAt("Shape01", 1) && pressedAt("Shape04", 2) && pressedAt("Shape05", 3) && pressedAt("Shape02", 4);
    }

    int countShapes = 0;             ///< Presses since the last reset.
    Ref<Collider> blockingCollider;  ///< On while the puzzle is entered.
    std::vector<Shape> shapesDescription;
};
ENGINE_TYPE(BadiaTowerTopMiniGame, BaseMiniGame);

}  // namespace
