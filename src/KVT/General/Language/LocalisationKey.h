#pragma once

#include <string>

#include "Engine/Core/Object.h"

namespace KVT::General::Language {

/// Names a text of the language packs. Content needs no declaration: the key itself stands for the asset.
class LocalisationKey : public Engine::Asset {
public:
    static void Describe(Engine::Type<LocalisationKey>& type);

    /// Without the prefix that the packs store it under.
    const std::string& LocalKey() const { return localKey; }
    void SetLocalKey(std::string value) { localKey = std::move(value); }

    /// The text in the scene's current language.
    std::string Localised() const;

    void Check(Engine::Checker& checker) const override;

private:
    std::string localKey;
};

}  // namespace KVT::General::Language
