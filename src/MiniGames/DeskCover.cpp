/*
 * Runs two mechanisms from the callbacks of their movable parts. For the desk, the end of a latch
 * movement turns the latch's phase into the cover's opening limit, and the cover's angle in turn
 * decides whether it can be grabbed and which item can be reached. A value node that marks the
 * cover as locked overrides the latch. For the grate, the release of a drag stores a strength
 * which a later hit on the limit reads, so the release has to come before the hit it is meant for.
 */
#include <cmath>

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Render/ParticleSystem.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Graphs::Value::ValueNode;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Activate;
using PuzzleKit::Release;
using Ring = SnapNormalRotationActionObject;
using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

namespace {

/// A desk's cover and the latch that sets how far it opens. Two items under the cover can be taken at given angles,
/// and the graph hears when the latch reaches its locking point under the open cover. It is never solved.
class OpatDeskItemCoverHandling : public BaseMiniGame,
                                  public IStartMovingHandlerActionObject,
                                  public IMovingHandlerActionObject,
                                  public IEndMovingHandlerActionObject,
                                  public IEndSnappingHandlerActionObject,
                                  public IStartSnappingHandlerActionObject {
public:
    static void Describe(Type<OpatDeskItemCoverHandling>& type) {
        using Self = OpatDeskItemCoverHandling;
        type.Field("RotatingAObject", &Self::RotatingAObject)
            .Field("SliderAObject", &Self::SliderAObject)
            .Field("SliderAObjectTryggerSnap", &Self::SliderAObjectTryggerSnap)
            .Field("SliderAObjectTryggerSnapMaxFloatError", &Self::SliderAObjectTryggerSnapMaxFloatError)
            .Field("StartAngle_P0", &Self::StartAngle_P0)
            .Field("StartAngle_P1", &Self::StartAngle_P1)
            .Field("LimitBelow", &Self::LimitBelow)
            .Field("LimitAbove", &Self::LimitAbove)
            .Field("LimitStart", &Self::LimitStart)
            .Field("LimitEnd", &Self::LimitEnd)
            .Field("mainColliderRotation", &Self::mainColliderRotation)
            .Field("CollidersForSliderOnRotatinAO", &Self::CollidersForSliderOnRotatinAO)
            .Field("SignalForLocking", &Self::SignalForLocking)
            .Field("itemsCoverHandlingLOCKED", &Self::itemsCoverHandlingLOCKED)
            .Field("pick_Ornament", &Self::pick_Ornament)
            .Field("pick_Perfume04", &Self::pick_Perfume04)
            .Field("OrnamentInventoryItemCollider", &Self::OrnamentInventoryItemCollider)
            .Field("PerfumeInventoryItemCollider", &Self::PerfumeInventoryItemCollider)
            .Property("ItemsCoverHandlingLOCKED", &Self::ItemsCoverHandlingLOCKED)
            .Property("Pick_Ornament", &Self::Pick_Ornament)
            .Property("Pick_Perfume04", &Self::Pick_Perfume04)
            .Property("AngularNaKonci", &Self::AngularNaKonci);
    }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        PuzzleKit::Activate(*RotatingAObject);
        // A locked cover opens the whole way, whatever the latch's phase, and the latch is not
        // activated. Otherwise the latch becomes movable and the cover keeps the limit it has
        // until a latch movement ends.
        if (ItemsCoverHandlingLOCKED()) {
            RotatingAObject->rotationInfo.startAngle = -90;
            RotatingAObject->refreshRotationInfo();
        } else if (SliderAObject) {
            Activate(*SliderAObject);
        }
        // The item colliders are otherwise refreshed only when the cover stops moving, so they are
        // matched here to the present angle and to what has been picked.
        RefrehsItems();
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        Release(*RotatingAObject);
        if (SliderAObject) Release(*SliderAObject);
    }

    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override {
        // The cover is judged by the latch's phase as the movement begins; the end of the movement
        // judges it again with the new phase.
        if (IsLatch(currentAO)) HandleState();
    }

    void OnMovingActionObject(bool, BaseActionObject&) override {}

