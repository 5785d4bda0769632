/*
 * Casts pointer rays at physics colliders, reduces the hits to a single one, and changes which
 * layers can be hit as input is locked and unlocked. A raycast also stores the pointer's hits on
 * the input area layer, and getRayCastResult later searches those for colliders that its caller
 * accepts. Apart from that, the class keeps a list of action objects and a timer routine that is
 * started and stopped along with it.
 */
#include "KVT/General/InputControl/PhysicRayCaster.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Helpers/Layers.h"

using namespace Engine;

namespace KVT::General::InputControl {
namespace {

namespace Layers = Zelph::Helpers::Layers;

int LayerOf(const PointerHit& hit) {
    return hit.object->Layer();
}

}  // namespace

ENGINE_TYPE(PhysicRayCaster, PhysicsRayCaster);

void PhysicRayCaster::Wake() {
    PhysicRaycasterSingleton::Wake();
    // Read before the handlers are joined, since they replace the mask and OnFlagUnlock needs this
    // one to restore it.
    LayersDefault = EventMask();
    LayerStageCollider = LayerMask::Named(Layers::STAGE_COLLIDER_LAYER);
    const auto control = Zelph::Core::LogicControllerManager::Instance();
    control->FlagLock.Join(this, &PhysicRayCaster::OnFlagLock);
    control->FlagUnlock.Join(this, &PhysicRayCaster::OnFlagUnlock);
}

void PhysicRayCaster::OnFlagLock(Flags flag, Flags stackImage) {
    // A move that can be cancelled is turned round by choosing a stage.
    if (flag == Flags::Input) {
        // While a transition is being cancelled no layer is left in the mask; otherwise the stage
        // colliders alone remain.
        SetEventMask(HasAny(stackImage, Flags::CancelingTransition) ? LayerMask{} : LayerStageCollider);
    }
}

void PhysicRayCaster::OnFlagUnlock(Flags flag, Flags) {
    if (flag == Flags::Input) SetEventMask(LayersDefault);
}

void PhysicRayCaster::Raycast(const PointerEvent& eventData, std::vector<PointerHit>& resultAppendList) {
    // LayerOf reads through the object, so hits without one must go before the layers are
    // compared.
    std::erase_if(resultAppendList, [](const PointerHit& hit) { return !hit.object; });
    PhysicsRayCaster::Raycast(eventData, resultAppendList);
    // The pointer's entry in inputArea is then left as it was, so getRayCastResult answers from
    // its last raycast that had hits.
    if (resultAppendList.empty()) return;

    // Copied before the cut below, so that input areas behind a blocker are still found.
    auto& areaHits = inputArea[eventData.pointerId] = resultAppendList;
    const int areaLayer = LayerNamed(Layers::INPUT_AREA_LAYER);
    std::erase_if(areaHits, [&](const PointerHit& hit) { return LayerOf(hit) != areaLayer; });

    // A blocker in first place cuts nothing away.
    const auto blocker = std::ranges::find(resultAppendList, LayerNamed(Layers::BLOCKING_LAYER), LayerOf);
    // Hits A, blocker, B leave only A. Without a blocker, find gives the end and nothing is
    // erased.
    if (blocker != resultAppendList.begin()) resultAppendList.erase(blocker, resultAppendList.end());
    // The lowest layer number wins, and the earlier hit among equals. The list cannot be empty
    // here, because the cut is left out when it would take everything.
    resultAppendList = {*std::ranges::min_element(resultAppendList, {}, LayerOf)};
}

bool PhysicRayCaster::getRayCastResult(int fingerID, const std::vector<ObjectList>& possibleColliders,
                                       PointerHit& result) const {
    // Cleared first, so that a false return comes with an empty hit.
    result = {};
    const auto hits = inputArea.find(fingerID);
    if (hits == inputArea.end()) return false;
    for (const PointerHit& hit : hits->second) {
        if (!checkInputInPossibleColliders(hit.object, possibleColliders)) continue;
        result = hit;
        return true;
    }
    return false;
}

// It is enough for the object to be in one of the lists.
bool PhysicRayCaster::checkInputInPossibleColliders(Ref<SceneObject> object,
                                                    const std::vector<ObjectList>& possibleColliders) {
    return std::ranges::any_of(possibleColliders, [&](const ObjectList& list) {
        return std::find(list.begin(), list.end(), object) != list.end();
    });
}

void PhysicRayCaster::addNewActionObject(Ref<ActionObject> ao, float timer) {
    StopRoutine(AOTimerCouritine);
    // Asked before the new object joins the list: the timer starts only for the first live one,
    // and a further object just stops it.
    if (!isAOUnderControl()) AOTimerCouritine = StartRoutine(timerForRighClick(timer));
    actionObjects.push_back(ao);
}

void PhysicRayCaster::removeActionObject(Ref<ActionObject> ao) {
    // One occurrence is taken off, so an object that was added twice has to be removed twice.
    const auto found = std::find(actionObjects.begin(), actionObjects.end(), ao);
    if (found != actionObjects.end()) actionObjects.erase(found);
    if (!isAOUnderControl()) StopRoutine(AOTimerCouritine);
}

bool PhysicRayCaster::isAOUnderControl() const {
    // References in the list can be empty, so a list with elements does not yet mean a live
    // object.
    return std::ranges::any_of(actionObjects, [](const Ref<ActionObject>& ao) { return static_cast<bool>(ao); });
}

// The count covers only objects with multi-input, but the result covers any live one, so true can
// come with a count of 0.
bool PhysicRayCaster::isAOUnderControl(int& multiInputAOCount) const {
    multiInputAOCount = static_cast<int>(std::ranges::count_if(
        actionObjects, [](const Ref<ActionObject>& ao) { return ao && ao->MultiInputEnabled(); }));
    return isAOUnderControl();
}

void PhysicRayCaster::ReleaseAllAOsForInStageZoom() {
    // Over a copy, for each one takes itself off the list.
    for (const auto& ao : std::vector(actionObjects)) {
        if (ao) ao->deactivateAO(false, false, true, false);
    }
}

Routine PhysicRayCaster::timerForRighClick(float sec) {
    co_await Seconds{sec};
}

}  // namespace KVT::General::InputControl
