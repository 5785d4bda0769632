/*
 * Keeps latches, sliders and a wheel in step by rebuilding the transform hierarchy from raycasts.
 * While a slider snaps, the wheel is released and input locked; once it ends, latches are
 * re-parented to what they meet, and groups cut off from the first link's parent drop towards
 * their start. While the wheel snaps, the sliders are off; once it ends, their lines are measured
 * afresh and the end of the game is checked. During movement, boundary rays tell the wheel when a
 * piece comes too near the top or bottom.
 */
#include "MiniGames/LatchWeightsMiniGame.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Raycast.h"
#include "KVT/General/Helpers/GeneralMath.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Helpers/Layers.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;
namespace Layers = KVT::Zelph::Helpers::Layers;

ENGINE_TYPE(LatchWeightsMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

namespace {

/// Half of a 9 cm cell, by which a line's ends stand off the last pieces.
constexpr float EndOffset = 0.045f;

/// Re-parents keeping the world pose, unless the child holds the parent: the engine refuses a cycle with an error.
void Adopt(Transform& parent, Transform& child) {
    if (!parent.IsWithin(child)) child.SetParent(parent);
}

/// Whole centimetres and cells round half to even.
float RoundHalfToEven(float value) {
    // Relies on the default rounding mode, in which 8.5 gives 8 and 9.5 gives 10; `std::round`
    // would give 9 for the first.
    return std::nearbyint(value);
}

}  // namespace

void LatchWeightsMiniGame::BetweenPoints::Describe(Type<BetweenPoints>& type) {
    type.Field("rayCastOrigin", &BetweenPoints::rayCastOrigin)
        .Field("child", &BetweenPoints::child)
        .Field("parent", &BetweenPoints::parent);
}

void LatchWeightsMiniGame::LatchPoints::Describe(Type<LatchPoints>& type) {
    type.Field("rayCastOrigin", &LatchPoints::rayCastOrigin)
        .Field("latch", &LatchPoints::latch)
        .Field("startLatchPosition", &LatchPoints::startLatchPosition);
}

void LatchWeightsMiniGame::Describe(Type<LatchWeightsMiniGame>& type) {
    using Self = LatchWeightsMiniGame;
    type.Field("mainCircle", &Self::mainCircle)
        .Field("minigameLinesColliders", &Self::minigameLinesColliders)
        .Field("topCollider", &Self::topCollider)
        .Field("bottomCollider", &Self::bottomCollider)
        .Field("betweenPoints", &Self::betweenPoints)
        .Field("latchPoints", &Self::latchPoints)
        .Field("speedCurveDrop", &Self::speedCurveDrop)
        .Field("durationDrop", &Self::durationDrop)
        .Field("controllers", &Self::controllers)
        .Field("distanceForNextPath", &Self::distanceForNextPath)
        .Field("distanceCollisionTopBottom", &Self::distanceCollisionTopBottom)
        .Field("tmpColliders", &Self::tmpColliders)
        .Field("finishDistance", &Self::finishDistance)
        .Field("minimumDistanceToMoveLatchDown", &Self::minimumDistanceToMoveLatchDown);
}

void LatchWeightsMiniGame::EnablePieces(bool enabled) {
    PuzzleKit::Enable(*mainCircle, enabled);
    PuzzleKit::Switch(minigameLinesColliders, enabled);
    SetSliders(enabled);
    SetColliders(enabled);
}

void LatchWeightsMiniGame::SetSliders(bool active) {
    for (const Ref<Slider>& slider : controllers) {
        if (active) {
            PuzzleKit::Activate(*slider);
        } else {
            PuzzleKit::Release(*slider);
        }
    }
}

void LatchWeightsMiniGame::SetColliders(bool enabled) {
    // The two boundary colliders may be left unset, unlike the wheel, which is used without a
    // check.
    if (topCollider) topCollider->SetEnabled(enabled);
    if (bottomCollider) bottomCollider->SetEnabled(enabled);
    PuzzleKit::Switch(tmpColliders, enabled);
}

// A yes also leaves the game, so this is not a plain query.
bool LatchWeightsMiniGame::IsMiniGameFinished() {
    if (!correctStageUsage() || !checkCorrectHeightLatches()) return false;
    exitMiniGame();
    return true;
}

bool LatchWeightsMiniGame::checkCorrectHeightLatches() const {
    // `finishDistance` is a height in world space, and a latch exactly at it does not count yet.
    // With no latch points at all the answer is true.
    return std::ranges::all_of(latchPoints,
                               [this](const LatchPoints& point) { return point.latch->Position().y > finishDistance; });
}

void LatchWeightsMiniGame::OnStartSnappingActionObject(bool, BaseActionObject& currentAO) {
    if (dynamic_cast<Wheel*>(&currentAO)) {
        SetSliders(false);
        return;
    }
    PuzzleKit::Release(*mainCircle);
    // Stays locked past the end of the snap: `waitForCorrectPosition` unlocks it after the last
    // drop, so both must change together.
    LogicControllerManager::Instance()->lockControl(GameControlingFlagsEnum::Input);
}

void LatchWeightsMiniGame::OnEndSnappingActionObject(bool, BaseActionObject& currentAO) {
    if (!dynamic_cast<Wheel*>(&currentAO)) {
        // A slider's snap does not ask for the end of the game; it only settles the latches, and
        // the check comes with the wheel's next snap.
        StartRoutine(waitForCorrectPosition());
        return;
    }
    // The wheel is refreshed before the lines are measured, as these are built from the positions
    // of the pieces at that moment.
    currentAO.hardRefresh();
    checkControllersLines();
    SetSliders(true);
    CheckEndMiniGame();
}

void LatchWeightsMiniGame::OnMovingActionObject(bool, BaseActionObject&) {
    checkBoundaries();
}

void LatchWeightsMiniGame::OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject&) {
    // The links are renewed first, because the fall test reads its groups from the hierarchy.
    setParentByBetweenPoints();
    if (!checkIfLatchWillBeDown()) return;
    for (const Ref<Slider>& slider : controllers) slider->deactivateAO(false, true, true, false);
}

