#include "Platform/OBBDownload.h"

#include <utility>

#include "Engine/Content/Scenes.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Service.h"
#include "Engine/UI/Text.h"

using namespace Engine;

constexpr int firstLevelWithPermissions = 23;
constexpr float pollInterval = 0.5f;

ENGINE_TYPE(OBBDownload, Behaviour);

const OBBDownload::Access OBBDownload::reading = {Permissions::Kind::READ_EXTERNAL_STORAGE,
                                                  WaitingForEnum::PermissionRead,
                                                  WaitingForEnum::BrokenAndroidsRead,
                                                  &OBBDownload::NeedPermiRead,
                                                  &OBBDownload::DenyPermiRead,
                                                  &OBBDownload::BrokenAndroidsRead,
                                                  &OBBDownload::LoadNextScene};

const OBBDownload::Access OBBDownload::writing = {Permissions::Kind::WRITE_EXTERNAL_STORAGE,
                                                  WaitingForEnum::PermissionWrite,
                                                  WaitingForEnum::BrokenAndroidsWrite,
                                                  &OBBDownload::NeedPermiWrite,
                                                  &OBBDownload::DenyPermiWrite,
                                                  &OBBDownload::BrokenAndroidsWrite,
                                                  &OBBDownload::StartFetch};

void OBBDownload::Describe(Type<OBBDownload>& type) {
    type.Field("nextScene", &OBBDownload::nextScene)
        .NamesScene()
        .Field("ModalRoot", &OBBDownload::ModalRoot)
        .Field("ModalText", &OBBDownload::ModalText)
        .Field("NeedPermiWrite", &OBBDownload::NeedPermiWrite)
        .Field("DenyPermiWrite", &OBBDownload::DenyPermiWrite)
        .Field("BrokenAndroidsWrite", &OBBDownload::BrokenAndroidsWrite)
        .Field("NeedPermiRead", &OBBDownload::NeedPermiRead)
        .Field("DenyPermiRead", &OBBDownload::DenyPermiRead)
        .Field("BrokenAndroidsRead", &OBBDownload::BrokenAndroidsRead)
        .Field("ExternalNotAvailable", &OBBDownload::ExternalNotAvailable)
        .Method("ClickedOnContinue", &OBBDownload::ClickedOnContinue);
}

void OBBDownload::Wake() {
    expPath = Service<ExpansionFiles>().Folder();
    if (expPath) {
        mainPath = Service<ExpansionFiles>().MainFile(*expPath);
    } else {
        Ask(ExternalNotAvailable, WaitingForEnum::ExitGame);
    }
    mainPath ? StartApp() : checkOBB();
}

void OBBDownload::ClickedOnContinue() {
    HideModal();
    // Taken, so that a second tap while the system asks does not ask again.
    switch (std::exchange(ForWhatAreWeWaiting, WaitingForEnum::Nothing)) {
    case WaitingForEnum::Nothing: return;
    case WaitingForEnum::PermissionWrite: return Request(writing);
    case WaitingForEnum::PermissionRead: return Request(reading);
    case WaitingForEnum::BrokenAndroidsWrite: return StartFetch();
    case WaitingForEnum::BrokenAndroidsRead: return LoadNextScene();
    case WaitingForEnum::ExitGame: return World::Current().RequestQuit();
    }
}

void OBBDownload::ShowModal(const std::string& text) {
    ModalText->SetText(text);
    ModalRoot->SetActive(true);
}

void OBBDownload::HideModal() {
    ModalRoot->SetActive(false);
}

void OBBDownload::checkOBB() {
    expPath ? Obtain(writing) : Log::Error("External storage is not available!");
}

void OBBDownload::StartFetch() {
    Service<ExpansionFiles>().StartDownload();
    StartRoutine(AwaitDownload());
}

Routine OBBDownload::AwaitDownload() {
    while (!mainPath) {
        co_await Seconds{pollInterval};
        mainPath = Service<ExpansionFiles>().MainFile(*expPath);
    }
    StartApp();
}

void OBBDownload::LoadNextScene() {
    LoadScene(nextScene);
}

void OBBDownload::Obtain(const Access& access) {
    bool isGranted = false;
    try {
        isGranted = Service<Permissions>().IsGranted(access.permission);
    } catch (const std::exception&) {
        return Request(access);
    }
    isGranted ? (this->*access.granted)() : Ask(this->*access.neededText, access.asking);
}

void OBBDownload::Request(const Access& access) {
    try {
        Service<Permissions>().Request(access.permission, [self = Ref<OBBDownload>(this), &access](bool isGranted) {
            if (!self) return;
            isGranted ? (*self.*access.granted)() : self->Ask(*self.*access.deniedText, WaitingForEnum::ExitGame);
        });
    } catch (const std::exception&) {
        if (GetSDKLevel() < firstLevelWithPermissions) return (this->*access.granted)();
        Ask(this->*access.brokenText, access.broken);
    }
}

void OBBDownload::Ask(const std::string& text, WaitingForEnum waitingFor) {
    ShowModal(text);
    ForWhatAreWeWaiting = waitingFor;
}

int OBBDownload::GetSDKLevel() {
    return Service<Permissions>().SdkLevel().value_or(-1);
}

/// Marks an object that only some platforms should show. On those that the game is built for, it stays.
class ActiveOnlyOnAndroid : public Behaviour {};
/// The same for an object that one console should hide.
class DeactivateIFSwitch : public Behaviour {};

ENGINE_TYPE(ActiveOnlyOnAndroid, Behaviour);
ENGINE_TYPE(DeactivateIFSwitch, Behaviour);
