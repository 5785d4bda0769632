#pragma once

#include <string>

#include "App/Options.h"

namespace App {

/// Does what the options ask, and says what went wrong on standard error.
ExitCode Run(const Options& options);

/// Opens the game's first scene in the running world. Given a scene, it goes straight there instead, once the start
/// scene has made the managers that survive scene changes. False when a scene could not be loaded.
bool OpenFirstScene(const std::string& scene = {});

}  // namespace App