// Casts a ray down from each link's origin. With nothing below, the child goes to the minigame's
// own transform and is thereby cut loose; otherwise it joins its parent, and the first thing hit
// joins the child.
void LatchWeightsMiniGame::setParentByBetweenPoints() {
    for (const BetweenPoints& link : betweenPoints) {
        const auto hits = RaycastAll({link.rayCastOrigin->Position(), -link.rayCastOrigin->Up()},
                                     LayerMask::Named(Layers::PHYSIC_COL_A));
        if (hits.empty()) {
            Adopt(GetTransform(), *link.child);
            continue;
        }
        Adopt(*link.parent, *link.child);
        // What the latch rests on may be one of its own ancestors, which cannot become its child.
        Adopt(*link.child, hits.front().collider->GetTransform());
    }
}

void LatchWeightsMiniGame::handleLatchPoints() {
    for (const LatchPoints& point : latchPoints) {
        const auto hits = RaycastAll({point.rayCastOrigin->Position(), -point.rayCastOrigin->Up()},
                                     LayerMask::Named(Layers::ACTION_OBJECT_LAYER));
        for (const RaycastHit& hit : hits) {
            if (hit.collider) Adopt(*point.latch, hit.collider->GetTransform());
        }
    }
}

// Sorts the linked pieces into chains that hang together now. Walking from the last link back
// finds long chains first: with links B under A and then C under B, C yields {C, B, A} and B is
// skipped. If C is loose, the result is {C} and {B, A}.
std::vector<LatchWeightsMiniGame::Group> LatchWeightsMiniGame::BuildGroups() const {
    std::vector<Group> groups;
    for (auto link = betweenPoints.rbegin(); link != betweenPoints.rend(); ++link) {
        if (std::ranges::any_of(groups, [&](const Group& group) { return PuzzleKit::Lists(group, *link->child); }))
            continue;
        Group group;
        returnGroupByCorrectParent(link->child, group);
        if (group.empty()) group.push_back(link->child);
        groups.push_back(std::move(group));
    }
    return groups;
}

