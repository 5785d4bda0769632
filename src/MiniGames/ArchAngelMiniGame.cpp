/*
 * Drives two puzzles from the trigger zones their pieces enter. In the first, one circle chooses a
 * way and the other sends the angel along it; each step is added to the path and to the line, and
 * coming back to a point already left, or reaching the end too early, plays the path backwards to
 * the start. Its motions are routines that lock the controls while they run and share
 * currentPoint, previousPoint and path. In the second, each slider in its zone turns a spiral, and
 * once all are in place the spirals keep turning.
 */
#include "MiniGames/ArchAngelMiniGame.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Material.h"
#include "KVT/General/Helpers/GeneralMath.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;

ENGINE_TYPE(ArchAngelMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);
ENGINE_TYPE(ArchAngelBottomMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

namespace {

/// How far a timed motion has got, along its curve; one of no length is over at once, even in a frame of no time.
float Progress(float elapsed, float duration, const Curve& curve) {
    return curve.Evaluate(PuzzleKit::PhaseOf(elapsed, duration));
}

void Play(const std::string& item) {
    // Without an audio manager the sound is skipped and the puzzle goes on.
    if (const auto audio = Managers::AudioManager::Instance(true)) audio->PlayAudioSound(item);
}

}  // namespace

void ArchAngelMiniGame::Point::Describe(Type<Point>& type) {
    type.Field("mainPoint", &Point::mainPoint)
        .Field("aroundPoints", &Point::aroundPoints)
        .Field("currentIndex", &Point::currentIndex);
}

void ArchAngelMiniGame::Describe(Type<ArchAngelMiniGame>& type) {
    using Self = ArchAngelMiniGame;
    type.Field("arrowMoveAudioItem", &Self::arrowMoveAudioItem)
        .Field("arrowMoveShortAudioItem", &Self::arrowMoveShortAudioItem)
        .Field("directionCircle", &Self::directionCircle)
        .Field("moveCircle", &Self::moveCircle)
        .Field("movingAngel", &Self::movingAngel)
        .Field("rotationAngelArrow", &Self::rotationAngelArrow)
        .Field("allPoints", &Self::allPoints)
        .Field("lineRenderer", &Self::lineRenderer)
        .Field("finishLineRenderer", &Self::finishLineRenderer)
        .Field("tilingScaleX", &Self::tilingScaleX)
        .Field("rotationTime", &Self::rotationTime)
        .Field("movingTime", &Self::movingTime)
        .Field("movingTimeBack", &Self::movingTimeBack)
        .Field("rotationTimeBack", &Self::rotationTimeBack)
        .Field("phaseCurve", &Self::phaseCurve)
        .Method("FinishLineRendererUpdateMaterialTiling", &Self::FinishLineRendererUpdateMaterialTiling);
}

void ArchAngelMiniGame::Wake() {
    BaseMiniGame::Wake();
    // Leaves before front and back are taken, which an empty list does not have.
    if (allPoints.empty()) return;
    // These point into allPoints, so the list must not grow, shrink or be reordered from here on.
    // The first point is the start and the last is the goal.
    currentPoint = &allPoints.front();
    endPoint = &allPoints.back();
    // Has to be read before initGame, which sets the arrow to this value.
    initRotation = rotationAngelArrow->Rotation();
    initGame();
    // Kept from the arrow's starting pose, because its own up direction may change as it turns.
    // TurnArrowTo uses this fixed one as its reference.
    transformUpAngelArrow = rotationAngelArrow->Up();
}

void ArchAngelMiniGame::EnablePieces(bool enabled) {
    PuzzleKit::Enable(*directionCircle, enabled);
    PuzzleKit::Enable(*moveCircle, enabled);
}

// Puts the path, line, arrow and choices back to the start, but does not move the angel: on a
// reset moveObjectBack has already brought it there. Needs at least one point.
void ArchAngelMiniGame::initGame() {
    path.clear();
    // The line begins with a single position, and each step adds one. One position left therefore
    // means the angel is back at the start, which moveObjectBack tests.
    lineRenderer->positions = {allPoints.front().mainPoint->LocalPosition()};
    rotationAngelArrow->SetRotation(initRotation);
    // With both on the start there is no point the angel came from, so no neighbour is ruled out
    // as the way back.
    currentPoint = previousPoint = &allPoints.front();
    for (Point& point : allPoints) point.currentIndex = 0;
}

void ArchAngelMiniGame::OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone,
                                                              BaseActionObject& currentAO) {
    // Comes before the checks, so the player loses hold of the piece even when nothing follows.
    currentAO.releaseObject(false);
    if (!currentPoint || currentPoint->aroundPoints.empty()) return;
    // The type of the piece tells what is meant: the turning one picks a way, the sliding one
    // walks it.
    if (dynamic_cast<SnapNormalRotationActionObject*>(&currentAO)) {
        // A zone with a name other than UP_ROTATION counts as down.
        getNewCorrectIndex(currentPoint->currentIndex,
                           triggerZone == UP_ROTATION ? RotationArrow::UP : RotationArrow::DOWN);
        rotateArrowForNextPoint();
    } else if (dynamic_cast<SnapLinearBasicMovementCustomDefinedActionObject*>(&currentAO)) {
        if (const Ref<Transform> way = ChosenWay()) StartRoutine(moveObjectWithHandle(way, movingAngel));
    }
}

