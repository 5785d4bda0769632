#pragma once

#include <string>
#include <string_view>

#include "Engine/Files/FileSystem.h"

namespace Engine {

/// The running world's way to every file but content.
FileSystem& Files();

/// Where this run keeps its saves, as a full path. It need not exist yet.
std::string DataFolder();
/// A path inside the data folder.
std::string DataPath(std::string_view inside);
/// Where replacements are put together, away from everything that is listed, copied or uploaded.
std::string ScratchFolder();

}  // namespace Engine
