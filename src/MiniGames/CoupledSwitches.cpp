#include <algorithm>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using MiniGames::BaseMiniGame;
using PuzzleKit::Release;
using Ring = SnapNormalRotationActionObject;
using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

namespace {

/// Two banks of rotary switches in a small chest. Turning a switch from one end to the other flips its neighbours
/// too; a bank is done when every switch rests at one of its angles. Solved when both are.
class MinichestInsideMiniGame : public PuzzleWithPieces,
                                public IStartSnappingHandlerActionObject,
                                public IEndSnappingHandlerActionObject,
                                public IInitializePotentialDragHandlerActionObject,
                                public IStartMovingHandlerActionObject,
                                public IMovingHandlerActionObject,
                                public IEndMovingHandlerActionObject {
public:
    struct SwitchInformation {
        static void Describe(Type<SwitchInformation>& type) {
            using Self = SwitchInformation;
            type.Field("switchItem", &Self::switchItem)
                .Field("finishSnapVal", &Self::finishSnapVal)
                .Field("leftAO", &Self::leftAO)
                .Field("rightAO", &Self::rightAO)
                .Field("leftObserver", &Self::leftObserver)
                .Field("rightObserver", &Self::rightObserver)
                .Field("lockPart", &Self::lockPart)
                .Field("lockPartStart", &Self::lockPartStart)
                .Field("lockPartEnd", &Self::lockPartEnd);
        }

        Ref<Ring> switchItem;
        std::vector<float> finishSnapVal;  ///< The notches at which it counts as right.
        Ref<Ring> leftAO;                  ///< The neighbours that it drives, if any,
        Ref<Ring> rightAO;
        Ref<ChangeAnglesServeAOObserver> leftObserver;  ///< through these.
        Ref<ChangeAnglesServeAOObserver> rightObserver;
        Ref<Transform> lockPart;       ///< A latch that follows the switch,
        Ref<Transform> lockPartStart;  ///< from here at one end
        Ref<Transform> lockPartEnd;    ///< to here at the other.
    };

    static void Describe(Type<MinichestInsideMiniGame>& type) {
        using Self = MinichestInsideMiniGame;
        type.Field("switchBlockCollider", &Self::switchBlockCollider)
            .Field("switchesLeft", &Self::switchesLeft)
            .Field("switchesRight", &Self::switchesRight)
            .Field("SignalRightPartDone", &Self::SignalRightPartDone)
            .Field("SignalLeftPartDone", &Self::SignalLeftPartDone)
            .Property("LeftSideDone", &Self::IsLeftSideDone)
            .Property("RightSideDone", &Self::IsRightSideDone);
    }

    /// Couples the neighbours of a switch touched at one of its ends, so that a full turn flips them.
    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) override {
        const SwitchInformation* touched = Find(switchesLeft, current);
        if (!touched) touched = Find(switchesRight, current);
        if (!touched) return;
        const float phase = touched->switchItem->getRotatingPhase();
        if (phase != 0 && phase != 1) return;
        const auto couple = [phase](const Ref<Ring>& neighbour, const Ref<ChangeAnglesServeAOObserver>& observer) {
            if (!neighbour || !observer) return;
            const bool invert = phase != neighbour->getRotatingPhase();
            observer->invertPhaseOnAO = invert;
            observer->invertSourcePhase = invert;
        };
        couple(touched->leftAO, touched->leftObserver);
        couple(touched->rightAO, touched->rightObserver);
    }

    void OnStartMovingActionObject(bool, BaseActionObject&) override { refrLockPos(); }
    void OnMovingActionObject(bool, BaseActionObject&) override { refrLockPos(); }
    void OnEndMovingActionObject(bool, BaseActionObject&) override { refrLockPos(); }

