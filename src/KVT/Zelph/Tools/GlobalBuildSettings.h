/*
 * Declares an asset of plain data that describes one build, with a default for each value, so a
 * fresh asset is complete before anything is filled in.
 */
#pragma once

#include <string>

#include "Engine/Core/Object.h"

namespace KVT::Zelph::Tools {

/// What a build is. The running game reads only the version.
class GlobalBuildSettings : public Engine::Asset {
public:
    enum class PlatformsEnum { PC, OSX, LINUX, ANDROID, IOS };
    enum class AchievementServiceEnum { None, Steam, GameCenter, PlayServices };
    enum class GameInputSettingsEnum { Touch, Mouse };
    enum class GameTypeBuildSettingsEnum { Development, Final, CloudBuild };

    static void Describe(Engine::Type<GlobalBuildSettings>& type);

    PlatformsEnum platform = PlatformsEnum::PC;
    AchievementServiceEnum achivementService = AchievementServiceEnum::None;
    GameInputSettingsEnum gameInput = GameInputSettingsEnum::Touch;
    std::string buildCode = "1.0";  ///< The version's name.
    // Nothing here ties this number to buildCode, so changing one leaves the other as it was.
    int versionCode = 1;
    GameTypeBuildSettingsEnum buildType = GameTypeBuildSettingsEnum::Development;
};

}  // namespace KVT::Zelph::Tools
