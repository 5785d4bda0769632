#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/General/Helpers/SerializableDictionary.h"

namespace Engine {
struct XmlNode;
}

namespace KVT::Zelph::Core::Managers {

/// Holds the scene's language pack, and tells texts, fonts and voices when it changes.
class LocalisationManager : public General::DesingPatterns::MonoSingleton<LocalisationManager> {
public:
    /// The texts of one language.
    class LanguagePack {
    public:
        static constexpr char Language[] = "language", Name[] = "name", Title[] = "title", Key[] = "key";

        /// Throws when the document is not shaped like a pack.
        explicit LanguagePack(const Engine::XmlNode& document);

        const std::string& LanguageName() const { return languageName; }
        const std::string& LanguageTitle() const { return languageTitle; }
        const std::unordered_map<std::string, std::string>& Items() const { return languageDictionary; }

        /// The text under "M_" and the key, or else under "D_" and the key; null when there is neither.
        const std::string* FindPlatformSpecific(const std::string& key) const;
        /// These answer a missing key with a text that says so.
        std::string GetItemPlatformSpecific(const std::string& key) const;
        std::string GetItem(const std::string& key) const;

        /// False for an empty key and for one that is taken.
        bool AddItem(const std::string& key, std::string text);
        bool RemoveItem(const std::string& key) { return languageDictionary.erase(key) > 0; }

    private:
        void LoadFromXmlDocument(const Engine::XmlNode& document);
        const std::string* Find(const std::string& key) const;

        std::string languageName, languageTitle;
        std::unordered_map<std::string, std::string> languageDictionary{50};
    };

    /// What some languages have in common.
    struct FontGroup {
        static void Describe(Engine::Type<FontGroup>& type);

        std::string languageTitle;  ///< Contains the titles of their packs.
        int groupIndex = 0;
        float multipLenghtTimeForText = 1;  ///< Multiplies the time allowed for reading a hint.
        int indexForDialogueLocalisations = 0;
    };

    static constexpr char English_Mark[] = "EN", Czech_Mark[] = "CZ", Slovak_Mark[] = "SK", Italian_Mark[] = "IT",
                          German_Mark[] = "DE", Russian_Mark[] = "RU", Polish_Mark[] = "PL", Portuguese_Mark[] = "PT",
                          Spanish_Mark[] = "ES", French_Mark[] = "FR", Chinese_Mark[] = "ZH", Turkish_Mark[] = "TR",
                          Japanese_Mark[] = "JA";
    /// In the order of the language switcher.
    static constexpr std::array<const char*, 13> Marks{
        English_Mark,    Czech_Mark,   Slovak_Mark, Italian_Mark, German_Mark,  Russian_Mark, Polish_Mark,
        Portuguese_Mark, Spanish_Mark, French_Mark, Chinese_Mark, Turkish_Mark, Japanese_Mark};
    static constexpr char NewLineString[] = "#n";

    static void Describe(Engine::Type<LocalisationManager>& type);

    /// English for a language that has no pack.
    static std::string ResolveLanguageMarkBySystemLanguage();
    /// Nothing when there is no such pack. Throws when it is malformed.
    static std::optional<LanguagePack> ReadPack(const std::string& mark);

    /// Takes a mark. After a failure every look-up answers with an error text until a load succeeds.
    bool LanguagePackLoad(const std::string& languageName);
    bool LoadDefaultLanguagePack() { return LanguagePackLoad(ResolveLanguageMarkBySystemLanguage()); }
    /// Loads the system's language unless a pack is loaded.
    void CheckResolveLanguageMarkBySystemLanguage();
    bool LanguagePackLoaded() const { return languagePackLoaded; }

    /// The text to show for the key of a LocalisationKey.
    std::string ItemPlatformSpecific(const std::string& key) const;
    /// The text stored under exactly this key.
    std::string Item(const std::string& key) const;
    std::string LanguageName() const;
    std::string LanguageTitle() const;

    float getMultiplicatorTextByCurrentGroup() const;
    /// -1 until a pack has loaded.
    int GetDabbingGroup() const { return currentDialogueDescriptorGroup; }
    /// The font group.
    int CurrentGroup() const { return currentGroup; }
    /// True only while a load that changed the font group raises its event.
    bool ReloadFontsAssets() const { return reloadFontsAssets; }

    Engine::Event<> languagePackChanged;  ///< After every load that succeeds.
    Engine::Event<int> changeAudioGroup;  ///< Before that, when the dubbing group has changed.

    /// By name: what texts use now, to be unloaded with the font group, and what they switch to during a change.
    General::Helpers::DictionaryStrKeyObjectValue previousFontAssetsToUnLoad, newFontAssetsToUnLoad,
        previousMaterialAssetsToUnLoad, newMaterialAssetsToUnLoad, previousWrapperAssetsToUnLoad,
        newWrapperAssetsToUnLoad;

private:
    void Init() override;

    FontGroup ChooseGroup();
    void SetDubbingGroup(int group);
    void UnloadPreviousAssets();

    std::vector<FontGroup> fontAssets;  ///< The first serves the languages that none lists.
    std::optional<LanguagePack> currentLanguagePack;
    bool languagePackLoaded = false;
    int currentFontAsset = 0;
    int currentGroup = 0;
    int currentDialogueDescriptorGroup = -1;
    bool reloadFontsAssets = false;
};

}  // namespace KVT::Zelph::Core::Managers
