#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"

namespace Engine {
class Texture;
}

namespace KVT::Zelph::Tools {

/// A picture that exists once for each language: LocalisedTextures/<name>/<language>. Content may just write the name.
class LocalisedTexture : public Engine::Asset {
public:
    static void Describe(Engine::Type<LocalisedTexture>& type);

    /// Both are null when there is no such picture.
    std::shared_ptr<Engine::Texture> LoadTextureFromResourcesWithCurrentLanguage() const;
    static std::shared_ptr<Engine::Texture> LoadTextureFromResources(std::string_view languageName,
                                                                     const LocalisedTexture& localisedTexture);

    std::string PathFor(std::string_view languageName) const;

    bool AlwaysTheSame = false;  ///< All languages use the picture "XX".
    std::string InternalLocalisedTexureName;
};

}  // namespace KVT::Zelph::Tools
