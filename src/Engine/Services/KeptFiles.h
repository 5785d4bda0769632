#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "Engine/Files/FileSystem.h"

/// Files that could not be written, which their owners keep in memory and write again at every save until that works.
/// The player is told why once each time files begin to be kept.
namespace Engine::KeptFiles {

/// This file could not be written and is kept. The first of a run of failures is logged. With `writeAgain`, that is
/// called at every `WriteAgain` until the file is `Written`.
void Keep(const std::string& path, const FileError& error, std::function<void()> writeAgain = {});
/// The files at or under the path are written, or gone with it.
void Written(const std::string& path);
bool Any();

/// Has the files kept with a way to write them written again. Every save does, before it writes its own file.
void WriteAgain();

/// Why files are kept: the error of the first of them, once each time they begin to be.
std::optional<std::error_code> TakeNotice();
/// A notice that could not be seen out is given again, while files are still kept.
void GiveBackNotice();

}  // namespace Engine::KeptFiles
