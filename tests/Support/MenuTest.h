#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"
#include "KVT/Zelph/Core/UI/PanelAnimation.h"
#include "Support/PlayTest.h"

/// The game's own menus, played through real input.
class MenuTest : public PlayTest {
public:
    using ProfileManager = KVT::Zelph::Core::Managers::ProfileManager;
    using UIPanelsManager = KVT::Zelph::Core::Managers::UIPanelsManager;

    /// Opens a scene after the managers that outlive scenes, and waits for its first panel if it has one.
    void Start(const std::string& scene = "MainMenu") {
        if (!Engine::SceneObject::FindNamed("SceneLoader")) Load("Start");
        Load(scene);
        RunSeconds(0.4f);
    }

    /// The main menu, with a current profile that has these flags.
    void StartWithProfile(int flags = 0) {
        Start();
        ProfileManager::Instance()->AddNewPlayerProfile("Ada", true);
        ProfileManager::ActiveProfile()->SetProfileDataFlags(KVT::Zelph::Core::Profile::ProfileDataFlagsEnum(flags));
        ProfileManager::Instance()->saveProfile();
        Start();
    }

    /// The name of the top panel once it has opened; "none" if none does.
    std::string Panel() {
        const auto top = [] { return UIPanelsManager::Instance()->TopPanelOnStack(); };
        const bool opened =
            RunUntil([&] { return top() && KVT::Zelph::Core::UI::PanelAnimation::RestsOpened(*top()); }, 2);
        RunFrames();
        return opened ? top()->Name() : "none";
    }

    /// Taps each in turn, and waits for the panel that follows.
    std::string Choose(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            Panel();
            mouse.Tap(control);
        }
        return Panel();
    }

    /// The same with keys.
    std::string Press(std::initializer_list<Engine::Key> keys) {
        for (const Engine::Key key : keys) {
            Panel();
            keyboard.Press(key);
        }
        return Panel();
    }

    /// Types over the name that the new profile's field suggests.
    void TypeName(const std::string& name) {
        for (size_t i = 0; i < std::string_view("Visitor").size(); ++i) keyboard.Press(Engine::Key::Backspace);
        keyboard.Type(name);
    }

    std::string TextOf(std::string_view path) const { return Find<Engine::Text>(path)->GetText(); }
};
