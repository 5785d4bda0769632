#pragma once

#include "KVT/Zelph/Core/UI/ModalPanel.h"

namespace Engine {
class Animator;
}

namespace KVT::Zelph::Core::UI {

/// A part of the profile screens that shows one modal panel at a time.
class ModalOwner : public Engine::Behaviour {
public:
    static constexpr float MODAL_PANEL_DESTROY_DELAY = 3;

    static void Describe(Engine::Type<ModalOwner>& type);

protected:
    /// The caller joins the panel's events.
    ModalPanel& ShowModal(ModalPanel::ModalType type, ModalPanel::Key headerKey, ModalPanel::Key textKey);
    /// For when another panel has been opened in its place.
    void DestroyModal();
    /// Goes back to the panel below.
    void CloseModal();

private:
    Engine::Ref<ModalPanel> modalPanelPrefab;
    Engine::Ref<ModalPanel> modalPanelInstance;
};

/// One that asks before it does something that ends in the profile list.
class ProfileQuestion : public ModalOwner {
public:
    static void Describe(Engine::Type<ProfileQuestion>& type);

protected:
    void Ask();
    virtual void Confirm() = 0;
    virtual void Cancel() { CloseModal(); }

    Engine::Ref<Engine::Animator> selectProfilePanelAnimator;

private:
    ModalPanel::Key modPanDelProfileQuestionHeaderKey, modPanDelProfileQuestionTextKey;
};

}  // namespace KVT::Zelph::Core::UI