    void OnStartSnappingActionObject(bool, BaseActionObject&) override {
        ForOpenBanks([](const SwitchInformation& entry) { entry.switchItem->enabledAllRigidBodyColliders(false); });
        snapLocks.Lock();
    }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        const bool wasLeft = LeftSideDone, wasRight = RightSideDone;
        LeftSideDone = checkCorrectLeftSide();
        RightSideDone = checkCorrectRightSide();
        if (LeftSideDone != wasLeft) sendCustomSignal(SignalLeftPartDone);
        if (RightSideDone != wasRight) sendCustomSignal(SignalRightPartDone);
        ForOpenBanks([](const SwitchInformation& entry) { PuzzleKit::Activate(*entry.switchItem); });
        snapLocks.Unlock();
        CheckEndMiniGame();
    }

    bool IsLeftSideDone() const { return LeftSideDone; }
    bool IsRightSideDone() const { return RightSideDone; }

protected:
    void EnablePieces(bool enabled) override {
        ForOpenBanks([enabled](const SwitchInformation& entry) { PuzzleKit::Enable(*entry.switchItem, enabled); });
        switchBlockCollider->SetEnabled(enabled);
    }

    bool IsMiniGameFinished() override { return correctStageUsage() && LeftSideDone && RightSideDone; }

