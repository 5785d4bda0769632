/*
 * Keeps one UI image on a canvas of its own and lets it follow the pointer during a drag. A drag
 * starts with HandlingItem_Show, which just stores the picture and state. Each UpdateHandling then
 * reveals, tints, sizes and places the image, until HandlingItem_StopShow ends the drag and makes
 * room for the next.
 */
#include "KVT/Zelph/Core/Inventory/ItemInHandManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

using namespace Engine;

ENGINE_TYPE(ItemInHandManager, Behaviour);

// Taking the longer side gives the picture the same size in both orientations: 288 pixels for 1920
// by 1080 and for 1080 by 1920.
int ItemInHandManager::ScreenWidthSpecial() {
    return std::max(Screen::Width(), Screen::Height());
}

void ItemInHandManager::Init() {
    const Ref<SceneObject> canvas = SceneObject::Create("ItemInHandCanvas");
    canvas->Add<Canvas>()->sortingOrder = 1;
    ItemInHandImage = SceneObject::Create("ItemInHandImage", canvas->GetTransform())->Add<Image>();
    ItemInHandImage->SetEnabled(false);
}

void ItemInHandManager::HandlingItem_Show(std::shared_ptr<Texture> texture, bool startingCorrectUse) {
    if (currentlyHandling) return;
    ItemInHandImage->sprite = std::move(texture);
    handlingItemCorrectUse = startingCorrectUse;
    currentlyHandling = true;
}

void ItemInHandManager::UpdateHandling(float pos_x, float pos_y) {
    // Runs before the early return, so a position that arrives outside a drag hides the image.
    ItemInHandImage->SetEnabled(currentlyHandling);
    if (!currentlyHandling) return;
    ItemInHandImage->SetColor(handlingItemCorrectUse ? TintCorrect : TintNotCorrect);

    const float side = std::ceil(static_cast<float>(ScreenWidthSpecial()) * ItemSizeByScreen);
    const int middleX = Screen::Width() / 2, middleY = Screen::Height() / 2;
    ItemInHandImage->GetRect().SetSizeDelta({side, side});
    // Pointer positions count from the screen's corner, but this offset counts from its middle. On
    // 1920 by 1080 the pointer at (960, 540) gives (0, 0), and at (0, 0) it gives (-960, -540).
    ItemInHandImage->GetRect().SetAnchoredPosition(
        {pos_x - static_cast<float>(middleX), pos_y - static_cast<float>(middleY)});
}

void ItemInHandManager::HandlingItem_CorrectUse(float pos_x, float pos_y) {
    // Set first, so that the bright tint shows in this same call.
    handlingItemCorrectUse = true;
    UpdateHandling(pos_x, pos_y);
}

void ItemInHandManager::HandlingItem_StopShow() {
    currentlyHandling = handlingItemCorrectUse = false;
    ItemInHandImage->SetEnabled(false);
}
