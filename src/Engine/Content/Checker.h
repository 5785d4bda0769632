#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Core/Scene.h"

namespace Engine {

/// What Object::Check works with: a scene, or a file that no scene reaches, loaded but never woken.
class Checker {
public:
    Checker(Scene& scene, bool wholeScene);

    /// Logs a fault of the content, at the place of the culprit or, when the fault lies in one of its fields or in an
    /// object's "name", at the place where that was written.
    void Report(const Object& culprit, std::string_view problem, std::string_view field = {});

    Scene& GetScene() const { return scene; }

    /// False for a template or an asset on its own, which may count on things that only a scene has.
    bool IsWholeScene() const { return wholeScene; }

    /// Every object, component or asset of that class, inactive ones and templates included.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (Object* object : everything) {
            if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
        }
        return found;
    }

private:
    Scene& scene;
    bool wholeScene;
    std::vector<Object*> everything;
};

/// Loads one scene without waking it and checks all that it reaches. Problems go to the log as errors.
void CheckScene(std::string_view name);

/// Checks every scene, template, asset and media file, then runs the ENGINE_CONTENT_CHECKs.
void CheckContent();

bool RegisterContentCheck(void (*check)());

}  // namespace Engine

/// Adds a function, which logs errors, to the check of the whole content.
#define ENGINE_CONTENT_CHECK(check) \
    [[maybe_unused]] static const bool registered##check = ::Engine::RegisterContentCheck(check)
