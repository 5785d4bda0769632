/*
 * Adds snapshots of the chapter and a resolution slider to the debugging panel. A snapshot is a
 * set of block files that share a name, in a folder for the active scene under the current
 * profile. saveGame copies the chapter's files there, and loadGame lists what it finds, with
 * buttons on each row to load or delete. Loading copies the files back over the chapter's and
 * reloads the scene. The folder is worked out at each use, so it follows the active profile and
 * scene.
 */
#include "KVT/Zelph/Debugging/Logging.h"

#include <cmath>

#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/Path.h"
#include "Engine/Render/Screen.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Cameras/TheZelphPostEffect.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Debugging {
namespace {

using namespace Engine;
using namespace Core::Managers;
using Core::Persistence::PersistenceBlock;
using Block = Core::Persistence::GamePersistentBlock;

// Saving, loading and deleting all go through this list. Progress must stay in it, because
// loadGame finds a snapshot by its Progress file.
constexpr Block snapshotBlocks[] = {Block::Progress, Block::LastVisitedStage, Block::PreviousVisitedStage,
                                    Block::AtLeastOnceVisitedStage};

std::string SavesFolder() {
    return ProfileManager::Instance()->getCurrentProfilePath("") + Logging::DEFAULT_SAVES_FOLDER;
}

// The saves folder already ends in a slash, so the scene's name is simply added.
std::string SceneFolder() {
    return SavesFolder() + ActiveScene().Name();
}

// The profile is tested first, since the folder's path is built from the current one.
bool HasSceneFolder() {
    return ProfileManager::ActiveProfile() && StorageManager::DirectoryExist(SceneFolder());
}

std::string SnapshotFile(const std::string& path, Block block) {
    return path + PersistenceBlock::getBlockNameWithSeparator(block);
}

std::string ChapterFile(Block block) {
    const auto name = PersistenceManager::Instance()->getBlockNameWithSeparatorAtCurrentChapter(block);
    return ProfileManager::Instance()->getCurrentProfilePath(Path::Join(PersistenceBlock::DATA_FOLDER_NAME, name));
}

void TakeSnapshot(const std::string& name) {
    // Thrown before anything is written; saveGame catches it and logs a warning.
    if (!Path::IsPlainName(name)) throw std::invalid_argument("The name cannot be that of a file.");
    StorageManager::CreateDirectory(SceneFolder());
    Log::Info("DIRECTORY SAVE : {}", SavesFolder());
    for (const Block block : snapshotBlocks) {
        const auto file = SnapshotFile(Path::Join(SceneFolder(), name), block);
        const bool isSaved =
            PersistenceManager::Instance()->containBlock(block) && StorageManager::FileExist(ChapterFile(block));
        // A block that the chapter lacks now is deleted from the snapshot, or a file from an older
        // one of the same name would be loaded along with the new ones.
        isSaved ? StorageManager::CopyFile(ChapterFile(block), file) : StorageManager::DeleteFile(file);
    }
}

Ref<Transform> Place(std::string_view templateName, Ref<Transform> parent) {
    const auto path = Path::Join("UI/Logging/DebugPanel", templateName);
    return Instantiate(LoadTemplate(parent->GetScene(), path), parent)->GetTransform();
}

}  // namespace

ENGINE_TYPE(Logging, General::Debugging::Logging);

void Logging::createUI() {
    // A second call would join the handlers to the same panel again.
    if (HasPanel()) return;
    // The base class makes the panel in which the parts are then looked up.
    General::Debugging::Logging::createUI();
    saveGameFilter = Part(Inp_SaveName)->Get<InputField>();
    loadList = Part("LoadList");
    buttonList = Part("ElementOptions")->GetTransform();
    ResDownscaleSlider = Part(Sld_ResDownScaling)->Get<Slider>();

    OnClick(Btn_Save, [this] { saveGame(); });
    OnClick("RemoveALL", [this] { RemoveAll(); });
    OnClick(Btn_Load, [this] { loadGame(true); });
    ResDownscaleSlider->onValueChanged.Join(this, &Logging::SetDownscaling);
    loadList->SetActive(false);
    handlePostCreateGui();
}

