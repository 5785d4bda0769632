#include "Engine/Services/Achievements.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Services/Dialog.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Services/Service.h"
#include "Engine/Services/Storage.h"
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
        const bool accepted = !id.empty() && progress >= 0 && Store(id, std::min<double>(progress, unlocked));
        AnswerLater([answer, accepted] { answer(accepted); });
    }

    void ShowScreen() override {
        auto ids = store.Keys();
        std::erase_if(ids, [&](const auto& id) { return store.Int(id) != unlocked; });
        ShowDialog({.title = "Achievements", .text = ids.empty() ? "None yet." : Join(ids, "\n"), .dismiss = "Close"});
    }

private:
    bool Store(const std::string& id, double progress) {
        store.SetInt(id, std::max(store.Int(id).value_or(0), static_cast<int>(progress)));
        return store.Save();
    }

    KeyValueStore store{DataPath("Achievements.json")};
};

}  // namespace

std::unique_ptr<Achievements> Achievements::ForDesktop() {
    return std::make_unique<LocalAchievements>();
}

}  // namespace Engine
