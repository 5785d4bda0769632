/*
 * Plays the inventory in a furnished room: items are taken, examined, combined, dropped, swapped
 * and removed, by script or by direct calls to the manager. Most tests start from TakeBothHalves,
 * which leaves the bow in slot 0 and the shaft in slot 1. Nearly all end by checking that the
 * stage is Room again and that input is free, since a lock or stage left behind would stop the
 * player.
 */
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Resources.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/Inventory/InventoryObject.h"
#include "KVT/Zelph/Core/LogicHandler.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "Support/StudyTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using Managers::InventoryManager;

namespace {

class Items : public StudyTest {
protected:
    // Asks for the instance at each call, so nothing is kept from a room that has since been
    // entered anew.
    static InventoryManager& Bag() { return *InventoryManager::Instance(); }
    static InventoryManager::Item InSlot(int slot) { return Bag().GetInventoryObjectyInSlot(slot); }
};

// Follows one key from its two halves to the door. The bow dropped into the shaft's socket leaves
// a single item in slot 0, the chest refuses it, and the door takes it, so the bag ends empty.
// While the refusal is shown input is locked, but the pause menu must stay within reach.
TEST_F(Items, AreTakenExaminedCombinedRefusedAndPlacedSlow) {
    for (const std::string device : {"mouse", "finger"}) {
        Enter();
        Play("use " + device + R"(
            tap LooseBow
            until text "New item"
            expect not free
            wait 0.3
            tap 50%,90%
            until free
            tap LooseShaft
            wait 0.5
            tap ItemSlot1
            until stage ShaftStage
            drag ItemSlot0 to Socket
            until stage KeyStage
            tap CloseItem
            until stage Room
            drag ItemSlot0 to Chest
            until text "That does not fit here."
            expect not free Input
            expect free PauseMenuAccess
            tap 50%,90%
            until free
            drag ItemSlot0 to Door
            expect value Opened = 1
            until free)");
        EXPECT_EQ(Bag().CurrentItemsCount(), 0);
    }
}

TEST_F(Items, TheirPicturesAreOnTheDeviceBeforeOneIsFirstShown) {
    // The diary's new pages go to the device one a frame.
    Play("tap LooseBow\nuntil text \"New item\"");
    // These frames let pending uploads finish; otherwise they would be counted against the shaft's
    // picture.
    for (int frame = 0; frame < 4; ++frame) Screen::Capture();
    const size_t uploads = Graphics::TextureUploads();
    // The panel that names a new item, as it would show the shaft.
    for (const auto& asset : AssetStore::Of(ActiveScene()).Assets()) {
        // The store holds assets of many types, and the cast gives null for those that are not
        // items.
        const auto* item = dynamic_cast<const Inventory::InventoryObject*>(asset.get());
        if (item && item->Name() == "Shaft") Find<Image>("Picture")->sprite = item->InventorySlotTexture;
    }
    Screen::Capture();
    EXPECT_EQ(Graphics::TextureUploads(), uploads) << "the shaft's picture went to the device as it was shown";
}

TEST_F(Items, CloseUpLightsHaveChosenTheirMaterialsShaderBeforeTheFirstCloseUp) {
    // The radius chooses the shader's variant, and the intensity is the light.
    const auto brass = LoadAsset<Material>(ActiveScene(), "Materials/Brass");
    const std::pair<const char*, const char*> slots[] = {{"_PointLight1Radius", "_PointLight1Intensity"},
                                                         {"_PointLight2Radius", "_PointLight2Intensity"}};
    // Radii as they are before a close-up, to be compared with those during it. They must already
    // be above zero while the intensity is 0, so that a close-up changes only the intensity and
    // needs no other shader variant.
    std::vector<float> radii;
    for (const auto& [radius, intensity] : slots) {
        radii.push_back(brass->GetFloat(radius));
        EXPECT_GT(radii.back(), 0) << radius;
        EXPECT_EQ(brass->GetFloat(intensity), 0) << intensity;
    }
    JoinKey();
    for (size_t i = 0; i < std::size(slots); ++i) {
        EXPECT_EQ(brass->GetFloat(slots[i].first), radii[i]) << slots[i].first;
        EXPECT_GT(brass->GetFloat(slots[i].second), 0) << slots[i].second;
    }
}

TEST_F(Items, AGraphAsksWhatASlotHolds) {
    const auto holdsShaft = [&] {
        // The signal makes the graph write its answer into Opened, which is read back straight
        // away.
        Find<LogicHandler>("Room")->SendSignal("AskSlot1");
        return LoadAsset<Graphs::Value::ValueNode>(ActiveScene(), "Story#Opened")->Value() == 1;
    };
    EXPECT_FALSE(holdsShaft());
    TakeBothHalves();
    EXPECT_TRUE(holdsShaft());
    // Puts the bow where the shaft was, so the same question must now be answered with no.
    Bag().SwapItemForAnotherItem(InSlot(1), InSlot(0), false, false);
    EXPECT_FALSE(holdsShaft());
}

TEST_F(Items, AWrongDropUnlocksEvenIfItsTargetHasGone) {
    TakeBothHalves();
    // The door refuses the shaft without locking anything, whereas the chest locks input.
    Play("drag ItemSlot1 to Door\nexpect free\ndrag ItemSlot1 to Chest\nexpect not free");
    // Removes the target while its refusal still holds the lock; giving the lock back must not
    // depend on it.
    Destroy(Find("Chest"));
    Play("wait 0.1\nback\nuntil free within 1");
}

TEST_F(Items, TheHandIsBrightOnlyOverTheRightTargetAndComingBackExaminesNothing) {
    TakeBothHalves();
    const auto hand = Find<Image>("ItemInHandImage");
    mouse.Press("ItemSlot0");
    mouse.MoveTo("Door");
    EXPECT_LT(hand->GetColor().a, 1);
    mouse.MoveTo("Chest");
    EXPECT_EQ(hand->GetColor(), Color::White);
    // Ends the drag on the slot where it began, which must count neither as a drop nor as a tap
    // that opens the item.
    mouse.MoveTo("ItemSlot0");
    mouse.Release();
    EXPECT_FALSE(hand->Enabled());
    Play("expect stage Room\nexpect free");
}

TEST_F(Items, ADropOutsideTheWindowHasNoTarget) {
    TakeBothHalves();
    const auto bow = InSlot(0);
    for (Hand* hand : {&mouse, &finger}) {
        // Screen places run from 0 to 1, so 1.2 lies beyond the window's edge.
        hand->Drag("ItemSlot0", Place::OfScreen({0.5f, 1.2f}));
        EXPECT_EQ(InSlot(0), bow);
        Play("expect stage Room\nexpect free");
    }
}

TEST_F(Items, ASwapReplayedBeforeTheFirstStageMakesTheBagAsSaved) {
    // The loading actions take the bow and at once swap it for the key, both without a panel, so
    // the swap meets a bag that has not yet been shown in any stage.
    Load(R"({"assets": {
        "Stages": {"type": "StageGraph", "StageNodes": {
          "Room": {"StageCameraModule": {"type": "SimplePointCameraModule", "SimplePointID": "Room"}}}},
        "Bow": {"type": "InventoryObject", "InitStageID": "BowStage",
                "InventoryObjectPrefab": {"template": "Inventory/Item", "with": {"id": "Bow"}}},
        "Key": {"type": "InventoryObject", "InitStageID": "KeyStage",
                "InventoryObjectPrefab": {"template": "Inventory/Item", "with": {"id": "Key"}}}},
      "objects": [
        {"template": "Templates/Chapter", "with": {"stages": "Stages", "start": "Room", "load": {"on": {"LOAD_GAME": [
          {"type": "Inventory", "inventoryObject": "Bow", "showItemPanel": false},
          {"type": "Inventory", "operation": "SwapItem", "inventoryObject": "Bow", "secondInventoryObject": "Key",
           "showItemPanel": false}]}}}},
        {"name": "Stages", "tag": "STAGES", "children": [
          {"name": "Room", "components": {"StageControl": {"id": "Room", "ControledStage": "Room"}}}]}]})");
    RunSeconds(0.5f);
    EXPECT_EQ(InSlot(0)->Name(), "Key");
    Play("expect stage Room\nexpect free");
}

