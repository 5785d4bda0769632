#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace Engine {
class CanvasScaler;
}

namespace KVT::Zelph::Core::Managers {

/// The settings that all profiles share, the build's version, and what a bug report says of the device.
class GlobalSettingsManager : public General::DesingPatterns::MonoSingleton<GlobalSettingsManager> {
public:
    static constexpr char defaultLanguageProfile[] = "EN";
    static constexpr char GLOBAL_SETTINGS_FILE_NAME[] = "GlobalSettings";

    struct SaveGlobalSettings {
        static void Describe(Engine::Type<SaveGlobalSettings>& type);

        std::string language = defaultLanguageProfile;
        float uiScaleValue = 0;
    };

    static void Describe(Engine::Type<GlobalSettingsManager>& type);

    /// The page of the chapter map that the end of the game hands to the main menu, which clears it. Empty for none.
    static std::string& FINISHED_CHAPTER_AFTER_WHOLE_GAME();
    static bool DeviceHasNotch() { return false; }

    /// Whoever changes it saves it.
    SaveGlobalSettings& CurrentGlobalSettings() { return currentGlobalSettings; }
    void SaveCurrentSettings() const;
    /// Makes the interface larger by `scaleFactorMaxInPercentage` for each unit, and saves the value.
    void scaleValue(float value);

    int VersionCode() const { return versionCode; }
    const std::string& VersionName() const { return versionName; }
    /// Takes the version from the build settings.
    void loadInformationFromCurrentGlobalSettings();

    /// Lines of the form "name - value".
    std::vector<std::string> getInformationToBugReport() const;

    /// Sets how many mip levels are cut from every texture.
    void setQualityTexture(int quality);
    void unloadUnsedAssets();

protected:
    void Init() override;

private:
    static std::string SettingsPath();
    void FindCanvasScalers();
    void LoadSettings();

    int versionCode = 1;
    std::string versionName = "1.0";
    std::string versionCompression = "NON DEFINED";
    std::vector<std::string> deviceInformation;
    std::string qualitySettingsName = "Default";  ///< The engine has one quality level.
    float scaleFactorMaxInPercentage = 10;
    std::vector<Engine::Ref<Engine::CanvasScaler>> canvasScalers;
    float cashInitScale = 1;
    float initScreenHeight = 1;  ///< What `cashInitScale` was measured at; the window may have been resized since.
    SaveGlobalSettings currentGlobalSettings;
    bool settingsLoaded = false;
};

}  // namespace KVT::Zelph::Core::Managers