void Logging::saveGame() {
    if (saveGameFilter->GetText().empty()) return;
    // All spaces go, so " my save 1 " becomes "mysave1", and "my save1" would overwrite the same
    // snapshot.
    const auto name = ReplaceAll(Trim(saveGameFilter->GetText()), " ", "");
    try {
        TakeSnapshot(name);
        if (loadList->ActiveSelf()) loadGame(false);
        Log("Save game with name: " + name);
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Game wasnt save -> unxpected error!: {}", error.what()));
    }
}

void Logging::loadGame(bool withSetActive) {
    if (!HasSceneFolder()) return;
    for (Transform* row : buttonList->Children()) Destroy(row->Owner());
    const auto files = StorageManager::GetDirsSubFiles(SceneFolder());
    // An empty folder hides the list, even when the caller did not ask for a change.
    if (files.empty()) return loadList->SetActive(false);

    const auto suffix = PersistenceBlock::getBlockNameWithSeparator(Block::Progress);
    for (const auto& file : files) {
        // Each snapshot has several files, but only the one for Progress makes a row. Cutting off
        // its suffix leaves the path that the other methods take.
        if (file.ends_with(suffix)) AddRow(file.substr(0, file.size() - suffix.size()));
    }
    if (withSetActive) Toggle(loadList);
}

void Logging::AddRow(const std::string& path) {
    const auto row = Place("HorLayout", buttonList);
    const auto load = Place("Button", row);
    load->FindInChildren<Text>(Inactive::Include)->SetText(Path::Name(path));
    // The path is captured by value, because the click comes long after this call has ended.
    load->Get<Button>()->onClick.Join(this, [this, path] { OnButtonClick(path); });
    Place("ButtonDel", row)->Get<Button>()->onClick.Join(this, [this, path] { OnButtonClickRemove(path); });
}

void Logging::OnButtonClick(const std::string& path) {
    Engine::Log::Info("Loading load: {}", path);
    for (const Block block : snapshotBlocks) {
        const auto file = SnapshotFile(path, block);
        if (StorageManager::FileExist(file)) StorageManager::CopyFile(file, ChapterFile(block));
    }
    ProfileManager::Instance()->saveProfile();
    const auto& scene = ActiveScene().Name();
    // The scene is given twice, as the one to leave and the one to load.
    SceneLoaderManager::Instance()->LoadSceneAdditiveWithUnload("Loading", scene, scene, true);
}

void Logging::OnButtonClickRemove(const std::string& path) {
    for (const Block block : snapshotBlocks) StorageManager::DeleteFile(SnapshotFile(path, block));
    loadGame(false);
    Log("Save with name: " + path + " was deleted!");
}

void Logging::RemoveAll() {
    if (!HasSceneFolder()) return;
    StorageManager::DeleteDirectory(SceneFolder(), true);
    // loadGame returns early when the folder is missing and would leave the old rows on show. With
    // an empty folder it removes them and hides the list.
    StorageManager::CreateDirectory(SceneFolder());
    loadGame(true);
    Log("Removed ALL saves!");
}

void Logging::SetDownscaling(float factor) {
    const auto cameras = CameraManager::Instance(true);
    // The factor is a divisor below, so zero and negative values are refused. A factor of 1.5
    // turns 1920 x 1080 into 1280 x 720.
    if (!cameras || factor <= 0) return;
    cameras->ZelphPostEffect->MainDownscaling = factor;
    Log(fmt::format("Downscaling Factor: {} Original ScreenRes: {} x {} NewRes: {} x {}", factor, Screen::Width(),
                    Screen::Height(), std::lrint(Screen::Width() / factor), std::lrint(Screen::Height() / factor)));
}

}  // namespace KVT::Zelph::Debugging