// Climbs from a piece to its parent as long as a link matches the real hierarchy, adding each
// once. The topmost piece therefore ends up last, which the drop depends on. The climb ends
// because a hierarchy has no cycles.
void LatchWeightsMiniGame::returnGroupByCorrectParent(const Ref<Transform>& latch, Group& group) const {
    for (const BetweenPoints& link : betweenPoints) {
        if (link.child != latch || link.child->Parent() != link.parent) continue;
        if (!PuzzleKit::Lists(group, *link.child)) group.push_back(link.child);
        if (!PuzzleKit::Lists(group, *link.parent)) group.push_back(link.parent);
        returnGroupByCorrectParent(link.parent, group);
    }
}

// A group moves as one body, so its shortest way to a start position limits the whole: with
// members 0.18 and 0.09 away, it drops 0.09. Infinity means that none of its pieces is a latch
// point.
float LatchWeightsMiniGame::findNearestDistanceLatch(const Group& group) const {
    float nearest = Infinity;
    for (const Ref<Transform>& latch : group) {
        const auto point =
            std::ranges::find_if(latchPoints, [&](const LatchPoints& each) { return each.latch == latch; });
        if (point != latchPoints.end())
            nearest = std::min(nearest, Distance(latch->Position(), point->startLatchPosition->Position()));
    }
    return nearest;
}

bool LatchWeightsMiniGame::Falls(const Group& group) const {
    // The first link's parent is the anchor, so the group that holds it stays up at any height.
    const bool anchored = !betweenPoints.empty() && PuzzleKit::Lists(group, *betweenPoints.front().parent);
    const float distance = findNearestDistanceLatch(group);
    return !anchored && std::isfinite(distance) && distance > minimumDistanceToMoveLatchDown;
}

bool LatchWeightsMiniGame::checkIfLatchWillBeDown() const {
    return std::ranges::any_of(BuildGroups(), [this](const Group& group) { return Falls(group); });
}

Routine LatchWeightsMiniGame::setLatchDownIfNeccesary() {
    for (int frame = 0; frame < 3; ++frame) co_await WAIT_FOR_END_OF_FRAME;
    // The groups are fixed once before the first drop, but each one's distance is measured when
    // its turn comes. The drops run one after another.
    const std::vector<Group> groups = BuildGroups();
    for (size_t index = 0; index < groups.size(); ++index) {
        const Group& group = groups[index];
        if (!Falls(group)) continue;
        // Moving the last entry is enough, since the others hang below it in the hierarchy.
        const Ref<Transform> top = group.back();
        const Vec3 landing = top->Position() - Vec3{0, findNearestDistanceLatch(group), 0};
        const RoutineHandle drop = Managers::CustomCoroutinesManager::Instance()->move(
            top, landing, durationDrop, speedCurveDrop, true, LogicControllerManager::Everything);
        co_await drop;
        // The dropped pieces now stand in other rows, so the sliders' lines have to be measured
        // again.
        checkControllersLines();
    }
}

Routine LatchWeightsMiniGame::waitForCorrectPosition() {
    for (int frame = 0; frame < 3; ++frame) co_await WAIT_FOR_END_OF_FRAME;
    // The latch points come first, so the links between latches have the last word on a piece that
    // both would adopt.
    handleLatchPoints();
    setParentByBetweenPoints();
    const RoutineHandle drop = StartRoutine(setLatchDownIfNeccesary());
    co_await drop;
    LogicControllerManager::Instance()->unlockControl(GameControlingFlagsEnum::Input);
    PuzzleKit::Activate(*mainCircle);
}

// Steps from piece to piece along `direction` while the next is nearer than `distanceForNextPath`,
// and returns the last one's position. With no neighbour that is the slider's own position.
Vec3 LatchWeightsMiniGame::LineEnd(const Slider& slider, Vec3 direction) const {
    const LayerMask pieces = LayerMask::Named(Layers::CUSTOM_MINIGAME_LAYER);
    std::vector<Ref<Transform>> reached;
    Ref<Transform> last = slider.GetTransform();
    for (;;) {
        const auto hit = Raycast({last->Position(), direction}, pieces);
        if (!hit || hit->distance >= distanceForNextPath) break;
        const Ref<Transform> piece = hit->collider->GetTransform();
        // A piece whose origin lies before its own collider would be met again and again.
        if (PuzzleKit::Lists(reached, *piece)) break;
        reached.push_back(piece);
        last = piece;
    }
    return last->Position();
}

