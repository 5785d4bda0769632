#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "Engine/Files/FileSystem.h"

/// Files that could not be written, which are kept in memory and written again at every save until that works. Their
/// owners keep them, or this does for them. The player is told why once each time files begin to be kept.
namespace Engine::KeptFiles {

/// This file could not be written and is kept. The first of a run of failures is logged. With `bytes`, they are
/// written again in the file's place at every `WriteAgain`.
void Keep(const std::string& path, const FileError& error, std::optional<std::string> bytes = {});
/// The files at or under the path are written, or gone with it.
void Written(const std::string& path);
bool Any();

/// Writes again in their places the files kept with their bytes. Every save does, before it writes its own file.
void WriteAgain();

/// Why files are kept: the error of the first of them, once each time they begin to be.
std::optional<std::error_code> TakeNotice();
/// A notice that could not be seen out is given again, while files are still kept.
void GiveBackNotice();

}  // namespace Engine::KeptFiles
