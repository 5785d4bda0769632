#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// What only a phone has. Reach each with Service<T>(). Answers come in a later frame.
namespace Engine {

/// The game's large data, which a store delivers apart from the program.
class ExpansionFiles {
public:
    /// The content is always there.
    static std::unique_ptr<ExpansionFiles> ForDesktop();
    virtual ~ExpansionFiles() = default;

    /// Nothing while the storage is not mounted.
    virtual std::optional<std::string> Folder() = 0;
    /// Nothing until it has been downloaded.
    virtual std::optional<std::string> MainFile(const std::string& folder) = 0;
    virtual void StartDownload() = 0;
};

/// Run-time permissions. On some devices the service is broken, and testing or requesting throws.
class Permissions {
public:
    enum class Kind { READ_EXTERNAL_STORAGE, WRITE_EXTERNAL_STORAGE };

    /// Everything is granted.
    static std::unique_ptr<Permissions> ForDesktop();
    virtual ~Permissions() = default;

    virtual bool IsGranted(Kind permission) = 0;
    virtual void Request(Kind permission, std::function<void(bool granted)> answer) = 0;
    /// Nothing when it cannot be told.
    virtual std::optional<int> SdkLevel() = 0;
};

class Advertising {
public:
    struct Id {
        std::string id;
        bool trackingEnabled = false;
        std::string error;
    };

    /// There is no id, and so no answer.
    static std::unique_ptr<Advertising> ForDesktop();
    virtual ~Advertising() = default;

    /// False, and no answer, when the platform has no such thing.
    virtual bool RequestId(std::function<void(const Id&)> answer) = 0;
};

}  // namespace Engine
