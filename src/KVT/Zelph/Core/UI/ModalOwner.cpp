/*
 * Shows one modal panel for a screen and takes it away again. ShowModal keeps the copy made from
 * the template, and DestroyModal or CloseModal lets go of it; ProfileQuestion builds on this by
 * joining the two answers to its virtual methods.
 */
#include "KVT/Zelph/Core/UI/ModalOwner.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {

ENGINE_TYPE(ModalOwner, Behaviour);
ENGINE_TYPE(ProfileQuestion, ModalOwner);

void ModalOwner::Describe(Type<ModalOwner>& type) {
    type.Field("modalPanelPrefab", &ModalOwner::modalPanelPrefab);
}

ModalPanel& ModalOwner::ShowModal(ModalPanel::ModalType type, ModalPanel::Key headerKey, ModalPanel::Key textKey) {
    modalPanelInstance = modalPanelPrefab->Show(type, headerKey, textKey);
    return *modalPanelInstance;
}

// Needs a panel that is being shown, as the reference is followed unchecked. It is emptied in the
// same step, so a later ShowModal starts clean, while the old panel stays for 3 seconds without
// listeners.
void ModalOwner::DestroyModal() {
    std::exchange(modalPanelInstance, nullptr)->Dismiss(MODAL_PANEL_DESTROY_DELAY);
}

void ModalOwner::CloseModal() {
    Managers::UIPanelsManager::Instance()->ClosePanel_POP();
    DestroyModal();
}

void ProfileQuestion::Describe(Type<ProfileQuestion>& type) {
    type.Field("modPanDelProfileQuestionHeaderKey", &ProfileQuestion::modPanDelProfileQuestionHeaderKey)
        .Field("modPanDelProfileQuestionTextKey", &ProfileQuestion::modPanDelProfileQuestionTextKey)
        .Field("selectProfilePanelAnimator", &ProfileQuestion::selectProfilePanelAnimator);
}

void ProfileQuestion::Ask() {
    ModalPanel& question =
        ShowModal(ModalPanel::ModalType::QUESTION, modPanDelProfileQuestionHeaderKey, modPanDelProfileQuestionTextKey);
    // Each question is a new copy, so these joins do not pile up when Ask is called again.
    question.modalPanelconfirmClick.Join(this, &ProfileQuestion::Confirm);
    question.modalPanelcancelClick.Join(this, &ProfileQuestion::Cancel);
}

}  // namespace KVT::Zelph::Core::UI