void ArchAngelMiniGame::getNewCorrectIndex(int index, RotationArrow rot) {
    const auto& around = currentPoint->aroundPoints;
    const int count = static_cast<int>(around.size());
    if (count == 0) return;
    const int step = rot == RotationArrow::UP ? 1 : -1;
    // Skips the way back; where that is the only way, a lap leaves the arrow as it was.
    for (int lap = 0; lap < count; ++lap) {
        // The added count keeps the index from going negative, as a remainder in C++ takes the
        // sign of the dividend. With three ways, going down from 0 gives -1, then 2; if 2 is the
        // way back, the next lap gives 1.
        index = ((index + step) % count + count) % count;
        if (around[index] != previousPoint->mainPoint) {
            currentPoint->currentIndex = index;
            return;
        }
    }
}

void ArchAngelMiniGame::setNewIndex() {
    const auto& around = currentPoint->aroundPoints;
    // Takes the first way in list order that does not lead back, whatever was chosen here before.
    // If there is none, the index stays.
    const auto way =
        std::ranges::find_if(around, [&](const Ref<Transform>& each) { return each != previousPoint->mainPoint; });
    if (way != around.end()) currentPoint->currentIndex = static_cast<int>(way - around.begin());
}

void ArchAngelMiniGame::rotateArrowForNextPoint() {
    Play(arrowMoveAudioItem);
    // An angel that has walked into a point with no way on stays there, and so does the arrow.
    if (const Ref<Transform> way = ChosenWay()) TurnArrowTo(way->Position(), rotationTime);
}

Ref<Transform> ArchAngelMiniGame::ChosenWay() const {
    const auto& around = currentPoint->aroundPoints;
    const int index = currentPoint->currentIndex;
    // The index is also a field in content, so it is checked against the list. An empty list or an
    // index outside it gives null, which callers take as no way to go.
    return index >= 0 && index < static_cast<int>(around.size()) ? around[index] : nullptr;
}

void ArchAngelMiniGame::TurnArrowTo(Vec3 point, float time) {
    // The direction runs from where the arrow is now, so the result holds for the position at the
    // time of the call.
    const Quat look = Quat::LookRotation(point - rotationAngelArrow->Position(), transformUpAngelArrow);
    StartRoutine(rotationCor(rotationAngelArrow, look, time));
}

// Gives the address of the entry in allPoints, which lets points be compared by pointer elsewhere.
// Null means that no point has this transform.
ArchAngelMiniGame::Point* ArchAngelMiniGame::PointAt(const Transform& mainPoint) {
    const auto point = PuzzleKit::FindEntry(allPoints, &Point::mainPoint, mainPoint);
    return point == allPoints.end() ? nullptr : &*point;
}

// A point counts once a step has started from it; the point the angel stands on does not count
// until it moves on or unless it was left before.
bool ArchAngelMiniGame::HasLeft(const Point& point) const {
    return std::ranges::any_of(path, [&](const PathPoint& step) { return step.from == &point; });
}

bool ArchAngelMiniGame::IsSolvedBy() const {
    if (currentPoint != endPoint) return false;
    // Leaves out the last point, which is the goal and need not be left. With points A, B and C,
    // the walk A, B, C solves it, while A, C ends on the goal with B never left.
    return std::all_of(allPoints.begin(), allPoints.end() - 1, [this](const Point& point) { return HasLeft(point); });
}

// Moves the free end of the line along with the angel, then fits the tiling to the new length.
void ArchAngelMiniGame::SetLastLinePosition(Vec3 position) {
    if (!lineRenderer->positions.empty()) lineRenderer->positions.back() = position;
    LineRendererUpdateMaterialTiling();
}

void ArchAngelMiniGame::FinishLineRendererUpdateMaterialTiling() {
    UpdateTiling(finishLineRenderer);
}

void ArchAngelMiniGame::UpdateTiling(const Ref<LineRenderer>& line) {
    const Ref<Material> material = line ? line->SharedMaterial() : nullptr;
    if (!material) return;
    Vec4 scaleAndOffset = material->GetVector("_MainTex_ST");
    // Changes the horizontal scale and keeps the other three parts. A length of 7 with a factor of
    // 0.5 gives 3.5 repeats, so the pattern repeats more often as the line grows instead of
    // stretching.
    scaleAndOffset.x = LineLenght(*line) * tilingScaleX;
    material->SetVector("_MainTex_ST", scaleAndOffset);
}

