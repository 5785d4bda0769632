#pragma once

#include <string>

#include "KVT/Zelph/Helpers/Scenes.h"

/// How the menus leave their scenes.
namespace KVT::Zelph::Core::UI::MenuScenes {

inline constexpr const char* MainMenu = Helpers::Scenes::MAIN_MENU;
inline constexpr char ChapterMap[] = "LoadingToGame";

/// Through the loading scene that suits the destination, with the default fades.
void Go(const std::string& from, const std::string& to, bool stopAudios = true);

/// Turns the event system off, so that nothing more can be chosen during the fade.
void StopInput();

/// Ends every sound, the music and the ambience at once.
void EndAllSounds();

}  // namespace KVT::Zelph::Core::UI::MenuScenes
