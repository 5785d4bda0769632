#pragma once

#include "Engine/Core/Behaviour.h"
#include "KVT/General/Language/UISetterLanguage.h"

namespace KVT::Zelph::Core::UI {

/// A question or a message on the panel stack. Its owner makes it from a template, and ends it once it is answered.
class ModalPanel : public Engine::Behaviour {
public:
    enum class ModalType { QUESTION, INFORMATION };

    using Key = Engine::Ref<General::Language::LocalisationKey>;

    static void Describe(Engine::Type<ModalPanel>& type);

    /// Copies this template and pushes the copy on the panel stack. It lies under the parent, or else beside the main
    /// menu's root panel.
    Engine::Ref<ModalPanel> Show(ModalType type, Key headerKey, Key textKey,
                                 Engine::Ref<Engine::Transform> parent = {}) const;
    void DropListeners();
    /// Also destroys the panel, after a delay in game time.
    void Dismiss(float delay);

    void SetNewTexts(Key headerKey, Key textKey);

    /// For the buttons. Until the panel has opened it cannot be popped, so these do nothing.
    void confirmClick();
    void cancelClick();

    ModalType modalType = ModalType::QUESTION;
    bool readyModal = false;  ///< Set a moment after the start.
    Engine::Event<> modalPanelconfirmClick, modalPanelcancelClick;

private:
    void Start() override;

    bool TakesAnswers() const;
    Engine::Routine BecomeReady();

    Engine::Ref<Engine::SceneObject> modalPanelQuestionButtons, modalPanelInformationButtons;
    Engine::Ref<General::Language::UISetterLanguage> TitleSetter, TextSetter;
};

}  // namespace KVT::Zelph::Core::UI
