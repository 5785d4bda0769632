#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearCustomCurveMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// The lift's lock of three stacked rings that slide along curves, and a lever. A pull of the lever opens the lock when
/// every ring rests on its mark; otherwise it has the graph turn the top ring, and the middle and bottom ones while the
/// rings above them rest on a contact. Opened without the eyepiece, it earns an achievement.
class ElevatorMiniGame : public BaseMiniGame,
                         public IStartSnappingHandlerActionObject,
                         public IEndSnappingHandlerActionObject,
                         public IEnterTriggerZoneHandleActionObject {
public:
    using Notch = CustomSnapForCurvePoint;

    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle)
                .Field("finishSnap", &CircleInformation::finishSnap)
                .Field("rotationTriggerContacts", &CircleInformation::rotationTriggerContacts)
                .Field("endSnap", &CircleInformation::endSnap);
        }

        /// The ring answers the notch on which it was last let go, and none before then.
        bool RestsOn(const Ref<Notch>& notch) const {
            const auto current = circle->getCurrentSnapInfoIfExist();
            return current && current == notch;
        }

        bool RestsOnAContact() const {
            return std::ranges::any_of(rotationTriggerContacts, [this](const auto& notch) { return RestsOn(notch); });
        }

        Ref<SnapLinearCustomCurveMovementActionObject> circle;
        Ref<Notch> finishSnap;
        std::vector<Ref<Notch>> rotationTriggerContacts;
        bool endSnap = true;  ///< Not snapping.
    };

    static constexpr char MINIGAME_FINISH_AND_STOP[] = "FINISH_CIRCLES_MINIGAME";
    static constexpr char LEVER_UP[] = "LEVER_UP";
    static constexpr char TOP_CIRCLE_ROTATION[] = "TOP_CIRCLE_ROTATION";
    static constexpr char MIDDLE_CIRCLE_ROTATION[] = "MIDDLE_CIRCLE_ROTATION";
    static constexpr char BOTTOM_CIRCLE_ROTATION[] = "BOTTOM_CIRCLE_ROTATION";

    static void Describe(Type<ElevatorMiniGame>& type) {
        type.Field("upCircle", &ElevatorMiniGame::upCircle)
            .Field("middleCircle", &ElevatorMiniGame::middleCircle)
            .Field("downCircle", &ElevatorMiniGame::downCircle)
            .Field("lever", &ElevatorMiniGame::lever)
            .Field("achiHolder", &ElevatorMiniGame::achiHolder)
            .Property("wasOculusUse", &ElevatorMiniGame::WasOculusUse);
    }

    bool WasOculusUse() const { return wasOculusUse; }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        for (CircleInformation* ring : Rings()) PuzzleKit::Activate(*ring->circle);
        UpdateLever();
        if (PuzzleKit::JoinPowerChanged(*this, &ElevatorMiniGame::changePower)) wasOculusUse = true;
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        PuzzleKit::LeavePowerChanged(*this, &ElevatorMiniGame::changePower);
        for (CircleInformation* ring : Rings()) PuzzleKit::Release(*ring->circle);
        PuzzleKit::Release(*lever);
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override { SetSnapping(currentAO, false); }
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override { SetSnapping(currentAO, true); }

    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject&) override {
        if (IsMiniGameFinished()) {
            sendCustomSignal(MINIGAME_FINISH_AND_STOP);
            return;
        }
        sendCustomSignal(TOP_CIRCLE_ROTATION);
        if (!middleCircle.RestsOnAContact()) return;
        sendCustomSignal(MIDDLE_CIRCLE_ROTATION);
        if (downCircle.RestsOnAContact()) sendCustomSignal(BOTTOM_CIRCLE_ROTATION);
    }

protected:
    bool IsMiniGameFinished() override {
        if (!correctStageUsage()) return false;
        for (CircleInformation* ring : Rings())
            if (!ring->RestsOn(ring->finishSnap)) return false;
        if (!wasOculusUse) Managers::AchievementManager::Unlock(achiHolder);
        return true;
    }

private:
    std::array<CircleInformation*, 3> Rings() { return {&upCircle, &middleCircle, &downCircle}; }

    void changePower(bool active) {
        if (active) wasOculusUse = true;
    }

    void SetSnapping(const BaseActionObject& part, bool ended) {
        for (CircleInformation* ring : Rings())
            if (ring->circle.Get() == &part) ring->endSnap = ended;
        UpdateLever();
    }

    /// The lever can be pulled only while no ring snaps.
    void UpdateLever() {
        const bool still = upCircle.endSnap && middleCircle.endSnap && downCircle.endSnap;
        lever->enabledAllRigidBodyColliders(still);
    }

    CircleInformation upCircle;
    CircleInformation middleCircle;
    CircleInformation downCircle;
    Ref<SnapNormalRotationActionObject> lever;
    bool wasOculusUse = false;  ///< The eyepiece was on while the player was in the puzzle.
    Ref<AchievementIDHolder> achiHolder;
};
ENGINE_TYPE(ElevatorMiniGame, BaseMiniGame);

}  // namespace
