#include "Engine/Content/Type.h"
#include "Engine/Math/Scalar.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "MiniGames/DialLock.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// Tests whenever a ring has snapped.
class SnappingDialLock : public DialLock, public IEndSnappingHandlerActionObject {
    void OnEndSnappingActionObject(bool, BaseActionObject&) override { CheckEndMiniGame(); }
};
ENGINE_TYPE(SnappingDialLock, DialLock);

class PedestalCodeMiniGame : public SnappingDialLock {};
ENGINE_TYPE(PedestalCodeMiniGame, SnappingDialLock);

class LatchSymbolsMiniGame : public SnappingDialLock {};
ENGINE_TYPE(LatchSymbolsMiniGame, SnappingDialLock);

class CylinderMiniGame : public SnappingDialLock {};
ENGINE_TYPE(CylinderMiniGame, SnappingDialLock);

class DrawingDescCirclesMiniGame : public SnappingDialLock {};
ENGINE_TYPE(DrawingDescCirclesMiniGame, SnappingDialLock);

/// Its rings spin on when the player leaves.
class PineMiniGame : public SnappingDialLock {
    void Release(Ring& ring) override { ring.deactivateAO(true, false, true, false); }
};
ENGINE_TYPE(PineMiniGame, SnappingDialLock);

/// Rewards a player who opens it without the eyepiece.
class CircleStandXrayMiniGame : public SnappingDialLock {
public:
    static void Describe(Type<CircleStandXrayMiniGame>& type) {
        type.Field("achiHolder", &CircleStandXrayMiniGame::achiHolder)
            .Property("wasOculusUse", &CircleStandXrayMiniGame::WasOculusUse);
    }

    void enterMiniGame() override {
        DialLock::enterMiniGame();
        changePower(PuzzleKit::JoinPowerChanged(*this, &CircleStandXrayMiniGame::changePower));
    }

    void exitMiniGame() override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the power is left between the base's exit and the release
        BaseMiniGame::exitMiniGame();
        PuzzleKit::LeavePowerChanged(*this, &CircleStandXrayMiniGame::changePower);
        EnablePieces(false);
    }

    bool WasOculusUse() const { return wasOculusUse; }

private:
    bool IsMiniGameFinished() override {
        if (!DialLock::IsMiniGameFinished()) return false;
        if (!wasOculusUse) Managers::AchievementManager::Unlock(achiHolder);
        return true;
    }

    void changePower(bool active) { wasOculusUse |= active; }

    Ref<AchievementIDHolder> achiHolder;
    bool wasOculusUse = false;  ///< The eyepiece was on at some time while the player was in the lock, in any visit.
};
ENGINE_TYPE(CircleStandXrayMiniGame, SnappingDialLock);

/// Locks control while a ring snaps, and tests when it has.
class GuardedDialLock : public DialLock,
                        public IStartSnappingHandlerActionObject,
                        public IEndSnappingHandlerActionObject {
public:
    /// `locked` are the controls that each snap locks.
    explicit GuardedDialLock(GameControlingFlagsEnum locked = LogicControllerManager::Everything) : snapLocks(locked) {}

protected:
    virtual void AfterSnap() { CheckEndMiniGame(); }

    void OnStartSnappingActionObject(bool, BaseActionObject&) override { snapLocks.Lock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        snapLocks.Unlock();
        AfterSnap();
    }

    PuzzleKit::ControlLocks snapLocks;
};
ENGINE_TYPE(GuardedDialLock, DialLock);

/// Forgives the rounding of angles that are no whole degrees.
class AlmBoxPastMiniGame : public GuardedDialLock {
    bool IsAt(const Ring& ring, float angle) const override {
        const auto notch = ring.getCurrentSnapInfoIfExist();
        return notch && Approximately(notch->snapAngle, angle);
    }
};
ENGINE_TYPE(AlmBoxPastMiniGame, GuardedDialLock);

/// Tests only once nothing at all keeps the player at the stage.
class AltarCombinationMiniGame : public GuardedDialLock {
public:
    AltarCombinationMiniGame() : GuardedDialLock(GameControlingFlagsEnum::MoveBetweenStages) {}

    static void Describe(Type<AltarCombinationMiniGame>& type) {
        type.Field("numbersBlockCollider", &AltarCombinationMiniGame::numbersBlockCollider);
    }

    void enterMiniGame() override {
        DialLock::enterMiniGame();
        numbersBlockCollider->SetEnabled(true);
    }

    void exitMiniGame() override {
        DialLock::exitMiniGame();
        numbersBlockCollider->SetEnabled(false);
    }

private:
    void AfterSnap() override {
        if (LogicControllerManager::Instance()->CheckControl(GameControlingFlagsEnum::MoveBetweenStages))
            CheckEndMiniGame();
    }

    Ref<Collider> numbersBlockCollider;
};
ENGINE_TYPE(AltarCombinationMiniGame, GuardedDialLock);

/// Its rings are kinematic, and unheard, while the player is not in the puzzle.
class SunLock : public GuardedDialLock {
public:
    void enterMiniGame() override {
        DialLock::enterMiniGame();
        eMiniGame = true;
    }

    void exitMiniGame() override {
        if (!eMiniGame) return;
        DialLock::exitMiniGame();
        eMiniGame = false;
        // A kinematic ring would never finish its snap, nor would its report be heard now.
        for (const CircleInformation& entry : circles) entry.circle->HandleFinishAO();
        snapLocks.UnlockAll();
    }

private:
    void Activate(Ring& ring) override {
        DialLock::Activate(ring);
        ring.RigidBody()->SetKinematic(false);
    }

    void Release(Ring& ring) override {
        DialLock::Release(ring);
        ring.RigidBody()->SetKinematic(true);
    }

    void OnStartSnappingActionObject(bool byUser, BaseActionObject& ring) override {
        if (eMiniGame) GuardedDialLock::OnStartSnappingActionObject(byUser, ring);
    }

    void OnEndSnappingActionObject(bool byUser, BaseActionObject& ring) override {
        if (eMiniGame) GuardedDialLock::OnEndSnappingActionObject(byUser, ring);
    }

    bool eMiniGame = false;
};
ENGINE_TYPE(SunLock, GuardedDialLock);

class SunLockMiniGameFirst : public SunLock {};
ENGINE_TYPE(SunLockMiniGameFirst, SunLock);

class SunLockMiniGameSecond : public SunLock {};
ENGINE_TYPE(SunLockMiniGameSecond, SunLock);

/// Its rings need no notches: near enough counts. Tests whenever one has stopped.
class WindowDialLock : public DialLock, public IEndMovingHandlerActionObject {
public:
    static void Describe(Type<WindowDialLock>& type) {
        type.Field("deviationFinishAngle", &WindowDialLock::deviationFinishAngle);
    }

private:
    void OnEndMovingActionObject(bool, BaseActionObject&) override { CheckEndMiniGame(); }

    /// A ring that was never turned does not count.
    bool IsAt(const Ring& ring, float angle) const override {
        const float turned = ring.SignedTotalDeltaAngle();
        return turned != 0 && angle >= turned - deviationFinishAngle && angle <= turned + deviationFinishAngle;
    }

    float deviationFinishAngle = 10;  ///< Degrees to either side.
};
ENGINE_TYPE(WindowDialLock, DialLock);

class TubeMiniGame : public WindowDialLock {};
ENGINE_TYPE(TubeMiniGame, WindowDialLock);

class GateCircleMiniGame : public WindowDialLock {};
ENGINE_TYPE(GateCircleMiniGame, WindowDialLock);

}  // namespace
