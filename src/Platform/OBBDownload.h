#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Services/Phone.h"

namespace Engine {
class Text;
}

/// The first scene's gate: goes on to the next scene once the game's data is present and may be read.
class OBBDownload : public Engine::Behaviour {
public:
    /// What the Continue button does.
    enum class WaitingForEnum {
        Nothing,
        PermissionWrite,
        PermissionRead,
        BrokenAndroidsWrite,
        BrokenAndroidsRead,
        ExitGame
    };

    static void Describe(Engine::Type<OBBDownload>& type);

    void ClickedOnContinue();
    void ShowModal(const std::string& text);
    void HideModal();

private:
    /// Reading and writing are asked for alike.
    struct Access {
        Engine::Permissions::Kind permission;
        WaitingForEnum asking, broken;
        std::string OBBDownload::*neededText, OBBDownload::*deniedText, OBBDownload::*brokenText;
        void (OBBDownload::*granted)();
    };
    static const Access reading, writing;

    void Wake() override;

    /// The data is there: makes sure that it can be read.
    void StartApp() { Obtain(reading); }
    /// The data is missing: makes sure that it can be downloaded.
    void checkOBB();
    void StartFetch();
    Engine::Routine AwaitDownload();
    void LoadNextScene();

    void Obtain(const Access& access);
    void Request(const Access& access);
    void Ask(const std::string& text, WaitingForEnum waitingFor);
    /// -1 when it cannot be told.
    static int GetSDKLevel();

    std::string nextScene = "SplashScreen";
    Engine::Ref<Engine::SceneObject> ModalRoot;
    Engine::Ref<Engine::Text> ModalText;
    WaitingForEnum ForWhatAreWeWaiting = WaitingForEnum::Nothing;
    std::optional<std::string> expPath;
    std::optional<std::string> mainPath;

    std::string NeedPermiWrite =
        "The game needs your permission to access storage. This is necessary in order for core game files to be "
        "downloaded and available.";
    std::string DenyPermiWrite =
        "You have denied permission for the game to access storage. The game cannot download the necessary files. You "
        "can change this decision in the application settings at any time.";
    std::string BrokenAndroidsWrite =
        "Tap continue to start downloading game files. If the download does not start, please check application "
        "settings to allow storage permission, then try again.";
    std::string NeedPermiRead =
        "The game needs your permission to access storage. This is necessary to allow reading of game files.";
    std::string DenyPermiRead =
        "You have denied permission for the game to access storage. As a result, the game cannot read the necessary "
        "files. You can change this decision in the application settings at any time.";
    std::string BrokenAndroidsRead =
        "Tap continue to start the game. If the game does not start, please check application settings to allow "
        "storage permission and try again.";
    std::string ExternalNotAvailable = "External storage is not available!";
};
