#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Content/Resources.h"
#include "Engine/Files/Path.h"
#include "Engine/Services/Device.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
namespace PersistenceHelper = General::Helpers::PersistenceHelper;

/// Keeps a stored scale that is absurd from turning the interface inside out.
constexpr float smallestScale = 0.1f;

struct Marker {
    std::string finishedChapter;
};

template <class T>
std::string Line(std::string_view name, const T& value) {
    return fmt::format("{} - {}", name, value);
}

std::vector<std::string> DescribeDevice() {
return {};
}

}  // namespace

ENGINE_TYPE(GlobalSettingsManager, Behaviour);

void GlobalSettingsManager::SaveGlobalSettings::Describe(Type<SaveGlobalSettings>& type) {
    type.Field("language", &SaveGlobalSettings::language).Field("uiScaleValue", &SaveGlobalSettings::uiScaleValue);
}

void GlobalSettingsManager::Describe(Type<GlobalSettingsManager>& type) {
    type.Field("scaleFactorMaxInPercentage", &GlobalSettingsManager::scaleFactorMaxInPercentage)
        .Method("scaleValue", &GlobalSettingsManager::scaleValue, "scaleValue");
}

std::string& GlobalSettingsManager::FINISHED_CHAPTER_AFTER_WHOLE_GAME() {
    return WorldLocal<Marker>().finishedChapter;
}

void GlobalSettingsManager::Init() {
    FindCanvasScalers();
    if (!std::exchange(settingsLoaded, true)) LoadSettings();
    loadInformationFromCurrentGlobalSettings();
    deviceInformation = DescribeDevice();
    // PENDING(QualitySettingsManager): qualitySettingsName = the name of the current quality level
}

void GlobalSettingsManager::FindCanvasScalers() {
// PENDING(saves): follows Render and UI
}

void GlobalSettingsManager::LoadSettings() {
    bool fileExists = false;
    const auto saved =
        PersistenceHelper::ParseRecord<SaveGlobalSettings>(PersistenceHelper::loadData(SettingsPath(), fileExists));
    currentGlobalSettings =
        saved ? *saved : SaveGlobalSettings{};
    scaleValue(currentGlobalSettings.uiScaleValue);
}

std::string GlobalSettingsManager::SettingsPath() {
    return StorageManager::Locate(Path::Join(ProfileManager::DEFAULT_PROFILES_FOLDER, GLOBAL_SETTINGS_FILE_NAME));
}

void GlobalSettingsManager::SaveCurrentSettings() const {
    PersistenceHelper::saveData(ToJson(currentGlobalSettings).ToText(), SettingsPath());
}

void GlobalSettingsManager::scaleValue(float value) {
currentGlobalSettings.uiScaleValue = value; SaveCurrentSettings();
}

void GlobalSettingsManager::loadInformationFromCurrentGlobalSettings() {
// PENDING(saves): follows GlobalBuildSettings
}

std::vector<std::string> GlobalSettingsManager::getInformationToBugReport() const {
    std::vector lines = {Line("versionCode", versionCode), Line("versionName", versionName),
                         Line("versionCompression", versionCompression)};
    lines.insert(lines.end(), deviceInformation.begin(), deviceInformation.end());
    lines.insert(lines.end(),
                 {Line("qualitySettingsName", qualitySettingsName),
                  Line("scaleFactorMaxInPercentage", scaleFactorMaxInPercentage),
                  Line("canvasScalers", canvasScalers.size()), Line("cashInitScale", cashInitScale),
                  Line("currentGlobalSettings", ToJson(currentGlobalSettings).ToText()),
                  fmt::format("QualitySettings.masterTextureLimit: {}", 0)});
    return lines;
}

void GlobalSettingsManager::setQualityTexture(int quality) {
static_cast<void>(quality);
}

void GlobalSettingsManager::unloadUnsedAssets() {
    // Nothing is left to do: media are counted, and go with their last user.
}

}  // namespace KVT::Zelph::Core::Managers
