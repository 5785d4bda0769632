/*
 * Makes, shows and ends the copies of a modal panel template. Show fills in a copy and pushes it
 * on the panel stack, its buttons raise the events that the owner has joined, and Dismiss ends it.
 */
#include "KVT/Zelph/Core/UI/ModalPanel.h"

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"
#include "KVT/Zelph/Core/UI/PanelAnimation.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {
namespace {

constexpr float ReadyAfter = 1.2f;

}  // namespace

ENGINE_TYPE(ModalPanel, Behaviour);

void ModalPanel::Describe(Type<ModalPanel>& type) {
    type.Field("modalType", &ModalPanel::modalType)
        .Field("modalPanelQuestionButtons", &ModalPanel::modalPanelQuestionButtons)
        .Field("modalPanelInformationButtons", &ModalPanel::modalPanelInformationButtons)
        .Field("TitleSetter", &ModalPanel::TitleSetter)
        .Field("TextSetter", &ModalPanel::TextSetter)
        .Method("confirmClick", &ModalPanel::confirmClick)
        .Method("cancelClick", &ModalPanel::cancelClick);
}

Ref<ModalPanel> ModalPanel::Show(ModalType type, Key headerKey, Key textKey, Ref<Transform> parent) const {
    const auto panels = Managers::UIPanelsManager::Instance();
    if (!parent) parent = panels->UiOpenOnInit()->GetTransform().Parent();
    // The settings below go to the copy, so the template stays as it was and can be shown again
    // with other texts.
    const auto copy = Instantiate(Owner(), parent)->Get<ModalPanel>();
    copy->modalType = type;
    copy->SetNewTexts(headerKey, textKey);
    panels->OpenPanel_PUSH(copy->Get<Animator>());
    return copy;
}

void ModalPanel::DropListeners() {
    modalPanelconfirmClick.Clear();
    modalPanelcancelClick.Clear();
}

void ModalPanel::Dismiss(float delay) {
    // The events are emptied before the delay begins, so a click on the panel while it waits to be
    // destroyed reaches nobody.
    DropListeners();
    Destroy(Ref(Owner()), delay);
}

void ModalPanel::SetNewTexts(Key headerKey, Key textKey) {
    TitleSetter->NewLocalKey(headerKey);
    TextSetter->NewLocalKey(textKey);
}

void ModalPanel::Start() {
    // Exactly one of the two sets of buttons is shown, according to the type that Show wrote into
    // the copy.
    modalPanelQuestionButtons->SetActive(modalType == ModalType::QUESTION);
    modalPanelInformationButtons->SetActive(modalType == ModalType::INFORMATION);
    StopAllRoutines();
    StartRoutine(BecomeReady());
}

Routine ModalPanel::BecomeReady() {
    readyModal = false;
    co_await Seconds{ReadyAfter};
    readyModal = true;
}

// Asks the animator, not readyModal: a click counts only while the panel rests in its opened
// state, and is otherwise dropped, not kept for later.
bool ModalPanel::TakesAnswers() const {
    return Get<Animator>()->IsInState(PanelAnimation::StringOpenedStateName, 0);
}

void ModalPanel::confirmClick() {
    if (TakesAnswers()) modalPanelconfirmClick.Raise();
}

void ModalPanel::cancelClick() {
    if (TakesAnswers()) modalPanelcancelClick.Raise();
}

}  // namespace KVT::Zelph::Core::UI
