#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// The player's achievements. Reach it with Service<Achievements>(). Answers come in a later frame.
class Achievements {
public:
    /// Keeps them in "Achievements.json" in the data folder, and lists them in a plain dialog.
    static std::unique_ptr<Achievements> ForDesktop();
    virtual ~Achievements() = default;

    virtual void SignIn(std::function<void(bool signedIn)> answer) = 0;
    virtual std::string UserName() const = 0;
    /// 100 unlocks. Progress never goes back.
    virtual void Report(const std::string& id, double progress, std::function<void(bool accepted)> answer) = 0;
    virtual void ShowScreen() = 0;
};

}  // namespace Engine
