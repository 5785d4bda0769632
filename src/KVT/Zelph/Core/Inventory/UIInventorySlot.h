#pragma once

#include <limits>

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Curve.h"
#include "KVT/Zelph/Core/Inventory/InventoryObject.h"
#include "KVT/Zelph/Core/UI/ParkedPlace.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace KVT::Zelph::Core::UI {
class ControlAnimator;
}

namespace KVT::Zelph::Core::Inventory {

/// One slot of the inventory on the screen. A press picks its item up, a release over a target drops it there, and a
/// tap examines it.
class UIInventorySlot : public Engine::Behaviour,
                        public Engine::IPotentialDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler {
public:
    static void Describe(Engine::Type<UIInventorySlot>& type);

    static bool ItemExistsInCurrentItemListOnSlotIndex(int index);
    int SlotIndex() const { return inventorySlotIndex; }

    /// Examines the item, unless the game is paused.
    void OpenItemInSlot();
    void OpenItem() { OpenItemInSlot(); }

    void OnInitializePotentialDrag(Engine::PointerEvent& eventData) override;
    void OnDrag(Engine::PointerEvent& eventData) override;
    void OnPointerUp(Engine::PointerEvent& eventData) override;
    /// Makes this the pressed object, and so the one that hears of the release.
    void OnPointerClick(Engine::PointerEvent&) override {}
    void OnPointerEnter(Engine::PointerEvent& eventData) override;
    void OnPointerExit(Engine::PointerEvent& eventData) override;

private:
    static constexpr int NoPointer = std::numeric_limits<int>::min();

    void Wake() override;
    void Start() override { UpdateSlot(); }
    void UpdateSlot();
    bool isValidPointerID(int pointerId) const;
    void SetOffsetPhase(float phase);
    Engine::Routine ShiftBack();

    Engine::Ref<UI::ControlAnimator> controlAnimator;  ///< Open while the slot holds an item.
    int inventorySlotIndex = 0;
    Engine::Ref<Engine::Image> slotImage;
    Engine::Ref<Engine::Transform> plusSignRoot;
    Engine::Ref<Engine::RectTransform> slotOffsetRoot;  ///< Leans after the item while that is dragged.
    float maxOffSetWhenUsingItem = 20;                  ///< Canvas units.
    float endUseAnimatedTime = 0.25f;                   ///< Seconds.
    Engine::Curve RestoreOffsetCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::Transform> outOfRenderPanel;

    UI::ParkedPlace plusSign;
    float currentSlotOffsetPhase = 0;
    Engine::Ref<InventoryObject> inventoryObjectInDrag;
    bool pointerInSlot = false;
    bool DraggedOutsideSlot = false;
    int lastPointerID = NoPointer;  ///< The pointer that owns the slot.
};

}  // namespace KVT::Zelph::Core::Inventory
