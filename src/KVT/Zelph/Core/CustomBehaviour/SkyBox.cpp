/*
 * Moves the sky object between two cameras and toggles its renderer, wholly in answer to events
 * joined in Wake. Teleports and stage starts lead to RefreshSkybox, which chooses the parent
 * camera, while the inventory and the diary touch only the renderer. No step runs per frame, since
 * being a child of the camera is enough to follow it.
 */
#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

/// Keeps the sky of one time around the camera that draws that time, and hides it behind an item or the diary.
class SkyBox : public Behaviour {
public:
    enum class SkyBoxFromEnum { Present, Past };

    static void Describe(Type<SkyBox>& type) {
        type.Field("from", &SkyBox::from).Field("skyboxRenderer", &SkyBox::skyboxRenderer);
    }

private:
    void Wake() override {
        // Each manager is optional here: if one has no instance at this point, its events are
        // simply not joined.
        if (const auto powers = PowersManager::Instance()) powers->TeleportSucess.Join(this, &SkyBox::RefreshSkybox);
        if (const auto stages = StageManager::Instance()) stages->StageInited.Join(this, &SkyBox::RefreshSkybox);
        if (const auto inventory = InventoryManager::Instance()) {
            inventory->InventoryStartShowItem.Join(this, &SkyBox::SkyBox_InventoryStartShowItem);
            inventory->InventoryStopShowItem.Join(this, &SkyBox::SkyBox_InventoryStopShowItem);
        }
        if (const auto diary = DiaryManager::Instance()) {
            diary->DiaryStartShow.Join(this, &SkyBox::SkyBox_DiaryStartShow);
            diary->DiaryStopShow.Join(this, &SkyBox::SkyBox_DiaryStopShow);
        }
    }

    void RefreshSkybox() {
        const Transform& player = CameraManager::Instance()->GameCamera()->GetTransform();
        const bool inPresent = PowersManager::Instance()->IsObjectInPresentBubble(player);
        // The sky goes to the main camera when its time is the one the player is in. For a Past
        // sky with the player in the past, both sides are false and therefore equal; a Present sky
        // then compares false with true and goes to the other camera.
        inPresent == (from == SkyBoxFromEnum::Present) ? SetUnderMainCamera() : SetUnderOtherWorldCamera();
    }

    void SetUnderMainCamera() { SetUnder(*CameraManager::Instance()->GameCamera()); }
    void SetUnderOtherWorldCamera() { SetUnder(*CameraManager::Instance()->OtherWorldCamera()); }

    void SetUnder(const Camera& camera) {
        GetTransform().SetParent(camera.GetTransform());
        // Centres the sky on its new parent, whatever offset it had before.
        GetTransform().SetLocalPosition(Vec3::Zero);
    }

    // Only the renderer is switched, so the sky can still change cameras while hidden.
    void SkyBox_InventoryStartShowItem() { skyboxRenderer->SetEnabled(false); }
    void SkyBox_InventoryStopShowItem() { skyboxRenderer->SetEnabled(true); }
    void SkyBox_DiaryStartShow() { skyboxRenderer->SetEnabled(false); }
    void SkyBox_DiaryStopShow() { skyboxRenderer->SetEnabled(true); }

    SkyBoxFromEnum from = SkyBoxFromEnum::Present;
    Ref<Renderer> skyboxRenderer;
};
ENGINE_TYPE(SkyBox, Behaviour);
