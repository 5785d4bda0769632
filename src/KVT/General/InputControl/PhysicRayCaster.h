#pragma once

#include <map>
#include <vector>

#include "Engine/Core/SharedList.h"
#include "KVT/General/DesingPatterns/PhysicRaycasterSingleton.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"

namespace KVT::Zelph::Core::InputControl {
class BaseActionObject;
}

namespace KVT::General::InputControl {

/// Answers each pointer with the one hit of the lowest layer, remembers where it met the input areas, and knows which
/// parts are being held.
class PhysicRayCaster : public DesingPatterns::PhysicRaycasterSingleton<PhysicRayCaster> {
public:
    using ActionObject = Zelph::Core::InputControl::BaseActionObject;
    using ObjectList = Engine::SharedList<Engine::Ref<Engine::SceneObject>>;

    /// Leaves the pick alone in the list. What was in the list before takes part.
    void Raycast(const Engine::PointerEvent& eventData, std::vector<Engine::PointerHit>& resultAppendList) override;

    /// The nearest of the pointer's input-area hits on one of these objects. Without one, false and the empty hit.
    bool getRayCastResult(int fingerID, const std::vector<ObjectList>& possibleColliders,
                          Engine::PointerHit& result) const;
    static bool checkInputInPossibleColliders(Engine::Ref<Engine::SceneObject> object,
                                              const std::vector<ObjectList>& possibleColliders);

    /// Registers a grab. One that is alone counts as fresh for `timer` seconds, in which a pinch may take over.
    void addNewActionObject(Engine::Ref<ActionObject> ao, float timer);
    void removeActionObject(Engine::Ref<ActionObject> ao);

    bool isAOUnderControl() const;
    /// Also counts the held parts that allow another to be held with them.
    bool isAOUnderControl(int& multiInputAOCount) const;
    bool isAOTimerActive() const { return static_cast<bool>(AOTimerCouritine); }
    void ReleaseAllAOsForInStageZoom();

private:
    using Flags = Zelph::Core::GameControlingFlagsEnum;

    void Wake() override;
    void OnFlagLock(Flags flag, Flags stackImage);
    void OnFlagUnlock(Flags flag, Flags stackImage);
    static Engine::Routine timerForRighClick(float sec);

    std::map<int, std::vector<Engine::PointerHit>> inputArea;  ///< By pointer id, nearest first.
    std::vector<Engine::Ref<ActionObject>> actionObjects;      ///< In order of grabbing.
    Engine::LayerMask LayersDefault;
    Engine::LayerMask LayerStageCollider;
    Engine::RoutineHandle AOTimerCouritine;
};

}  // namespace KVT::General::InputControl
