#pragma once

#include <string>

#include "Support/WorldTest.h"

/// Starts the game anew and opens the scene as the menus would: after the scene of the managers that outlive scenes,
/// with the profile of that name current, made if it is not there yet. No frame of the scene runs.
void OpenWithProfile(WorldTest& test, const std::string& scene, const std::string& profile = "Anna");
