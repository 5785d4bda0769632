/*
 * Keeps achievement progress as whole percentages in a local key-value store and shows the
 * finished ones in a dialog. Reports are stored at once, but callers hear the outcome through
 * AnswerLater.
 */
#include "Engine/Services/Achievements.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Engine/Services/Dialog.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Services/Service.h"
#include "Engine/Services/Storage.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

constexpr int unlocked = 100;

class LocalAchievements : public Achievements {
public:
    void SignIn(std::function<void(bool)> answer) override {
        AnswerLater([answer] { answer(true); });
    }

    std::string UserName() const override {
        const char* user = std::getenv("USER");
        return user ? user : "Player";
    }

    void Report(const std::string& id, double progress, std::function<void(bool)> answer) override {
        // Negative progress, NaN and an empty id are refused before anything is stored, and 250
        // counts as 100. A failed save also answers false.
        const bool accepted = !id.empty() && progress >= 0 && Store(id, std::min<double>(progress, unlocked));
        AnswerLater([answer, accepted] { answer(accepted); });
    }

    void ShowScreen() override {
        auto ids = store.Keys();
        // Drops whatever is not exactly 100, including entries without a readable number.
        std::erase_if(ids, [&](const auto& id) { return store.Int(id) != unlocked; });
        ShowDialog({.title = "Achievements", .text = ids.empty() ? "None yet." : Join(ids, "\n"), .dismiss = "Close"});
    }

private:
    bool Store(const std::string& id, double progress) {
        // The cast cuts off the fraction, so 99.9 is stored as 99 and stays locked. The maximum
        // keeps an older, higher value.
        store.SetInt(id, std::max(store.Int(id).value_or(0), static_cast<int>(progress)));
        return store.Save();
    }

    /// What is earned while the file cannot be read joins what it holds, at the higher progress.
    KeyValueStore store{DataPath("Achievements.json"), [](const std::string& stored, const std::string& earned) {
                            return std::to_string(std::max(ParseInt(stored).value_or(0), ParseInt(earned).value_or(0)));
                        }};
};

}  // namespace

std::unique_ptr<Achievements> Achievements::ForDesktop() {
    return std::make_unique<LocalAchievements>();
}

}  // namespace Engine
