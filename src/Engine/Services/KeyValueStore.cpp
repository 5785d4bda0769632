/*
 * Holds settings in memory as texts and writes them to a JSON file when Save is called. Changes
 * made before the file could be read are also noted in a list of their own, which Read lays over
 * the file's contents. When Save fails it registers itself with KeptFiles, whose WriteAgain then
 * calls it until a write succeeds.
 */
#include "Engine/Services/KeyValueStore.h"

#include <utility>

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

KeyValueStore::KeyValueStore(std::string file, Merge merge) : path(std::move(file)), merge(std::move(merge)) {
    try {
        Read();
    } catch (const FileError& error) {
        Log::Warning("Stored settings cannot be read now, and are read again before they are saved: {}", error.what());
    }
}

KeyValueStore::~KeyValueStore() {
    // The writer given to KeptFiles holds a pointer to this store, so it must be withdrawn before
    // the store is gone.
    if (kept) KeptFiles::Written(path);
}

void KeyValueStore::Read() {
    std::map<std::string, std::string> stored;
    if (Files().IsFile(path)) {
        // Stands outside the inner try, so that a FileError reaches the caller and leaves the
        // pending changes untouched, instead of counting as a damaged file.
        const auto text = Files().Read(path);
        try {
            const auto json = Json::Parse(text, path);
            for (const auto& member : json.Members()) stored[member.Key()] = member.AsString();
            // Set before the pending changes go in, so Save sees the difference. With a=1 and b=2
            // in the file, and a set to 5 and b removed meanwhile, `saved` stays {a=1, b=2},
            // `values` becomes {a=5}, and Save writes. A missing or damaged file leaves `saved`
            // without a value, which also makes Save write.
            saved = stored;
        } catch (const std::runtime_error& error) {
            Log::Warning("Stored settings are lost: {}", error.what());
        }
    }
    for (auto& [key, value] : unreadChanges) {
        const auto found = stored.find(key);
        if (!value) {
            stored.erase(key);
        } else if (found != stored.end() && merge) {
            found->second = merge(found->second, *value);
        } else {
            stored.insert_or_assign(key, std::move(*value));
        }
    }
    values = std::move(stored);
    unreadChanges.clear();
    read = true;
}

void KeyValueStore::Change(const std::string& key, std::optional<std::string> value) {
    // Copied here before the value is moved from below. A removal is noted as an empty optional,
    // as the key may turn out to be in the file.
    if (!read) unreadChanges.insert_or_assign(key, value);
    if (value) {
        values.insert_or_assign(key, std::move(*value));
    } else {
        values.erase(key);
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
    // A missing key is treated as an empty text, which is no number.
    return ParseInt(Text(key).value_or(""));
}

bool KeyValueStore::Save() {
    try {
        // A file that could not be read is read now, so that what it holds is not written over.
        if (!read) Read();
        if (saved != values) {
            Json json(Json::Kind::Object);
            for (const auto& [key, value] : values) json.Set(key, Json(value));
            // Forgotten before the write: if that fails, the next Save writes again, even when the
            // values are back to what was saved before.
            saved.reset();
            Files().Replace(path, json.ToText(), ScratchFolder());
            saved = values;
        }
    } catch (const FileError& error) {
        // Warns at the first failure of a run; the flag is cleared by the next success.
        if (!std::exchange(kept, true)) Log::Warning("Settings are not saved: {}", error.what());
        // Tried again with every save, as the game's own files are, so that what it holds is not lost with the run.
        KeptFiles::Keep(path, error, [this] { Save(); });
        return false;
    }
    if (std::exchange(kept, false)) KeptFiles::Written(path);
    return true;
}

}  // namespace Engine
