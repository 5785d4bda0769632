/*
 * Loads, applies and saves the language and interface scale that all profiles share, and gathers
 * the facts for a bug report. Init first measures the scene's canvases, because applying the
 * stored scale needs that measurement, and then reads the settings file, the build's version and
 * the device. Later changes of scale go through scaleValue, which works from the measured start
 * and writes the file at once. The report joins the device lines kept from Init with values read
 * when it is asked for.
 */
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Content/Resources.h"
#include "Engine/Files/Path.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/GraphicsDriver.h"
#include "Engine/Render/Screen.h"
#include "Engine/Services/Device.h"
#include "Engine/UI/Canvas.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"
#include "KVT/Zelph/Tools/GlobalBuildSettings.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
namespace PersistenceHelper = General::Helpers::PersistenceHelper;

/// Keeps a stored scale that is absurd from turning the interface inside out.
constexpr float smallestScale = 0.1f;

// Kept per world through WorldLocal, so the page outlives the scene that sets it without being
// shared between worlds.
struct Marker {
    std::string finishedChapter;
};

template <class T>
std::string Line(std::string_view name, const T& value) {
    return fmt::format("{} - {}", name, value);
}

// Some lines are fixed answers rather than queries, such as the device type, the graphics
// interface and the features given as false. Don't read them as measurements.
std::vector<std::string> DescribeDevice() {
    const auto& device = Device::Current();
    const auto& graphics = GraphicsFacts::Current();
    const auto driver = GraphicsDriver::Current();
    return {Line("deviceModel", device.model),
            Line("deviceName", device.name),
            Line("deviceType", "Desktop"),
            Line("graphicsDeviceID", 0),
            Line("graphicsDeviceName", driver.renderer),
            Line("graphicsDeviceType", "OpenGLES3"),
            Line("graphicsDeviceVendor", driver.vendor),
            Line("graphicsDeviceVendorID", 0),
            Line("graphicsDeviceVersion", driver.version),
            Line("graphicsMemorySize", graphics.memoryMegabytes),
            Line("graphicsMultiThreaded", false),
            Line("graphicsShaderLevel", graphics.shaderLevel),
            Line("maxTextureSize", driver.largestTexture),
            Line("operatingSystem", device.operatingSystem),
            Line("processorCount", device.processorCount),
            Line("processorFrequency", device.processorMegahertz),
            Line("processorType", device.processorType),
            Line("supportsComputeShaders", false),
            Line("supportsImageEffects", graphics.imageEffects),
            Line("supportsInstancing", false),
            Line("supportsRender3DTextures", false),
            Line("supportsShadows", false),
            Line("systemMemorySize", device.memoryMegabytes)};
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
    // LoadSettings calls scaleValue, so the canvases must have been found by now. A repeated Init
    // measures them again but keeps the settings in memory, which may differ from the file.
    if (!std::exchange(settingsLoaded, true)) LoadSettings();
    loadInformationFromCurrentGlobalSettings();
    deviceInformation = DescribeDevice();
}

void GlobalSettingsManager::FindCanvasScalers() {
    canvasScalers = SceneObject::FindAllAnywhere<CanvasScaler>();
    // One from an earlier scene is scaled already, and measuring it would scale again with every load.
    std::ranges::stable_partition(canvasScalers, [this](auto& scaler) { return &scaler->GetScene() == &GetScene(); });
    initScreenHeight = Screen::Size().y;
    // A screen 1080 high and a reference height of 720 give 1.5. With no canvas the former scale
    // stays.
    if (!canvasScalers.empty()) cashInitScale = initScreenHeight / canvasScalers.front()->referenceResolution.y;
}

void GlobalSettingsManager::LoadSettings() {
    bool fileExists = false;
    const auto saved =
        PersistenceHelper::ParseRecord<SaveGlobalSettings>(PersistenceHelper::loadData(SettingsPath(), fileExists));
    // When no record can be read, the player gets the system's language and a scale value of 0.
    currentGlobalSettings =
        saved ? *saved : SaveGlobalSettings{.language = LocalisationManager::ResolveLanguageMarkBySystemLanguage()};
    if (const auto texts = LocalisationManager::Instance()) texts->LanguagePackLoad(currentGlobalSettings.language);
    // This also writes the file, so the first start leaves one behind with the chosen language.
    scaleValue(currentGlobalSettings.uiScaleValue);
}

std::string GlobalSettingsManager::SettingsPath() {
    // The folder is that of the default profiles, whichever profile is active, which is what makes
    // the settings common to all.
    return StorageManager::Locate(Path::Join(ProfileManager::DEFAULT_PROFILES_FOLDER, GLOBAL_SETTINGS_FILE_NAME));
}

void GlobalSettingsManager::SaveCurrentSettings() const {
    PersistenceHelper::saveData(ToJson(currentGlobalSettings).ToText(), SettingsPath());
}

// Each call starts from the measured scale and not from the last result, so repeated calls don't
// add up. With a measured 1.5, a maximum of 10 and a value of 2, the scale is 1.5 + 10 * 2 / 100 =
// 1.7. A value of -20 would give -0.5 and is held at 0.1.
void GlobalSettingsManager::scaleValue(float value) {
    const float scale = std::max(smallestScale, cashInitScale + scaleFactorMaxInPercentage * value / 100);
    for (const auto& scaler : canvasScalers) {
        // A lower reference height makes the interface larger: 1080 / 1.7 is about 635 instead of
        // 720, and a value of 0 gives back 720. Canvases that went with their scene are passed
        // over.
        if (scaler) scaler->referenceResolution.y = initScreenHeight / scale;
    }
    // The value is stored as given, before any limit, so the limit is applied anew at each load.
    currentGlobalSettings.uiScaleValue = value;
    SaveCurrentSettings();
}

void GlobalSettingsManager::loadInformationFromCurrentGlobalSettings() {
    const auto build =
        LoadAsset<Tools::GlobalBuildSettings>(GetScene(), Helpers::GeneralPaths::CurrentGlobalBuildSettingsPath);
    // Without the asset the version stays at its defaults, 1 and "1.0".
    if (!build) return;
    versionCode = build->versionCode;
    versionName = build->buildCode;
}

std::vector<std::string> GlobalSettingsManager::getInformationToBugReport() const {
    std::vector lines = {Line("versionCode", versionCode), Line("versionName", versionName),
                         Line("versionCompression", versionCompression)};
    lines.insert(lines.end(), deviceInformation.begin(), deviceInformation.end());
    // These are read at the time of the report, so they show the scale and settings that the
    // player has now.
    lines.insert(
        lines.end(),
        {Line("qualitySettingsName", qualitySettingsName),
         Line("scaleFactorMaxInPercentage", scaleFactorMaxInPercentage), Line("canvasScalers", canvasScalers.size()),
         Line("cashInitScale", cashInitScale), Line("currentGlobalSettings", ToJson(currentGlobalSettings).ToText()),
         fmt::format("QualitySettings.masterTextureLimit: {}", GraphicsFacts::Current().droppedMipLevels)});
    return lines;
}

void GlobalSettingsManager::setQualityTexture(int quality) {
    // Each level cut halves a texture's sides, so 2 turns 1024 pixels into 256. A negative quality
    // counts as 0, the full size.
    GraphicsFacts::Current().droppedMipLevels = std::max(0, quality);
    unloadUnsedAssets();
}

void GlobalSettingsManager::unloadUnsedAssets() {
    // Nothing is left to do: media are counted, and go with their last user.
}

}  // namespace KVT::Zelph::Core::Managers
