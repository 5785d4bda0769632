/*
 * Keeps the power button in step with the managers. Events from the inventory, the diary and the
 * powers manager lead to one refresh, which asks the managers for their present state and then
 * opens or closes the panel. A switch of the power only swaps the button's sprite, and a change of
 * the UsePowers flag only fades it to or from grey, so neither moves the panel.
 */
#include "Engine/Content/Type.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Core/UI/MonochromeFade.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {

using Managers::DiaryManager;
using Managers::InventoryManager;
using Managers::PowersManager;

/// The eyepiece's button: shown while it may be used and nothing is examined, and grey while UsePowers is locked.
class UIPowerPanel : public UI::MonochromeFade {
public:
    static void Describe(Type<UIPowerPanel>& type) {
        type.Field("powerBtnImagesForMonochrome", &UIPowerPanel::powerBtnImagesForMonochrome)
            .Field("onlyOculusImage", &UIPowerPanel::onlyOculusImage)
            .Field("oculusOpened", &UIPowerPanel::oculusOpened)
            .Field("oculusClosed", &UIPowerPanel::oculusClosed);
    }

private:
    void Wake() override {
        ShareMonochromeMaterial(powerBtnImagesForMonochrome);
        // The eyepiece closes on the button when it is first put to the eye.
        onlyOculusImage->Prepare(oculusClosed);
        for (Event<>* event : RefreshingEvents()) event->Join(this, &UIPowerPanel::UIInventoryPanel_GeneralRefresh);
        PowersManager::Instance()->PowerChanged.Join(this, &UIPowerPanel::PowerChanged);
        LogicControllerManager::Instance()->FlagChanged.Join(this, &UIPowerPanel::FlagChanged);
    }

    void PrepareAhead() override { PrepareSharedMaterial(powerBtnImagesForMonochrome, {oculusClosed}); }

    // The events report changes, so the state that holds at the beginning is read here once.
    void Start() override { UIInventoryPanel_GeneralRefresh(); }

    // Wake dereferences every entry, so the array's size must match the list: a larger size would
    // leave null pointers at the end. All are events without arguments, which lets one handler
    // serve them.
    static std::array<Event<>*, 5> RefreshingEvents() {
        const auto inventory = InventoryManager::Instance();
        const auto diary = DiaryManager::Instance();
        return {&inventory->InventoryStartShowItem, &inventory->InventoryStopShowItem, &diary->DiaryStartShow,
                &diary->DiaryStopShow, &PowersManager::Instance()->CanUsePowerUIButtonChanged};
    }

    void UIInventoryPanel_GeneralRefresh() {
        // The state is read afresh and not taken from the event. If the button may be used but the
        // diary is showing, the panel closes; the refresh on DiaryStopShow opens it again once
        // DiaryShowing gives false.
        const bool examining =
            InventoryManager::Instance()->IsShowingItem() || DiaryManager::Instance()->DiaryShowing();
        if (PowersManager::Instance()->CanUsePowerUIButton() && !examining) {
            ContAnimator()->OpenAnimationPanel(true);
        } else {
            ContAnimator()->DelayedClosePanel(false, true);
        }
    }

    void PowerChanged(bool powerActive) { onlyOculusImage->sprite = powerActive ? oculusClosed : oculusOpened; }

    void FlagChanged(GameControlingFlagsEnum flag, LogicControllerManager::Operation operation,
                     GameControlingFlagsEnum) {
        // Locks of other flags are ignored. For UsePowers, an operation other than Lock passes
        // false and so brings the colour back.
        if (flag == GameControlingFlagsEnum::UsePowers)
            FadeMonochrome(operation == LogicControllerManager::Operation::Lock);
    }

    Ref<UI::ControlAnimator> ContAnimator() const { return Get<UI::ControlAnimator>(); }

    std::vector<Ref<Image>> powerBtnImagesForMonochrome;
    Ref<Image> onlyOculusImage;
    std::shared_ptr<Sprite> oculusOpened;  ///< While the power is off.
    std::shared_ptr<Sprite> oculusClosed;
};

ENGINE_TYPE(UIPowerPanel, UI::MonochromeFade);

}  // namespace KVT::Zelph::Core::Powers
