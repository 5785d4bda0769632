/*
 * Renders the item with a camera of its own when a snap ends, scales the result down to slot size
 * and stores it as the item's override texture, which InventoryObject::Picture prefers to the
 * authored one. The camera is added in Wake, provided that render textures are supported, and
 * stays disabled between pictures. The inventory is told last, when the new texture is already in
 * place.
 */
#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Inventory {

/// Takes an item's slot picture anew, from where it stands, whenever one of the item's parts has snapped.
class DynamicInvPictureShotter : public Behaviour, public InputControl::IEndSnappingHandlerActionObject {
public:
    static void Describe(Type<DynamicInvPictureShotter>& type) {
        type.Field("Resolution", &DynamicInvPictureShotter::Resolution)
            .Field("FOV", &DynamicInvPictureShotter::FOV)
            .Field("InvObjectToChange", &DynamicInvPictureShotter::InvObjectToChange);
    }

    void OnEndSnappingActionObject(bool, InputControl::BaseActionObject&) override {
        // Without render textures there is no rig, and the item simply keeps the picture it has.
        if (!CaptureRig || !InvObjectToChange) return;
        // Drawn larger and scaled down, which smooths the edges.
        CaptureRig->target = RenderTexture::Temporary(2 * Resolution, 2 * Resolution, RenderTexture::Depth::Buffer);
        CaptureRig->Render();
        const auto picture = RenderTexture::Temporary(Resolution, Resolution);
        // The exchange takes the large target off the camera, yet keeps it alive until this
        // statement ends, so the blit can still read it.
        Graphics::Blit(*std::exchange(CaptureRig->target, nullptr), picture.get());
        // Each capture makes a new texture, so one handed out earlier is replaced and not redrawn.
        InvObjectToChange->InventorySlotTextureOverride = std::make_shared<Texture>(picture->Read());
        Managers::InventoryManager::Instance()->ManualEventInventoryChanged();
    }

private:
    void Wake() override {
        const bool ScriptSupported = GraphicsFacts::Current().renderTextures;
        if (ScriptSupported) AddCaptureRig();
        // A missing item is logged just once, here. The component lives on, and its handler
        // returns early.
        if (InvObjectToChange) return;
        General::Debugging::Logging::LogError("DynamicInvPictureShotter: " + Name() + " - InvObjectToChange is NULL!");
    }

    void AddCaptureRig() {
        CaptureRig = Owner().Add<Camera>();
        // Disabled, it draws nothing by itself from frame to frame. The picture comes from the
        // explicit Render call.
        CaptureRig->SetEnabled(false);
        CaptureRig->nearPlane = 0.01f;
        // Whatever stands more than 2 units away is cut off, which keeps most of the surroundings
        // out of the picture.
        CaptureRig->farPlane = 2;
        CaptureRig->fieldOfView = FOV;
        CaptureRig->background = Color::Clear;
    }

    // At 256 the camera draws 512 by 512, which is then halved.
    int Resolution = 256;  ///< Pixels a side.
    float FOV = 45;
    Ref<InventoryObject> InvObjectToChange;
    Ref<Camera> CaptureRig;
};

ENGINE_TYPE(DynamicInvPictureShotter, Behaviour);

}  // namespace KVT::Zelph::Core::Inventory
