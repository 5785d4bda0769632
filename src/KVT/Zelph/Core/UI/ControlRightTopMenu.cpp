/*
 * Switches the buttons in the corner by what is on show. The base class opens the panel,
 * subscribes to close-ups and sets the two shared roots in Show, while each derived Refresh
 * decides when the way back from the diary appears. One of them also handles a way back from an
 * item.
 */
#include "Engine/Content/Type.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/UI/CloseUpListener.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {

/// The top right corner, which holds the pause button or the way back from a close-up.
class CornerMenu : public Behaviour, protected CloseUpListener {
public:
    static void Describe(Type<CornerMenu>& type) {
        type.Field("pauseMenuRoot", &CornerMenu::pauseMenuRoot).Field("backDiaryRoot", &CornerMenu::backDiaryRoot);
    }

protected:
    void Show(bool backFromDiary) const {
        pauseMenuRoot->SetActive(!ItemShown() && !DiaryShown());
        backDiaryRoot->SetActive(backFromDiary);
    }

private:
    void Wake() override {
        Get<ControlAnimator>()->OpenAnimationPanel(true);
        FollowCloseUps(*this, true);
        // The events report only later changes, so the present state has to be applied once by
        // hand.
        Refresh();
        PrepareAhead();
    }

    void PrepareAhead() override {
        // The ways back first show when the first close-up or the diary opens.
        for (const auto& image : FindAllInChildren<Image>(Inactive::Include)) image->Prepare();
    }

    void Refresh() override = 0;

    Ref<SceneObject> pauseMenuRoot;
    Ref<SceneObject> backDiaryRoot;
};

class ControlRightTopMenu : public CornerMenu {
public:
    static void Describe(Type<ControlRightTopMenu>& type) {
        type.Field("backItemRoot", &ControlRightTopMenu::backItemRoot);
    }

private:
    void Refresh() override {
        // With both open the diary takes precedence, and the item's way back returns when the
        // diary closes.
        backItemRoot->SetActive(ItemShown() && !DiaryShown());
        // Over an item the diary's way back shows even if the diary cannot be used. With the diary
        // alone it needs DiaryAvailable.
        Show(DiaryShown() && (ItemShown() || DiaryAvailable()));
    }

    Ref<SceneObject> backItemRoot;
};

class ControlRightTopMenuLoadingGameMapScene : public CornerMenu {
    // An item on show hides the diary's way back here, unlike in ControlRightTopMenu.
    void Refresh() override { Show(DiaryShown() && !ItemShown() && DiaryAvailable()); }
};

ENGINE_TYPE(CornerMenu, Behaviour);
ENGINE_TYPE(ControlRightTopMenu, CornerMenu);
ENGINE_TYPE(ControlRightTopMenuLoadingGameMapScene, CornerMenu);

}  // namespace KVT::Zelph::Core::UI
