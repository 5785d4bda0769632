#pragma once

/// Where the resources are that the game loads by name.
namespace KVT::Zelph::Helpers::GeneralPaths {

inline constexpr char ResourcesLocalisedTexturesPath[] = "LocalisedTextures";
inline constexpr char ResourcesLipSyncPath[] = "LipSync";
inline constexpr char ResourcesKronikaPath[] = "Kronika";
inline constexpr char CurrentGlobalBuildSettingsPath[] = "GlobalBuildSettings/CurrentGlobalBuildSettings";

/// Stands for the number of the current font group in the path below.
inline constexpr char materialAndFontsLGPattern[] = "#LG#";
inline constexpr char defaultLanguageMaterialAndFontsPath[] = "Languages/MaterialAndFonts/#LG#/";

inline constexpr char resourcesLanguagesPath[] = "Languages/";
inline constexpr char DiaryPrefabInResources[] = "Diary/Diary";
inline constexpr char Resources_DefaultBlackReflection[] = "DefaultBlackReflection";

}  // namespace KVT::Zelph::Helpers::GeneralPaths
