/*
 * Makes the settings asset known to the engine and ties each field name in content to its member;
 * the names are strings, so renaming a member leaves its field name as it was.
 */
#include "KVT/Zelph/Tools/GlobalBuildSettings.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Tools {

ENGINE_TYPE(GlobalBuildSettings, Engine::Asset);

void GlobalBuildSettings::Describe(Engine::Type<GlobalBuildSettings>& type) {
    type.Field("platform", &GlobalBuildSettings::platform)
        .Field("achivementService", &GlobalBuildSettings::achivementService)
        .Field("gameInput", &GlobalBuildSettings::gameInput)
        .Field("buildCode", &GlobalBuildSettings::buildCode)
        .Field("versionCode", &GlobalBuildSettings::versionCode)
        .Field("buildType", &GlobalBuildSettings::buildType);
}

}  // namespace KVT::Zelph::Tools
