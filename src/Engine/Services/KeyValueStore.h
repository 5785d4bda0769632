#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Small settings that outlive the run, in one JSON file. A damaged file counts as empty. A file that is there but
/// cannot be read is read again at every save, and written only once it has been, with what was set meanwhile.
class KeyValueStore {
public:
    /// What a value set while the file could not be read becomes, given the one that the file then turns out to hold.
    using Merge = std::function<std::string(const std::string& stored, const std::string& set)>;

    /// The game's own, "Settings.json" in the data folder.
    static KeyValueStore& Current();

    /// By default what is set wins over what the file holds.
    explicit KeyValueStore(std::string path, Merge merge = {});
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    /// Whether the file has been read, or is known not to be there. Until then only what was set is here.
    bool IsRead() const { return read; }
    bool Has(const std::string& key) const { return values.contains(key); }
    /// Sorted.
    std::vector<std::string> Keys() const;
    std::optional<std::string> Text(const std::string& key) const;
    /// Nothing when the value is no whole number.
    std::optional<int> Int(const std::string& key) const;

    void SetText(const std::string& key, std::string value) { Change(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Change(key, std::to_string(value)); }
    void Remove(const std::string& key) { Change(key, std::nullopt); }

    /// Replaces the file whole, unless it already holds these values. A failure is a warning, and gives false; the
    /// file is then kept, and written again at every save until that works.
    bool Save();

private:
    void Change(const std::string& key, std::optional<std::string> value);
    /// Takes in what the file holds. Throws a `FileError` when it is there but cannot be read.
    void Read();

    std::string path;
    Merge merge;
    std::map<std::string, std::string> values;
    std::optional<std::map<std::string, std::string>> saved;  ///< What the file is known to hold.
    bool read = false;
    /// What was set or removed while the file could not be read.
    std::map<std::string, std::optional<std::string>> unreadChanges;
    bool kept = false;  ///< Given to `KeptFiles` to write again.
};

}  // namespace Engine
