#pragma once

/// The names of scenes.
namespace KVT::Zelph::Helpers::Scenes {

inline constexpr char MAIN_MENU[] = "MainMenu";

}  // namespace KVT::Zelph::Helpers::Scenes
