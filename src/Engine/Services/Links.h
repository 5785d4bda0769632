#pragma once

#include <memory>
#include <string>

namespace Engine {

/// Hands addresses to the browser or another app.
class Links {
public:
    /// Uses no shell. Without a window it only logs the address.
    static std::unique_ptr<Links> ForDesktop();
    virtual ~Links() = default;

    virtual void Open(const std::string& url) = 0;
};

/// Opens the address through Service<Links>(). One that is empty or has no scheme opens nothing.
void OpenUrl(const std::string& url);

}  // namespace Engine
