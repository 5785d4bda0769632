#include "Engine/Services/Phone.h"

#include "Engine/Services/Service.h"

namespace Engine {
namespace {

class InstalledContent : public ExpansionFiles {
public:
    std::optional<std::string> Folder() override {
        const auto& folders = World::Current().Options().contentFolders;
        return folders.empty() ? "." : folders.front();
    }
    std::optional<std::string> MainFile(const std::string& folder) override { return folder; }
    void StartDownload() override {}
};

class AllGranted : public Permissions {
public:
    bool IsGranted(Kind) override { return true; }
    void Request(Kind, std::function<void(bool)> answer) override {
        AnswerLater([answer] { answer(true); });
    }
    std::optional<int> SdkLevel() override { return std::nullopt; }
};

class NoAdvertising : public Advertising {
public:
    bool RequestId(std::function<void(const Id&)>) override { return false; }
};

}  // namespace

std::unique_ptr<ExpansionFiles> ExpansionFiles::ForDesktop() {
    return std::make_unique<InstalledContent>();
}

std::unique_ptr<Permissions> Permissions::ForDesktop() {
    return std::make_unique<AllGranted>();
}

std::unique_ptr<Advertising> Advertising::ForDesktop() {
    return std::make_unique<NoAdvertising>();
}

}  // namespace Engine