float ArchAngelMiniGame::LineLenght(const LineRenderer& line) {
    // The positions are measured in a buffer of the puzzle's own, and the smaller count keeps the
    // copy inside it; positions beyond its size do not add to the length.
    const size_t count = std::min(line.positions.size(), positions.size());
    std::copy_n(line.positions.begin(), count, positions.begin());
    float length = 0;
    // Adds up the distances between neighbours: (0,0,0), (3,0,0), (3,4,0) gives 3 + 4 = 7. With no
    // position or just one the length is 0.
    for (size_t i = 1; i < count; ++i) length += Distance(positions[i - 1], positions[i]);
    return length;
}

Routine ArchAngelMiniGame::rotationCor(Ref<Transform> object, Quat endRotation, float time) {
    const Ref<LogicControllerManager> controls = LogicControllerManager::Instance();
    controls->LockEverything();
    const Quat start = object->Rotation();
    // Time is added before it is used, so the last pass is the one that goes beyond the duration:
    // with a time of 1 and frames of 0.4 the passes run at 0.4, 0.8 and 1.2. If the object
    // disappears the loop ends, and the unlock below still runs.
    for (float elapsed = 0; elapsed <= time && object;) {
        elapsed += Time::Delta();
        object->SetRotation(Lerp(start, endRotation, Progress(elapsed, time, phaseCurve)));
        co_await WAIT_FOR_END_OF_FRAME;
    }
    controls->UnlockEverything();
}

Routine ArchAngelMiniGame::moveObjectWithHandle(Ref<Transform> target, Ref<Transform> angel) {
    Point* arrived = PointAt(*target);
    // A target that is not a point of the puzzle ends the step before the line, the path or the
    // locks are touched.
    if (!arrived) co_return;
    // The new entry starts where the angel stands and becomes the line's moving end, so the entry
    // before it stays fixed at the point being left.
    lineRenderer->positions.push_back(angel->LocalPosition());
    // The order matters: the old point must be saved before it is overwritten, and the path entry
    // needs both.
    previousPoint = currentPoint;
    currentPoint = arrived;
    path.push_back({currentPoint, previousPoint});
    // Worked out after the path has its new entry, since the point just left has to count. The
    // result is kept for the end of the walk, where a solved puzzle neither resets nor turns the
    // arrow.
    const bool solved = IsSolvedBy();
    // The puzzle says so while the angel still walks its last step.
    if (solved) CheckEndMiniGame();

    const Ref<LogicControllerManager> controls = LogicControllerManager::Instance();
    controls->LockEverything();
    const Vec3 start = angel->Position();
    for (float elapsed = 0; elapsed <= movingTime;) {
        elapsed += Time::Delta();
        angel->SetPosition(Lerp(start, target->Position(), Progress(elapsed, movingTime, phaseCurve)));
        SetLastLinePosition(angel->LocalPosition());
        co_await WAIT_FOR_END_OF_FRAME;
    }
    controls->UnlockEverything();
    // Puts the line's end on the target itself, whatever value the curve ends with.
    SetLastLinePosition(target->LocalPosition());
    if (solved) co_return;

    // The walk has failed if the point was left before, as in A, B, C, A, or if it is the goal
    // reached with points still missing.
    if (HasLeft(*currentPoint) || currentPoint == endPoint) {
        StartRoutine(resetPath());
    } else {
        // The way is chosen first, because rotateArrowForNextPoint turns towards the chosen one.
        setNewIndex();
        rotateArrowForNextPoint();
    }
}

// Walks the path from its last step to its first, sending the angel to the point each step came
// from. For A, B, C, A it goes back to C, then B, then A. Entries are not removed on the way;
// initGame empties the path at the end.
Routine ArchAngelMiniGame::resetPath() {
    for (size_t index = path.size(); index-- > 0;) {
        // The routine waits between steps, and initGame can empty the path meanwhile, so the index
        // is checked again before use.
        if (index >= path.size()) break;
        const PathPoint step = path[index];
        StartRoutine(moveObjectBack(step.from->mainPoint, movingAngel, step.current->mainPoint));
        co_await Seconds{movingTimeBack};
    }
}