    void OnEndMovingActionObject(bool, BaseActionObject& currentAO) override {
        if (IsLatch(currentAO)) {
            const float phase = SliderAObject->GetPhaseofAOFromStartToEnd();
            // The phase is used as it stands, not rescaled to the middle range: with the default
            // limits, 0.2 gives -41 degrees and 0.54 gives -42.7. The two tests below then replace
            // the result at the ends, so 0.1 gives -90 and 0.95 gives -79. With these defaults
            // only the low end gives a limit of -90, the angle that counts as fully open.
            float limit = Lerp(StartAngle_P0, StartAngle_P1, phase);
            if (phase <= LimitStart) limit = LimitBelow;
            if (phase >= LimitEnd) limit = LimitAbove;
            RotatingAObject->rotationInfo.startAngle = limit;
            // Each change of startAngle is followed by this call, here and on entering.
            RotatingAObject->refreshRotationInfo();
            // Comes after the new limit is set, since it may activate or release the cover.
            HandleState();
        } else if (&currentAO == RotatingAObject.Get()) {
            RefrehsItems();
        }
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (IsLatch(currentAO)) mainColliderRotation->SetEnabled(false);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == RotatingAObject.Get()) {
            // The cover has come to rest, so its angle can now be tested for being fully open.
            HandleState();
        } else if (IsLatch(currentAO)) {
            mainColliderRotation->SetEnabled(true);
            // Both parts must be in place: the cover at -90 and the latch near its locking point.
            // The test runs at the end of each latch snap, so the signal can be sent more than
            // once.
            if (AngularNaKonci() && IsSliderAObjectTriggerSnap()) sendCustomSignal(SignalForLocking);
        }
    }

    bool ItemsCoverHandlingLOCKED() const { return PuzzleKit::IsSet(itemsCoverHandlingLOCKED); }
    bool Pick_Ornament() const { return PuzzleKit::IsSet(pick_Ornament); }
    bool Pick_Perfume04() const { return PuzzleKit::IsSet(pick_Perfume04); }
    /// Fully open.
    bool AngularNaKonci() const { return RotatingAObject->SignedTotalDeltaAngle() == -90; }

protected:
    bool IsMiniGameFinished() override { return false; }

private:
    // False for every part when there is no latch, which lets the callbacks use SliderAObject
    // without a further test once this is true.
    bool IsLatch(const BaseActionObject& part) const { return SliderAObject && &part == SliderAObject.Get(); }

    /// Without a latch there is nothing in the middle range.
    bool LatchInMiddle() const {
        if (!SliderAObject) return false;
        const float phase = SliderAObject->GetPhaseofAOFromStartToEnd();
        // Both bounds belong to the middle here, while OnEndMovingActionObject gives a phase
        // exactly on a bound the limit of that end.
        return phase >= LimitStart && phase <= LimitEnd;
    }

    bool IsSliderAObjectTriggerSnap() const {
        // With a locking point of 0.5 and an error of 0.05, a phase of 0.53 passes and 0.56 does
        // not. With both at 0, the phase must be exactly 0.
        return SliderAObject && std::abs(SliderAObject->GetPhaseofAOFromStartToEnd() - SliderAObjectTryggerSnap) <=
                                    SliderAObjectTryggerSnapMaxFloatError;
    }

    /// A cover opened fully is held while the latch stands in its middle range.
    void HandleState() {
        // A locked cover stays as entering left it, movable and independent of the latch.
        if (ItemsCoverHandlingLOCKED()) return;
        if (!AngularNaKonci()) {
            // A cover short of fully open can be moved wherever the latch stands.
            PuzzleKit::Activate(*RotatingAObject);
        } else if (LatchInMiddle()) {
            Release(*RotatingAObject);
        } else {
            // Reached with the latch outside its middle range, or with no latch at all: the fully
            // open cover may be closed again.
            PuzzleKit::Activate(*RotatingAObject);
            PuzzleKit::Switch(CollidersForSliderOnRotatinAO, false);
        }
    }

    void RefrehsItems() {
        const float angle = RotatingAObject->SignedTotalDeltaAngle();
        // The two ranges do not meet: at -79 or -90 the perfume can be reached, at 0 the ornament,
        // and from -65 to -25 neither. The default middle limits, about -40 to -45, therefore keep
        // the perfume out of reach. The ornament also needs the cover to be locked.
        PerfumeInventoryItemCollider->SetEnabled(angle < -65 && !Pick_Perfume04());
        OrnamentInventoryItemCollider->SetEnabled(angle > -25 && !Pick_Ornament() && ItemsCoverHandlingLOCKED());
    }

    Ref<Ring> RotatingAObject;                        ///< The cover: 0 at rest, negative as it opens.
    Ref<Slider> SliderAObject;                        ///< The latch, if there is one.
    float SliderAObjectTryggerSnap = 0;               ///< The latch's locking point,
    float SliderAObjectTryggerSnapMaxFloatError = 0;  ///< give or take this.
    float StartAngle_P0 = -40;                        ///< The cover's limits across the latch's middle range.
    float StartAngle_P1 = -45;
    float LimitBelow = -90;    ///< With the latch at its low end,
    float LimitAbove = -79;    ///< or at its high end.
    float LimitStart = 0.18f;  ///< The bounds of the middle range.
    float LimitEnd = 0.9f;
    Ref<Collider> mainColliderRotation;                        ///< Off while the latch snaps.
    std::vector<Ref<Collider>> CollidersForSliderOnRotatinAO;  ///< Off once the open cover is freed.
    std::string SignalForLocking = "showLockingSlider";
    Ref<ValueNode> itemsCoverHandlingLOCKED;
    Ref<ValueNode> pick_Ornament;
    Ref<ValueNode> pick_Perfume04;
    Ref<Collider> OrnamentInventoryItemCollider;
    Ref<Collider> PerfumeInventoryItemCollider;
};
ENGINE_TYPE(OpatDeskItemCoverHandling, KVT::Zelph::Core::MiniGames::BaseMiniGame);

