/*
 * Holds three puzzles solved with sliding pieces, which differ in what brings on the end. In the
 * first, the ranges a selector enters hand control to one of two dials or take it from both, and
 * the middle range also asks for the test. In the second, a ray cast after each snap decides
 * whether the test is asked for at all. In the third, a bar that enters a range leaves the puzzle
 * and signals the current stage directly, past the usual test. The pieces report through the input
 * handler interfaces, and entering and leaving the puzzle switch them on and off.
 */
#include <stdexcept>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Raycast.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "KVT/Zelph/Helpers/Layers.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Activate;
using PuzzleKit::Release;
using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

namespace {

/// A selector chooses which of two dials may turn; the lock is tested when it comes back to the middle.
class FakeCabinetMiniGame : public BaseMiniGame,
                            public IStartSnappingHandlerActionObject,
                            public IEndSnappingHandlerActionObject,
                            public IEnterTriggerZoneHandleActionObject {
public:
    static void Describe(Type<FakeCabinetMiniGame>& type) {
        using Self = FakeCabinetMiniGame;
        type.Field("leftAngular", &Self::leftAngular)
            .Field("rightAngular", &Self::rightAngular)
            .Field("leftFinishSnaps", &Self::leftFinishSnaps)
            .Field("rightFinishSnaps", &Self::rightFinishSnaps)
            .Field("Selector", &Self::Selector)
            .Field("SymbolsBlockingCollider", &Self::SymbolsBlockingCollider);
    }

    // Gives control back to match where the selector was left, since no range is entered anew if
    // it hasn't moved. At phase 0 the left dial turns and at phase 1 the right one; at 0.5, say,
    // neither does until the selector reaches a side range.
    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        Activate(*Selector);
        SymbolsBlockingCollider->SetEnabled(true);
        const float phase = Selector->GetPhaseofAOFromStartToEnd();
        if (phase == 0) Activate(*leftAngular);
        if (phase == 1) Activate(*rightAngular);
    }

    // Releases both dials whichever one was active, so the selector's place needn't be known here.
    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        Release(*leftAngular);
        Release(*rightAngular);
        Release(*Selector);
        SymbolsBlockingCollider->SetEnabled(false);
    }

    // Snapping decides nothing in this puzzle; the ranges entered by the selector drive it.
    void OnStartSnappingActionObject(bool, BaseActionObject&) override {}
    void OnEndSnappingActionObject(bool, BaseActionObject&) override {}

    // A side range activates its own dial and doesn't release the other: that is left to the
    // middle range, which lies between the two. Other range names fall through without effect.
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject&) override {
        if (triggerZone == "SelectorLeft") {
            Activate(*leftAngular);
        } else if (triggerZone == "SelectorMid") {
            // Both dials are released before the test, so neither can be turned away from the
            // notch being judged.
            Release(*leftAngular);
            Release(*rightAngular);
            CheckEndMiniGame();
        } else if (triggerZone == "SelectorRight") {
            Activate(*rightAngular);
        }
    }

protected:
    bool IsMiniGameFinished() override {
        // The stage is asked first; in the wrong one the dials aren't looked at. Each dial may
        // rest in any notch of its own list, but both must be right at the same time.
        return correctStageUsage() && PuzzleKit::InNotchOfAny(*leftAngular, leftFinishSnaps) &&
               PuzzleKit::InNotchOfAny(*rightAngular, rightFinishSnaps);
    }

