#include "Engine/Services/KeyValueStore.h"

#include "Engine/Content/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Services/KeptFiles.h"
#include "Engine/Services/Storage.h"
#include "Engine/Text/Numbers.h"

namespace Engine {

KeyValueStore& KeyValueStore::Current() {
    struct Settings {
        KeyValueStore store{DataPath("Settings.json")};
    };
    return WorldLocal<Settings>().store;
}

KeyValueStore::KeyValueStore(std::string file) : path(std::move(file)) {
    try {
        if (!Files().IsFile(path)) return;
        const auto json = Json::Parse(Files().Read(path), path);
        for (const auto& member : json.Members()) values[member.Key()] = member.AsString();
        saved = values;
    } catch (const std::runtime_error& error) {
        Log::Warning("Stored settings are lost: {}", error.what());
    }
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

std::optional<std::string> KeyValueStore::Text(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> KeyValueStore::Int(const std::string& key) const {
    return ParseInt(Text(key).value_or(""));
}

bool KeyValueStore::Save() {
    if (saved == values) return true;
    Json json(Json::Kind::Object);
    for (const auto& [key, value] : values) json.Set(key, Json(value));
    const auto text = json.ToText();
    try {
        saved.reset();
        Files().Replace(path, text, ScratchFolder());
        saved = values;
        KeptFiles::Written(path);
    } catch (const FileError& error) {
        Log::Warning("Settings are not saved: {}", error.what());
        // Written again with every save, as the game's own files are, so that what it holds is not lost with the run.
        KeptFiles::Keep(path, error, text);
    }
    return saved.has_value();
}

}  // namespace Engine
