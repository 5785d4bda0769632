#include "Engine/Services/Rating.h"

#include "Engine/Services/Deployment.h"
#include "Engine/Services/Dialog.h"
#include "Engine/Services/Links.h"

namespace Engine {
namespace {

class DialogRating : public Rating {
public:
    bool IsHandledBySystem() const override { return false; }

    void ShowPrompt(const Texts& texts) override {
        ShowDialog({.title = texts.title,
                    .text = texts.question,
                    .dismiss = texts.decline,
                    .confirm = texts.accept,
                    .onConfirm = [address = Address()] { OpenUrl(address); }});
    }

    std::string Address() const override { return Deployment::Current().ratePage; }
};

}  // namespace

std::unique_ptr<Rating> Rating::ForDesktop() {
    return std::make_unique<DialogRating>();
}

}  // namespace Engine