Routine ArchAngelMiniGame::moveObjectBack(Ref<Transform> target, Ref<Transform> angel, Ref<Transform> lookPoint) {
    const Ref<LogicControllerManager> controls = LogicControllerManager::Instance();
    controls->LockEverything();
    const Vec3 start = angel->Position();
    bool turned = false;
    for (float elapsed = 0; elapsed <= movingTimeBack;) {
        elapsed += Time::Delta();
        // Once the angel is a quarter of the way back, the arrow turns once towards the point it
        // is leaving: with a time of 0.8 that happens after 0.2 seconds. The flag stops later
        // frames from starting further turns.
        if (!turned && elapsed > movingTimeBack / 4 && lineRenderer->positions.size() > 1) {
            turned = true;
            Play(arrowMoveShortAudioItem);
            TurnArrowTo(lookPoint->Position(), rotationTimeBack);
        }
        angel->SetPosition(Lerp(start, target->Position(), Progress(elapsed, movingTimeBack, phaseCurve)));
        SetLastLinePosition(angel->LocalPosition());
        co_await WAIT_FOR_END_OF_FRAME;
    }
    // Takes off the entry that moveObjectWithHandle added for this step, so the line ends at the
    // point now reached.
    if (!lineRenderer->positions.empty()) lineRenderer->positions.pop_back();
    LineRendererUpdateMaterialTiling();
    // Gives the turn started above time to finish before initGame may set the arrow's rotation,
    // which the turn would otherwise overwrite.
    co_await Seconds{rotationTimeBack};
    if (lineRenderer->positions.size() == 1) initGame();
    controls->UnlockEverything();
}

void ArchAngelBottomMiniGame::Controller::Describe(Type<Controller>& type) {
    type.Field("ao", &Controller::ao).Field("spiral", &Controller::spiral).Field("isDone", &Controller::isDone);
}

void ArchAngelBottomMiniGame::Describe(Type<ArchAngelBottomMiniGame>& type) {
    using Self = ArchAngelBottomMiniGame;
    type.Field("controllers", &Self::controllers)
        .Field("speedRotateWheel", &Self::speedRotateWheel)
        .Field("rotateFinish", &Self::rotateFinish)
        .Method("stopRotateAll", &Self::stopRotateAll);
}

void ArchAngelBottomMiniGame::EnablePieces(bool enabled) {
    for (const Controller& controller : controllers) PuzzleKit::Enable(*controller.ao, enabled);
}

// More than a question: when all sliders are done, the call also stops and releases them and sets
// the spirals turning for good. With no controllers in the list it counts as finished.
bool ArchAngelBottomMiniGame::IsMiniGameFinished() {
    if (!correctStageUsage()) return false;
    if (!std::ranges::all_of(controllers, [](const Controller& controller) { return controller.isDone; })) return false;
    for (const Controller& controller : controllers) {
        controller.ao->stopObject(false);
        PuzzleKit::Release(*controller.ao);
    }
    startRotateAll();
    return true;
}

ArchAngelBottomMiniGame::Controller* ArchAngelBottomMiniGame::ControllerOf(const BaseActionObject& ao) {
    const auto controller = PuzzleKit::FindEntry(controllers, &Controller::ao, ao);
    return controller == controllers.end() ? nullptr : &*controller;
}

// Once rotateFinish is set, zone reports are ignored, as are pieces that belong to no controller.
void ArchAngelBottomMiniGame::OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) {
    Controller* controller = rotateFinish ? nullptr : ControllerOf(currentAO);
    if (!controller) return;
    Restart(*controller);
    // Set before the check, so that this slider counts in it.
    controller->isDone = true;
    CheckEndMiniGame();
}

// Undoes what entering did: the spiral stops and its slider no longer counts, so all sliders must
// be in their zones together.
void ArchAngelBottomMiniGame::OnExitTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) {
    Controller* controller = rotateFinish ? nullptr : ControllerOf(currentAO);
    if (!controller) return;
    StopRoutine(controller->rotationCour);
    controller->isDone = false;
}

void ArchAngelBottomMiniGame::Restart(Controller& controller) {
    // One routine a spiral, however often its slider reports.
    StopRoutine(controller.rotationCour);
    controller.rotationCour = StartRoutine(startRotate(controller.spiral));
}

void ArchAngelBottomMiniGame::startRotateAll() {
    for (Controller& controller : controllers) Restart(controller);
    // From here on a slider that leaves its zone can no longer stop its spiral or clear isDone.
    rotateFinish = true;
}

// Halts the spirals but leaves rotateFinish and isDone as they are, so the puzzle stays finished
// and zone reports stay ignored.
void ArchAngelBottomMiniGame::stopRotateAll() {
    for (const Controller& controller : controllers) StopRoutine(controller.rotationCour);
}

Routine ArchAngelBottomMiniGame::startRotate(Ref<Transform> spiral) {
    // Has no end of its own, so the handle kept in the controller is what stops it.
    for (;;) {
        // Scaled by frame time, so the speed does not depend on the frame rate: at a speed of 90,
        // a frame of 0.02 seconds turns it by -1.8. The minus sign reverses the direction for a
        // positive speed.
        spiral->Rotate(Vec3::Forward, -(Time::Delta() * speedRotateWheel));
        co_await WAIT_FOR_END_OF_FRAME;
    }
}
