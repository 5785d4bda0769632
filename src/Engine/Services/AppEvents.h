#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

/// The publisher's statistics of play. Reach it with Service<AppEvents>().
class AppEvents {
public:
    using Parameters = std::map<std::string, std::string>;

    /// Adds a line of JSON for each event to "AppEvents.log" in the data folder, and sends nothing anywhere.
    static std::unique_ptr<AppEvents> ForDesktop();
    virtual ~AppEvents() = default;

    /// Answers in a later frame.
    virtual void Initialise(std::function<void()> answer) = 0;
    virtual bool IsInitialised() const = 0;
    /// Notes that the game has come to the front.
    virtual void Activate() = 0;
    virtual void Record(const std::string& event, float value, const Parameters& parameters) = 0;
};

}  // namespace Engine
