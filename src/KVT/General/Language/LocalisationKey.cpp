/*
 * Looks up the text behind a key and checks keys and packs against each other. CheckLanguagePacks
 * logs characters that the fonts cannot draw and keys that some pack has and another lacks, while
 * LocalisationKey::Check reports the packs without a text for one key. Both take the packs from
 * the same WorldLocal<AllPacks>, so a pack that could not be read there takes no part in either.
 */
#include "KVT/General/Language/LocalisationKey.h"

#include <set>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/Font.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;

namespace KVT::General::Language {
namespace {

using Zelph::Core::Managers::LocalisationManager;

std::string FileOf(const std::string& mark) {
    return Zelph::Helpers::GeneralPaths::resourcesLanguagesPath + mark + ".xml";
}

/// Every pack that can be read, for the content check.
struct AllPacks {
    AllPacks() {
        for (const char* mark : LocalisationManager::Marks) {
            // Sits inside the loop so that one broken pack does not keep the rest from being read.
            // An empty result means a missing pack, an exception an unreadable one.
            try {
                if (auto pack = LocalisationManager::ReadPack(mark)) {
                    byMark.emplace(mark, std::move(*pack));
                } else {
                    Log::Error("{}: the language pack {} is missing", FileOf(mark), mark);
                }
            } catch (const std::exception& failure) {
                Log::Error("{}: the language pack {} cannot be read: {}", FileOf(mark), mark, failure.what());
            }
        }
    }

    std::map<std::string, LocalisationManager::LanguagePack> byMark;
};

void CheckGlyphs(const std::string& mark, const std::string& key, const std::string& text) {
    for (const char32_t character : ToUtf32(text)) {
        if (Font::Default().Has(character)) continue;
        Log::Error("{}: the fonts have no glyph for U+{:04X} in {} of the language pack {}", FileOf(mark), +character,
                   key, mark);
    }
}

void CheckLanguagePacks() {
    const auto& packs = WorldLocal<AllPacks>().byMark;
    // The keys of all packs must be together before the second pass compares. If one pack has A
    // and B and another B and C, the first is logged as lacking C and the second as lacking A.
    std::set<std::string> keys;
    for (const auto& [mark, pack] : packs) {
        for (const auto& [key, text] : pack.Items()) {
            keys.insert(key);
            CheckGlyphs(mark, key, text);
        }
    }
    for (const auto& [mark, pack] : packs) {
        for (const std::string& key : keys) {
            if (!pack.Items().contains(key)) Log::Error("{}: the language pack {} lacks {}", FileOf(mark), mark, key);
        }
    }
}

}  // namespace

ENGINE_TYPE(LocalisationKey, Asset);
ENGINE_CONTENT_CHECK(CheckLanguagePacks);

void LocalisationKey::Describe(Type<LocalisationKey>& type) {
    type.Field("localKey", &LocalisationKey::localKey).MadeFromName([](LocalisationKey& key, const std::string& name) {
        key.localKey = name;
    });
}

std::string LocalisationKey::Localised() const {
    return LocalisationManager::Instance()->ItemPlatformSpecific(localKey);
}

void LocalisationKey::Check(Checker& checker) const {
    // Collects the marks so that a key gets one report, not one for each pack. Each mark brings
    // its own leading space, which is why the message has none after "in": de and en give "in de
    // en".
    std::string lacking;
    for (const auto& [mark, pack] : WorldLocal<AllPacks>().byMark) {
        if (!pack.FindPlatformSpecific(localKey)) lacking += " " + mark;
    }
    if (!lacking.empty()) checker.Report(*this, fmt::format("There is no text for \"{}\" in{}", localKey, lacking));
}

}  // namespace KVT::General::Language