private:
    Ref<SnapNormalRotationActionObject> leftAngular;
    Ref<SnapNormalRotationActionObject> rightAngular;
    std::vector<float> leftFinishSnaps;
    std::vector<float> rightFinishSnaps;
    Ref<Slider> Selector;  ///< Its ranges: "SelectorLeft", "SelectorMid" and "SelectorRight".
    Ref<Collider> SymbolsBlockingCollider;
};
ENGINE_TYPE(FakeCabinetMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

/// Open once a sight line through the mechanism meets no part.
class SelectorsMiniGame : public PuzzleWithPieces, public IEndSnappingHandlerActionObject {
public:
    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle)
                .Field("collisionColliders", &CircleInformation::collisionColliders);
        }

        Ref<SnapNormalRotationActionObject> circle;
        std::vector<Ref<Collider>> collisionColliders;  ///< Of its mechanism.
    };

    static void Describe(Type<SelectorsMiniGame>& type) {
        type.Field("sliders", &SelectorsMiniGame::sliders)
            .Field("circles", &SelectorsMiniGame::circles)
            .Field("finishRayCastPoint", &SelectorsMiniGame::finishRayCastPoint);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        // The ray goes against the point's own up axis, so turning that transform turns the sight
        // line. It looks at the action object layer alone: a part on another layer never blocks
        // it. No hit means the way is clear.
        const Ray sight{finishRayCastPoint->Position(), -finishRayCastPoint->Up()};
        if (!Raycast(sight, LayerMask::Named(KVT::Zelph::Helpers::Layers::ACTION_OBJECT_LAYER))) CheckEndMiniGame();
    }

protected:
    // The mechanism colliders follow the rings' state, because the ray has to meet them while the
    // puzzle is played.
    void EnablePieces(bool enabled) override {
        for (const Ref<Slider>& slider : sliders) PuzzleKit::Enable(*slider, enabled);
        for (const CircleInformation& ring : circles) {
            PuzzleKit::Enable(*ring.circle, enabled);
            PuzzleKit::Switch(ring.collisionColliders, enabled);
        }
    }

    /// The sight line is tested before.
    bool IsMiniGameFinished() override { return correctStageUsage(); }

private:
    std::vector<Ref<Slider>> sliders;
    std::vector<CircleInformation> circles;
    Ref<Transform> finishRayCastPoint;  ///< The sight line runs down from here.
};
ENGINE_TYPE(SelectorsMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

/// Bars slid until one reports a range, which ends the puzzle at once.
class CorridorXRAYGateMiniGame : public PuzzleWithPieces, public IEnterTriggerZoneHandleActionObject {
public:
    static void Describe(Type<CorridorXRAYGateMiniGame>& type) {
        type.Field("sliders", &CorridorXRAYGateMiniGame::sliders)
            .Field("mainSlider", &CorridorXRAYGateMiniGame::mainSlider)
            .Field("collisionColliders", &CorridorXRAYGateMiniGame::collisionColliders);
    }

    // The snap positions are worked out again on each entry, after the base class has done its own
    // part, and for the main slider as well as the listed ones.
    void enterMiniGame() override {
        PuzzleWithPieces::enterMiniGame();
        for (const Ref<Slider>& slider : sliders) slider->refreshSnapsPositions();
        mainSlider->refreshSnapsPositions();
    }

    void EnablePieces(bool enabled) override {
        for (const Ref<Slider>& slider : sliders) PuzzleKit::Enable(*slider, enabled);
        PuzzleKit::Enable(*mainSlider, enabled);
        PuzzleKit::Switch(collisionColliders, enabled);
    }

    /// Tells the stage the player is at, without a test of its own.
    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject&) override {
        // Ranges can be reported while the puzzle isn't entered; those must not end it.
        if (!InMiniGame()) return;
        // The puzzle is left before the stage hears of it. Without a stage manager or a current
        // stage no signal goes out, yet the puzzle has been left all the same.
        exitMiniGame();
        const auto stages = KVT::Zelph::Core::Managers::StageManager::Instance();
        const auto stage = stages ? stages->GetCurrentStageControl() : nullptr;
        if (stage) sendCustomSignal(MGFinishedSignal, stage->Get<IReceiveSignalHandler>(), false);
    }

protected:
    /// It never tests itself.
    bool IsMiniGameFinished() override {
        // Throws instead of answering false, so that a path which asks for the test shows up at
        // once rather than leaving a puzzle that never ends.
        throw std::logic_error("CorridorXRAYGateMiniGame has no test of its own: it is ended by its bars");
    }

private:
    std::vector<Ref<Slider>> sliders;
    Ref<Slider> mainSlider;
    std::vector<Ref<Collider>> collisionColliders;  ///< On while the puzzle is entered.
};
ENGINE_TYPE(CorridorXRAYGateMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

}  // namespace