private:
    static const SwitchInformation* Find(const std::vector<SwitchInformation>& bank, const BaseActionObject& part) {
        const auto found = PuzzleKit::FindEntry(bank, &SwitchInformation::switchItem, part);
        return found != bank.end() ? &*found : nullptr;
    }

    static bool IsRight(const std::vector<SwitchInformation>& bank) {
        return PuzzleKit::EveryRingAt(bank, &SwitchInformation::switchItem, &SwitchInformation::finishSnapVal);
    }

    bool checkCorrectLeftSide() const { return IsRight(switchesLeft); }
    bool checkCorrectRightSide() const { return IsRight(switchesRight); }

    /// Visits the switches of each bank that is not done, the left bank first.
    template <class Visit>
    void ForOpenBanks(Visit visit) const {
        if (!LeftSideDone) std::ranges::for_each(switchesLeft, visit);
        if (!RightSideDone) std::ranges::for_each(switchesRight, visit);
    }

    void refrLockPos() const {
        ForOpenBanks([](const SwitchInformation& entry) {
            entry.lockPart->SetPosition(Lerp(entry.lockPartStart->Position(), entry.lockPartEnd->Position(),
                                             entry.switchItem->getRotatingPhase()));
        });
    }

    Ref<BoxCollider> switchBlockCollider;  ///< On while the puzzle is entered.
    std::vector<SwitchInformation> switchesLeft;
    std::vector<SwitchInformation> switchesRight;
    std::string SignalRightPartDone = "RightPartDone";
    std::string SignalLeftPartDone = "LeftPartDone";
    bool LeftSideDone = false;  ///< Each bank's result at the last end of a snap.
    bool RightSideDone = false;
    PuzzleKit::ControlLocks snapLocks{LogicControllerManager::Everything};
};
ENGINE_TYPE(MinichestInsideMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

/// Bolts held by rotary locks and by zone contacts; solved when every bolt has reached its end. Solving it without
/// the eyepiece earns an achievement.
class SunXRAYMiniGame : public BaseMiniGame,
                        public IEndSnappingHandlerActionObject,
                        public IStartSnappingHandlerActionObject,
                        public IEnterTriggerZoneHandleActionObject,
                        public IReceiveSignalHandlerOnZone {
public:
    struct RotationLock {
        static void Describe(Type<RotationLock>& type) {
            type.Field("rotationLock", &RotationLock::rotationLock)
                .Field("snapsBlockingMoveLock", &RotationLock::snapsBlockingMoveLock);
        }

        bool Blocks() const {
            return std::ranges::find(snapsBlockingMoveLock, rotationLock->SignedTotalDeltaAngle()) !=
                   snapsBlockingMoveLock.end();
        }

        Ref<Ring> rotationLock;
        std::vector<float> snapsBlockingMoveLock;  ///< Signed total angles at which it holds the bolt.
    };

    struct LockInformation {
        static void Describe(Type<LockInformation>& type) {
            type.Field("moveLock", &LockInformation::moveLock)
                .Field("tmpBlockingColliders", &LockInformation::tmpBlockingColliders)
                .Field("rotationLocks", &LockInformation::rotationLocks)
                .Field("isFinish", &LockInformation::isFinish)
                .Field("blockingCol", &LockInformation::blockingCol);
        }

        Ref<Slider> moveLock;                             ///< The bolt; its ranges: "Start" and "Finish".
        std::vector<Ref<Collider>> tmpBlockingColliders;  ///< On while the bolt stands at its end.
        std::vector<RotationLock> rotationLocks;
        bool isFinish = false;
        int blockingCol = 0;  ///< Zone contacts that hold the bolt.
    };

    static void Describe(Type<SunXRAYMiniGame>& type) {
        type.Field("locks", &SunXRAYMiniGame::locks)
            .Field("achiHolder", &SunXRAYMiniGame::achiHolder)
            .Property("wasOculusUse", &SunXRAYMiniGame::WasOculusUse)
            .Method("changePower", &SunXRAYMiniGame::changePower, "active");
    }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        enableLocks(true);
        if (PuzzleKit::JoinPowerChanged(*this, &SunXRAYMiniGame::changePower)) wasOculusUse = true;
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        PuzzleKit::LeavePowerChanged(*this, &SunXRAYMiniGame::changePower);
        enableLocks(false);
    }

    void OnStartSnappingActionObject(bool, BaseActionObject&) override { snapLocks.Lock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        snapLocks.Unlock();
        enableLocks(true);
        CheckEndMiniGame();
    }

    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override {
        if (triggerZone != "Start" && triggerZone != "Finish") return;
        const bool finish = triggerZone == "Finish";
        for (LockInformation& lock : locks) {
            if (lock.moveLock.Get() != &currentAO) continue;
            lock.isFinish = finish;
            PuzzleKit::Switch(lock.tmpBlockingColliders, finish);
        }
    }

    /// "FIRST_MOVE", "SECOND_MOVE" and "THIRD_MOVE" hold or free the first three bolts; other signals address none.
    void OnReceiveSignalZone(Component&, ZoneOperation zoneOperation, const std::string& signal, bool) override {
        const std::vector<std::string> names{"FIRST_MOVE", "SECOND_MOVE", "THIRD_MOVE"};
        const auto index = static_cast<size_t>(std::ranges::find(names, signal) - names.begin());
        if (index >= names.size() || index >= locks.size()) return;
        LockInformation& lock = locks[index];
        const bool enter = zoneOperation == ZoneOperation::EnterZone;
        for (const RotationLock& rotary : lock.rotationLocks) rotary.rotationLock->ignoreCollisionInSnap = !enter;
        lock.blockingCol += enter ? 1 : -1;
        enableLocks(true);
    }

    void changePower(bool active) {
        if (active) wasOculusUse = true;
    }

    bool WasOculusUse() const { return wasOculusUse; }

protected:
    bool IsMiniGameFinished() override {
        if (!correctStageUsage() || !std::ranges::all_of(locks, &LockInformation::isFinish)) return false;
        if (!wasOculusUse) Managers::AchievementManager::Unlock(achiHolder);
        return true;
    }

private:
    /// A bolt can be grabbed only while nothing holds it; on the way out everything is shut down.
    void enableLocks(bool enable) {
        for (LockInformation& lock : locks) {
            if (!enable) {
                Release(*lock.moveLock);
                for (const RotationLock& rotary : lock.rotationLocks) {
                    Release(*rotary.rotationLock);
                    lock.blockingCol = 0;
                }
                PuzzleKit::Switch(lock.tmpBlockingColliders, false);
                continue;
            }
            for (const RotationLock& rotary : lock.rotationLocks) {
                PuzzleKit::Activate(*rotary.rotationLock);
                if (lock.blockingCol != 0 || rotary.Blocks()) {
                    lock.moveLock->enabledAllRigidBodyColliders(false);
                    break;
                }
                PuzzleKit::Activate(*lock.moveLock);
                if (lock.isFinish) PuzzleKit::Switch(lock.tmpBlockingColliders, true);
            }
        }
    }

    std::vector<LockInformation> locks;   ///< The zone signals address the first three.
    bool wasOculusUse = false;            ///< The eyepiece was on at some time while the player was in the puzzle.
    Ref<AchievementIDHolder> achiHolder;  ///< Earned by solving it without.
    PuzzleKit::ControlLocks snapLocks{LogicControllerManager::Everything};
};
ENGINE_TYPE(SunXRAYMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

}  // namespace
