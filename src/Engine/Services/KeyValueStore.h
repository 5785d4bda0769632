#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Small settings that outlive the run, in one JSON file. A file that cannot be read counts as empty.
class KeyValueStore {
public:
    /// The game's own, "Settings.json" in the data folder.
    static KeyValueStore& Current();

    explicit KeyValueStore(std::string path);

    bool Has(const std::string& key) const { return values.contains(key); }
    /// Sorted.
    std::vector<std::string> Keys() const;
    std::optional<std::string> Text(const std::string& key) const;
    /// Nothing when the value is no whole number.
    std::optional<int> Int(const std::string& key) const;

    void SetText(const std::string& key, std::string value) { values[key] = std::move(value); }
    void SetInt(const std::string& key, int value) { values[key] = std::to_string(value); }
    void Remove(const std::string& key) { values.erase(key); }

    /// Replaces the file whole, unless it already holds these values. A failure is a warning, and gives false; the
    /// file is then kept, and written again at every save until that works.
    bool Save();

private:
    std::string path;
    std::map<std::string, std::string> values;
    std::optional<std::map<std::string, std::string>> saved;  ///< What the file is known to hold.
};

}  // namespace Engine