/// Makes a grate's bars jump, with dust and a sound, when the grate is dropped hard onto its limit.
class Custom_SewerBars : public Behaviour, public IHitLimitActionObject, public IEndDragHandlerActionObject {
public:
    static void Describe(Type<Custom_SewerBars>& type) {
        using Self = Custom_SewerBars;
        type.Field("IntensityCurve", &Self::IntensityCurve)
            .Field("calculatedIntensity", &Self::calculatedIntensity)
            .Field("minCalulatedIntensityForPlay", &Self::minCalulatedIntensityForPlay)
            .Field("minTotalAngle", &Self::minTotalAngle)
            .Field("baseAnimDuration", &Self::baseAnimDuration)
            .Field("baseParticleBurstCount", &Self::baseParticleBurstCount)
            .Field("animCurve", &Self::animCurve)
            .Field("StartGOPosition", &Self::StartGOPosition)
            .Field("EndGOPosition", &Self::EndGOPosition)
            .Field("AnimatedGO", &Self::AnimatedGO)
            .Field("PS", &Self::PS)
            .Field("gateHitGroundAudioItem", &Self::gateHitGroundAudioItem);
    }

    void OnHitLimitActionObject(bool, bool inSnap, BaseActionObject& currentAO) override {
        // The cast gives null for a part that is not a ring, and such a hit is ignored. The
        // strength must exceed its minimum, so with the default of 0.1 a strength of exactly 0.1
        // makes no jump.
        const auto grate = dynamic_cast<const Ring*>(&currentAO);
        if (!grate || !inSnap || calculatedIntensity <= minCalulatedIntensityForPlay) return;
        // The grate's whole range of turn is measured, not how far it fell: a range from 0 to 90
        // passes the default 40, one from 0 to 40 does not.
        if (grate->rotationInfo.endAngle - grate->rotationInfo.startAngle <= minTotalAngle) return;
        StartRoutine(Jump());
    }

    void OnEndDragActionObject(PointerEvent&, BaseActionObject& current) override {
        // The phase is taken at release because the grate has moved on by the time it hits the
        // limit. The strength is kept until the next drag ends, so a further hit without a new
        // drag uses it again.
        if (const auto grate = dynamic_cast<const Ring*>(&current))
            calculatedIntensity = IntensityCurve.Evaluate(grate->getRotatingPhase());
    }

private:
    /// Jumps may overlap; each fires its own burst, and all follow the latest release.
    Routine Jump() {
        // Copied, so that a change to the field does not alter the length of a jump under way.
        const float duration = baseAnimDuration;
        if (PS) {
            // A system set up without bursts gets one, since front() needs an element.
            if (PS->bursts.empty()) PS->bursts.emplace_back();
            // A strength of 0.5 with the default base of 20 gives 10 particles.
            PS->bursts.front().count = RoundToInt(calculatedIntensity * static_cast<float>(baseParticleBurstCount));
            // Stopped first, so that a system still playing from an earlier jump starts over.
            PS->Stop();
            PS->Play();
        }
        PuzzleKit::Play(gateHitGroundAudioItem);
        const Vec3 start = StartGOPosition->LocalPosition(), end = EndGOPosition->LocalPosition();
        // Time is added before the bars are placed, so the last pass lies at or beyond the
        // duration: steps of 0.4 seconds over 1 second give 0.4, 0.8 and 1.2. With a duration of 0
        // the bars do not move, though the dust and sound have already started.
        for (float elapsed = 0; elapsed < duration;) {
            elapsed += Time::Delta();
            // The strength is read anew in each frame, which is how a later release changes a
            // running jump. At the default curve's peak of 1, a strength of 0.5 lifts the bars
            // halfway from start to end.
            const float lift = animCurve.Evaluate(PuzzleKit::PhaseOf(elapsed, duration)) * calculatedIntensity;
            AnimatedGO->SetLocalPosition(Lerp(start, end, lift));
            co_await NextFrame{};
        }
    }

    Curve IntensityCurve = Curve{{{0, 0}, {1, 1}}};  ///< From the grate's phase at release to the drop's strength.
    float calculatedIntensity = 0;                   ///< Of the last release.
    float minCalulatedIntensityForPlay = 0.1f;
    float minTotalAngle = 40;  ///< Degrees.
    float baseAnimDuration = 1;
    int baseParticleBurstCount = 20;
    Curve animCurve = Curve{{{0, 0}, {0.5f, 1}, {1, 0}}};  ///< Up and back down.
    Ref<Transform> StartGOPosition;                        ///< The bars at rest,
    Ref<Transform> EndGOPosition;                          ///< and at their highest.
    Ref<Transform> AnimatedGO;                             ///< The bars.
    Ref<ParticleSystem> PS;
    std::string gateHitGroundAudioItem = "gate_hit_S";
};
ENGINE_TYPE(Custom_SewerBars, Behaviour);

}  // namespace
