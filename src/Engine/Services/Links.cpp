/*
 * Passes addresses with a scheme to the system's opener through SDL. OpenUrl filters them and
 * hands the rest to the Links service.
 */
#include "Engine/Services/Links.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <cctype>

#include "Engine/Core/Log.h"
#include "Engine/Services/Service.h"

namespace Engine {
namespace {

class DesktopLinks : public Links {
public:
    void Open(const std::string& url) override {
        if (World::Current().Options().headless) return Log::Info("Link: {}", url);
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
};

/// Anything else the opener would take for a file or an option.
bool HasScheme(const std::string& url) {
    // "mailto:a" passes; "dir/a:b" fails, as its slash comes first, and "readme" fails, as it has
    // neither sign. For an empty text url[0] is the null character, which is no letter.
    return std::isalpha(static_cast<unsigned char>(url[0])) && url.find(':') < url.find('/');
}

}  // namespace

std::unique_ptr<Links> Links::ForDesktop() {
    return std::make_unique<DesktopLinks>();
}

void OpenUrl(const std::string& url) {
    if (HasScheme(url)) Service<Links>().Open(url);
}

}  // namespace Engine
