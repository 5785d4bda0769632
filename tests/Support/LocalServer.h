#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "Support/TempFolder.h"

/// A real server on 127.0.0.1 for as long as this lives. servers.py lists the kinds, and what each keeps.
class LocalServer {
public:
    explicit LocalServer(const std::string& kind);
    ~LocalServer();

    /// "127.0.0.1:4711".
    std::string Address() const { return "127.0.0.1:" + port; }
    const std::string& Port() const { return port; }
    /// The file by which a client can trust it.
    std::string Certificate() const { return folder / "certificate.pem"; }

    /// A field, an attachment or the like by its name; nothing when none has arrived.
    std::optional<std::string> Received(const std::string& name) const;

private:
    TempFolder folder;
    std::string port;
    pid_t process = 0;
    int channel = -1;
};
