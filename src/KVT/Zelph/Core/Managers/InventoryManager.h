#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/Inventory/InventoryObject.h"

class AchievementIDHolder;

namespace Engine {
class Camera;
class Image;
class ReflectionProbe;
}  // namespace Engine

namespace KVT::Zelph::Core::Graphs::Stage {
class StageControl;
}

namespace KVT::Zelph::Core::UI {
class ControlAnimator;
}

namespace KVT::Zelph::Core::Managers {

/// Keeps the items that the player holds, shows one as a stage of its own, and carries one from its slot to the world.
/// The list is not saved: the story's graphs rebuild it in the load phase.
class InventoryManager : public General::DesingPatterns::MonoSingleton<InventoryManager> {
public:
    using Item = Engine::Ref<Inventory::InventoryObject>;
    using Key = Engine::Ref<General::Language::LocalisationKey>;
    using InventoryManagerEvent = Engine::Event<>;

    static constexpr char BEGIN_DRAG_EVENT[] = "BeginDrag-";
    static constexpr char END_DRAG_EVENT[] = "EndDrag-";

    static void Describe(Engine::Type<InventoryManager>& type);

    /// False for an item that is held already.
    bool AddToInventory(Item item, bool showPanel, bool newItem);
    /// `removeFromScene` also destroys an instance that the item has kept.
    bool RemoveFromInventory(Item item, bool removeFromScene);
    /// The new item takes the other's slot.
    bool SwapItemForAnotherItem(Item itemToSwap, Item forThisNewOne, bool newItem, bool showPanel);

    int CurrentItemsCount() const { return static_cast<int>(currentItems.size()); }
    /// Empty for a slot without an item.
    Item GetInventoryObjectyInSlot(int slot) const;
    std::shared_ptr<Engine::Texture> GetItemSprite(int slot) const {
        return GetInventoryObjectyInSlot(slot)->Picture();
    }
    bool IsItemIncompleted(int slot) const { return GetInventoryObjectyInSlot(slot)->IncompleteItem; }
    bool IsInventoryObjectInSlot(Item item, int slot) const;
    void ManualEventInventoryChanged() const { InventoryChanged.Raise(); }

    /// Examines a held item, unless the player is busy. These answer false even when they do.
    bool ShowItem(Item item);
    bool ShowItemInSlot(int slot) { return ShowItem(GetInventoryObjectyInSlot(slot)); }
    /// Examines the replacement of an item from the same view.
    void SetNewItemStage(Item itemToSwap, Item forThisNewOne);
    void StopShowItem();
    bool IsShowingItem() const { return static_cast<bool>(currentlyShowing); }
    Item CurrentlyShowing() const { return currentlyShowing; }
    void SetCurrentlyShowing(Item item) { currentlyShowing = item; }

    /// The pick-up panel. It stays hidden in the load phase.
    void showInventoryPanel(Item item, bool newItem, bool showPanel);
    void showPanelWithText(Key key);
    void hidePanel();

    /// Switches to the backdrop of items and the diary, or back.
    void handleCameras(bool enabled);
    void refreshReflectionProbe(std::shared_ptr<Engine::Texture> cubemap);
    Engine::Ref<Engine::ReflectionProbe> InvRP() const { return invRP; }
    /// A probe of one metre's size that shows the cube map to what is at this offset from the show point.
    Engine::Ref<Engine::ReflectionProbe> CreateShowProbe(std::string name, std::shared_ptr<Engine::Texture> cubemap,
                                                         Engine::Vec3 offset) const;

    /// Picks up the item in the slot. Empty when that is refused. Positions are pixels.
    Item OnBeginDrag(int slot);
    void OnDrag(Engine::Vec2 position, Item item) const;
    void OnEndDrag(Item item, Engine::Ref<Engine::SceneObject> underPointer, bool endDragInSlot);
    bool draggingObject() const { return static_cast<bool>(currentlyDragging); }

    /// The pointer is over a target that wants these items, or has left it.
    void PEnter(Item item, Engine::Vec2 position) const;
    void PEnterMultiple(const std::vector<Item>& items, Engine::Vec2 position) const;
    void PExit() const;

    /// Tells the player that the item does not fit, and holds all but the pause menu until the next press. The manager
    /// waits for that press, because the target may be gone by then.
    void RefuseDrop();

    InventoryManagerEvent InventoryChanged;
    InventoryManagerEvent InventoryStartShowItem;  ///< Before the stage changes; also from one item to another.
    InventoryManagerEvent InventoryStopShowItem;   ///< After the stage has been restored.

    Engine::Ref<Engine::Transform> positionShowInventory;
    Engine::Ref<UI::ControlAnimator> controlAnimator;  ///< The pick-up panel: its texts are the caption and the name.

private:
    using Stage = Engine::Ref<Graphs::Stage::StageControl>;

    void Init() override;
    void Start() override;
    void PrepareAhead() override;
    /// Has the items' close-ups and pictures drawn with the scene.
    void PrepareItems() const;
    bool Holds(Item item) const;
    bool MayShow(Item item) const;
    Stage InstantiateItem(Item item);
    void EnterItemStage(Stage stage, bool JumpBetweenItems);
    void PutAwayInstance();
    void Discard(Engine::Ref<Engine::SceneObject>& instance);
    void deactivateQTXAndUnreg();

    std::vector<Item> currentItems;  ///< By slot.
    Item currentlyShowing;
    Item currentlyDragging;
    Engine::Ref<Engine::SceneObject> instanceOfCurrentlyShowingObject;
    std::vector<Engine::Ref<Engine::SceneObject>> discarded;  ///< Instances that may not have been destroyed yet.
    Stage previousMainGameStageControl;

    Engine::Ref<Engine::Camera> inventoryCamera;  ///< Draws behind an examined item.
    std::shared_ptr<Engine::Texture> CubemapInInventory;
    Engine::Ref<Engine::ReflectionProbe> invRP;
    Engine::Ref<Engine::Image> invObjectImage;
    Key LocalisationKeyForNewItem;
    Key LocalisationKeyForCompletedItem;
    Key QTXBadItemInsert;
    std::string OpenInventoryAudioItem = "ui_inv_click_S";
    std::string CloseInventoryAudioItem = "ui_inv_leave_S";
    std::string CombineItemAudioItem = "ui_item_combine_S";
    std::string TakeItemAudioItem = "ui_item_take_S";
    Engine::Ref<AchievementIDHolder> achieHoarder;
};

}  // namespace KVT::Zelph::Core::Managers