TEST_F(Items, OneShownAgainInTheFrameOfItsClosingGetsAStageThatLives) {
    TakeBothHalves();
    Bag().ShowItemInSlot(0);
    RunFrames();
    // No frame runs between closing and showing again, so the tidying up after the first showing
    // must not take the second one's stage with it.
    Bag().StopShowItem();
    Bag().ShowItemInSlot(0);
    Play("wait 0.1\nexpect stage BowStage\nback\nuntil stage Room within 1");
}

TEST_F(Items, ThePlayerCanLeaveAnItemThatWasRemovedWhileShown) {
    TakeBothHalves();
    Bag().ShowItemInSlot(1);
    // The item goes while its own stage is open, and Escape must still lead back to the room.
    Bag().RemoveFromInventory(InSlot(1), true);
    Play("wait 0.1\nkey Escape\nuntil stage Room within 1\nexpect free");
}

TEST_F(Items, AKeptItemComesBackAsItWasLeftAndTheKeyboardOpensOne) {
    TakeBothHalves();
    Bag().ShowItemInSlot(1);
    // The same object is looked at again below: closing an item may only deactivate it, because a
    // new instance would lose the state it was left in.
    const auto kept = InSlot(1)->instantiatePrefab;
    Play("tap ItemSlot0\nuntil stage BowStage");
    EXPECT_FALSE(kept->IsActive());
    Play("key DownArrow\nkey DownArrow\nkey RightArrow\nuntil stage ShaftStage within 1");
    EXPECT_TRUE(kept->IsActive());
}

TEST_F(Items, ASnapTakesTheSlotPictureAnew) {
    TakeBothHalves();
    Bag().ShowItemInSlot(1);
    RunFrames();
    // The wheel stands far above the room and serves only as the part that the handler below has
    // to be given.
    Instantiate(LoadTemplate(ActiveScene(), "Parts/Wheel"), {0, 50, 0}, {});
    const auto part = SceneObject::FindAnywhere<InputControl::BaseActionObject>();
    // Calls the handler directly, as the end of a successful snap would.
    Find<InputControl::IEndSnappingHandlerActionObject>("Lens")->OnEndSnappingActionObject(true, *part);

    const Picture picture = Find<Image>("ItemSlot1/Tray/Item")->sprite->Read();
    ASSERT_EQ(picture.width, 64);
    // The middle shows the item and the corner stays transparent, so the picture was drawn on an
    // empty background.
    EXPECT_EQ(picture.At(32, 32).a, 1);
    EXPECT_EQ(picture.At(2, 2).a, 0);
}

}  // namespace
