/*
 * Fits parts of the inventory's interface to what is on show and to the way the device is held.
 * The slots and the item's name follow close-ups: each Refresh reads the present state and either
 * parks its panel or brings it back. The notch adapter works apart from these and shifts a panel
 * from a recorded position whenever the orientation changes.
 */
#include "Engine/Content/Type.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "KVT/General/Language/UISetterLanguage.h"
#include "KVT/Zelph/Core/Managers/DeviceOrientationManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/UI/CloseUpListener.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Core/UI/ParkedPlace.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using namespace KVT::Zelph::Core::UI;

/// Takes the slots away while the diary is open.
class UIInventoryPanel : public Behaviour, CloseUpListener {
    void Wake() override { FollowCloseUps(*this); }
    // Refresh relies on the placement that ControlAnimator records in its Wake, so it first runs
    // here and not in this class's Wake.
    void Start() override { Refresh(); }

    void Refresh() override {
        const auto contAnimator = Get<ControlAnimator>();
        if (DiaryShown()) {
            // Parks at once, so the slots vanish without waiting for their closing animation.
            contAnimator->CloseAnimationPanel(true);
        } else {
            contAnimator->OpenAnimationPanel(true);
        }
    }
};

ENGINE_TYPE(UIInventoryPanel, Behaviour);

/// Names the item that is being examined.
class UIItemNamePanel : public Behaviour, CloseUpListener {
public:
    static void Describe(Type<UIItemNamePanel>& type) {
        type.Field("itemName", &UIItemNamePanel::itemName)
            .Field("outOfRenderPanel", &UIItemNamePanel::outOfRenderPanel);
    }

private:
    void Wake() override {
        // Has to be set before the first Refresh, which parks or restores the panel through it.
        place = ParkedPlace(GetTransform());
        FollowCloseUps(*this);
        PrepareAhead();
    }

    void PrepareAhead() override {
        // The name first shows, with the rule under it, in the frame that opens the first close-up.
        for (const auto& image : FindAllInChildren<Image>(Inactive::Include)) image->Prepare();
    }

    void Start() override { Refresh(); }

    void Refresh() override {
        const bool shown = ItemShown() && !DiaryShown();
        // The panel switches off its own object, so only a later event can bring it back.
        Owner().SetActive(shown);
        if (!shown) return place.Park(outOfRenderPanel);
        place.Restore();
        // Reached only if ItemShown was true, which means that the manager exists and reports an
        // item on show. That is why neither is checked here.
        itemName->changeDynamicKey(InventoryManager::Instance()->CurrentlyShowing()->InventoryObjectLocalisationKey);
    }

    Ref<KVT::General::Language::UISetterLanguage> itemName;
    Ref<Transform> outOfRenderPanel;
    ParkedPlace place;
};

ENGINE_TYPE(UIItemNamePanel, Behaviour);

namespace KVT::Zelph::Core::UI {

/// Moves a side panel in while the screen's notch is on its side.
class UIInventoryPanelToNotchAdapter : public Behaviour {
public:
    enum class PanelType { Left, Right };

    static void Describe(Type<UIInventoryPanelToNotchAdapter>& type) {
        type.Field("offsetForNotch", &UIInventoryPanelToNotchAdapter::offsetForNotch)
            .Field("panelType", &UIInventoryPanelToNotchAdapter::panelType);
    }

private:
    void Start() override {
        // Without a notch nothing is joined, and the panel stays where it was laid out.
        if (!GlobalSettingsManager::DeviceHasNotch()) return;
        // Recorded once, before any shift. Adapt starts from this value each time, so repeated
        // turns do not add up.
        anchoredPosition = Get<RectTransform>()->AnchoredPosition();
        const auto device = DeviceOrientationManager::Instance();
        device->landScapeOrientation.Join(this, &UIInventoryPanelToNotchAdapter::Adapt);
        // The event reports only later turns, so the present orientation is applied by hand.
        Adapt(device->currentOrientation);
    }

    void Adapt(Screen::Orientation orientation) {
        using enum Screen::Orientation;
        const bool underNotch = orientation == (panelType == PanelType::Left ? LandscapeLeft : LandscapeRight);
        // With the default offset, a panel at x 10 moves to 80 and later back to 10. The offset is
        // added unchanged for either side, so a right panel needs a negative x to move left.
        Get<RectTransform>()->SetAnchoredPosition(underNotch ? anchoredPosition + offsetForNotch : anchoredPosition);
    }

    Vec2 offsetForNotch{70, 0};
    PanelType panelType = PanelType::Left;
    Vec2 anchoredPosition;
};

ENGINE_TYPE(UIInventoryPanelToNotchAdapter, Behaviour);

}  // namespace KVT::Zelph::Core::UI