void LatchWeightsMiniGame::checkControllersLines() {
    for (const Ref<Slider>& slider : controllers) {
        const Vec3 forward = slider->GetTransform().Forward();
        // The offsets lie along world x, so they lengthen the line only if the slider's forward
        // points to negative x. End pieces at 0 and 0.18 then give -0.045 and 0.225, a line of
        // 0.27.
        slider->startPoint->SetPosition(LineEnd(*slider, forward) - Vec3{EndOffset, 0, 0});
        slider->endPoint->SetPosition(LineEnd(*slider, -forward) + Vec3{EndOffset, 0, 0});
        recreateSnaps(*slider);
    }
}

// Splits the line into 9 cm cells with a snap in the middle of each. For 27 cm that is three
// cells, at phases 0.167, 0.5 and 0.833, with triggers at the first and last. A line that rounds
// to no cell gets empty lists.
void LatchWeightsMiniGame::recreateSnaps(Slider& slider) {
    const float a = RoundHalfToEven(Distance(slider.startPoint->Position(), slider.endPoint->Position()) * 100);
    const float cells = RoundHalfToEven(a / 9);
    SharedList<Slider::SnapInfo> snaps;
    SharedList<Slider::TriggerInfo> triggers;
    if (cells == 1) {
        snaps->push_back({0.5f, 0.5f, 0.5f});
    } else if (cells >= 2) {
        const int count = static_cast<int>(cells);
        const float half = 4.5f / a;
        for (int i = 0; i < count; ++i) {
            // The last snap is counted back from the far end, so that a length that is no exact
            // multiple of 9 still ends evenly: 28 cm gives 0.839 and not 0.804.
            const float phase = i == 0 ? half : i == count - 1 ? 1 - half : half + 9 * static_cast<float>(i) / a;
            // Snaps reach 0.01 beyond half a cell, so neighbours overlap without a gap, while
            // triggers stay 0.01 short of it and keep apart.
            snaps->push_back({half + 0.01f, phase, half + 0.01f});
            if (i % 2 == 0) triggers->push_back({half - 0.01f, phase, half - 0.01f, ""});
        }
    }
    slider.refreshSnapsPositions(snaps);
    slider.triggerInfo = triggers;
}

void LatchWeightsMiniGame::checkBoundaries() {
    const LayerMask boundaries = LayerMask::Named(Layers::MOVE_BOUNDARY_LAYER);
    for (size_t index = 0; index < controllers.size(); ++index) {
        const Ref<Slider> slider = controllers[index];
        const auto hit = Raycast({slider->RigidBody()->Position(), slider->GetTransform().Up()}, boundaries);
        if (!hit) continue;
        // One slider at a time is remembered as touching, so the wheel is told once and not on
        // every move. A distance equal to the limit changes nothing.
        if (!lastCollision && hit->distance < distanceCollisionTopBottom) {
            lastCollision = slider;
            mainCircle->SetLastDirection(Wheel::Direction::Forward);
            mainCircle->EnterTriggerOccur(hit->collider.Get());
        } else if (lastCollision == slider && hit->distance > distanceCollisionTopBottom) {
            lastCollision = nullptr;
            // The wheel is let go only when no latch is still touching; the latch loop below makes
            // the same test against the sliders.
            if (!lastLatchCollision) mainCircle->ExitTriggerOccur(hit->collider.Get());
        }
    }
    for (size_t index = 0; index < latchPoints.size(); ++index) {
        const Ref<Transform> latch = latchPoints[index].latch;
        // Latches look down where sliders look up, so this half guards the lower boundary and
        // gives the wheel the opposite direction. A ray that meets nothing leaves the remembered
        // touch as it is.
        const auto hit = Raycast({latch->Position(), -latch->Up()}, boundaries);
        if (!hit) continue;
        if (!lastLatchCollision && hit->distance < distanceCollisionTopBottom) {
            lastLatchCollision = latch;
            mainCircle->SetLastDirection(Wheel::Direction::Back);
            mainCircle->EnterTriggerOccur(hit->collider.Get());
        } else if (lastLatchCollision == latch && hit->distance > distanceCollisionTopBottom) {
            lastLatchCollision = nullptr;
            if (!lastCollision) mainCircle->ExitTriggerOccur(hit->collider.Get());
        }
    }
}
