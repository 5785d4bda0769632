#pragma once

#include <memory>
#include <string>

namespace Engine {

/// Asks the player to rate the game. Reach it with Service<Rating>().
class Rating {
public:
    struct Texts {
        std::string title;
        std::string question;
        std::string accept;
        std::string decline;
    };

    /// A plain dialog, which leads to the deployment's rating page.
    static std::unique_ptr<Rating> ForDesktop();
    virtual ~Rating() = default;

    /// Whether the system takes ratings itself, so that the game needs no button for it.
    virtual bool IsHandledBySystem() const = 0;
    virtual void ShowPrompt(const Texts& texts) = 0;
    /// For OpenUrl.
    virtual std::string Address() const = 0;
};

}  // namespace Engine
