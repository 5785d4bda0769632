/*
 * Runs the buttons of the main menu and of the pause menu's first panel. The play button reads the
 * active profile's flags to choose between the chapter pages, a chapter's scene and the chapter
 * map. In the pause menu, a restart first shows a copy of a modal panel template, whose two events
 * lead either to a reload of the active scene or back to the panel underneath. Scene changes go
 * through MenuScenes::Go, which needs the name of the scene to leave as well as the one to enter.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"
#include "KVT/Zelph/Core/UI/MenuScenes.h"
#include "KVT/Zelph/Core/UI/ModalPanel.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::UI {

/// The main menu's play button, and two buttons for development.
class MainMenuPanel : public Behaviour {
public:
    static void Describe(Type<MainMenuPanel>& type) {
        type.Field("selectChaptersAnimator", &MainMenuPanel::selectChaptersAnimator)
            .Field("testFlagSetter", &MainMenuPanel::testFlagSetter)
            .Method("loadToLoadingMenu", &MainMenuPanel::loadToLoadingMenu)
            .Method("testSetterFlags", &MainMenuPanel::testSetterFlags)
            .Method("resetSetterFlags", &MainMenuPanel::resetSetterFlags);
    }

    /// Goes on with the chapter that has been begun, or to the map; once the game is finished, to the chapter pages.
    void loadToLoadingMenu() {
        const auto profile = ProfileManager::ActiveProfile();
        if (!profile) return;
        // A finished game stays in this scene: the chapter pages are pushed on the panel stack, so
        // input is left on and nothing is loaded.
        if (profile->IsGameFinishedBasedOnFlags())
            return UIPanelsManager::Instance()->OpenPanel_PUSH(selectChaptersAnimator);
        const std::string scene = resolveFlagsLogicScene(*profile);
        MenuScenes::StopInput();
        // The last argument is false for the map, so the sounds are not asked to stop on the way
        // there; going straight into a chapter passes true.
        MenuScenes::Go(MenuScenes::MainMenu, scene, scene != MenuScenes::ChapterMap);
    }

    void testSetterFlags() { ChangeFlags(testFlagSetter, true); }
    // The complement of the empty value has every bit set, so one call clears all the flags.
    void resetSetterFlags() { ChangeFlags(~Flags{}, false); }

private:
    using Flags = Profile::ProfileDataFlagsEnum;

    struct Chapter {
        const char* scene;
        Flags played, finished;
    };

    // The order matters, because resolveFlagsLogicScene stops at the first chapter that has not
    // been played.
    static constexpr Chapter Chapters[] = {
        {"0", Flags::CH0_PLAY, Flags::CH0_FINISHED}, {"1", Flags::CH1_PLAY, Flags::CH1_FINISHED},
        {"2", Flags::CH2_PLAY, Flags::CH2_FINISHED}, {"3", Flags::CH3_PLAY, Flags::CH3_FINISHED},
        {"5", Flags::CH5_PLAY, Flags::CH5_FINISHED}, {"6", Flags::CH6_PLAY, Flags::CH6_FINISHED},
    };

    // Finds the first chapter that was begun but not finished. With 0 and 1 finished and 2 only
    // played, the result is "2"; with 2 finished as well and 3 not yet played, the loop breaks and
    // the result is the map.
    static std::string resolveFlagsLogicScene(const Profile::ProfileContainer& profile) {
        for (const Chapter& chapter : Chapters) {
            if (!profile.IsSetProfileDataFlag(chapter.played)) break;
            if (!profile.IsSetProfileDataFlag(chapter.finished)) return chapter.scene;
        }
        return MenuScenes::ChapterMap;
    }

    // Saves at once, so the change is not left in memory only. Without an active profile it does
    // nothing.
    static void ChangeFlags(Flags flags, bool set) {
        const auto profile = ProfileManager::ActiveProfile();
        if (!profile) return;
        profile->SetBitOnProfileDataFlag(flags, set);
        ProfileManager::Instance()->saveProfile();
    }

    Ref<Animator> selectChaptersAnimator;
    Flags testFlagSetter{};
};

/// The buttons of the pause menu's first panel.
class PauseMenuMainPanel : public Behaviour {
public:
    static void Describe(Type<PauseMenuMainPanel>& type) {
        using Self = PauseMenuMainPanel;
        type.Field("ModalPanelPrefab", &Self::ModalPanelPrefab)
            .Field("MP_RestartCHSuccess_HeaderKey", &Self::MP_RestartCHSuccess_HeaderKey)
            .Field("MP_RestartSuccess_TextKey", &Self::MP_RestartSuccess_TextKey)
            .Method("continueGame", &Self::continueGame)
            .Method("backToMainMenu", &Self::backToMainMenu)
            .Method("restartChapter", &Self::restartChapter);
    }

    void continueGame() { PauseManager::Instance()->Pause(); }

    // The scene to leave is worked out from the persistence manager's prefixBlock, whereas Restart
    // takes the active scene's name.
    void backToMainMenu() {
        MenuScenes::StopInput();
        MenuScenes::Go(ChapterIdentifierOf(PersistenceManager::Instance()->prefixBlock), MenuScenes::MainMenu);
    }

    /// Asks first.
    void restartChapter() {
        // The question is placed under this panel's own parent, since the default parent in Show
        // belongs to the panel that is open at the start.
        ModalPanelInstance = ModalPanelPrefab->Show(ModalPanel::ModalType::QUESTION, MP_RestartCHSuccess_HeaderKey,
                                                    MP_RestartSuccess_TextKey, GetTransform().Parent());
        ModalPanelInstance->modalPanelconfirmClick.Join(this, &PauseMenuMainPanel::Restart);
        ModalPanelInstance->modalPanelcancelClick.Join(this, &PauseMenuMainPanel::KeepPlaying);
    }

private:
    static constexpr float CancelledQuestionLife = 0.5f;

    // Leaves and enters the same scene, so the chapter is loaded afresh from the state that the
    // persistence manager has just reset. The cloud is brought up to date only if both its manager
    // and a profile exist.
    void Restart() {
        ModalPanelInstance->Dismiss(0);
        PersistenceManager::Instance()->restartChapter();
        LogicControllerManager::Instance()->LockEverything();
        MenuScenes::Go(ActiveScene().Name(), ActiveScene().Name());
        const auto profile = ProfileManager::ActiveProfile();
        if (const auto cloud = CloudManager::Instance(true); cloud && profile)
            cloud->SynchroniseInGame(profile->folderName);
    }

    void KeepPlaying() {
        // The member is emptied first; the local reference keeps hold of the question for the
        // steps below.
        const Ref<ModalPanel> question = std::exchange(ModalPanelInstance, nullptr);
        // The question outlives its answer by half a second, and without this a second click could
        // still raise its events.
        question->DropListeners();
        UIPanelsManager::Instance()->ClosePanel_POP();
        // Not on this panel, whose routines would end if another were opened over it meanwhile.
        PauseManager::Instance()->StartRoutine(DestroyInRealTime(question->Owner()));
    }

    // Used in place of Dismiss, whose delay runs in game time. The reference is taken by value, so
    // it lives in the routine after KeepPlaying has returned.
    static Routine DestroyInRealTime(Ref<SceneObject> question) {
        co_await RealSeconds{CancelledQuestionLife};
        // The question may have gone during the wait, for example with its scene.
        if (question) Destroy(question);
    }

    Ref<ModalPanel> ModalPanelPrefab;
    ModalPanel::Key MP_RestartCHSuccess_HeaderKey, MP_RestartSuccess_TextKey;
    Ref<ModalPanel> ModalPanelInstance;
};

ENGINE_TYPE(MainMenuPanel, Behaviour);
ENGINE_TYPE(PauseMenuMainPanel, Behaviour);

}  // namespace KVT::Zelph::Core::UI
