#include "Engine/Services/Storage.h"

#include <filesystem>

#include "Engine/Core/World.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Files/Path.h"

namespace Engine {

FileSystem& Files() {
    static DiskFileSystem disk;
    FileSystem* chosen = World::Current().Options().files;
    return chosen ? *chosen : disk;
}

std::string DataFolder() {
    const auto& chosen = World::Current().Options().saveFolder;
    return std::filesystem::absolute(chosen.empty() ? UserDataFolder() : chosen);
}

std::string DataPath(std::string_view inside) {
    return Path::Join(DataFolder(), inside);
}

std::string ScratchFolder() {
    return DataPath("Scratch");
}

}  // namespace Engine
