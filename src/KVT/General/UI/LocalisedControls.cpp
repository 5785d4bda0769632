/*
 * Two components fit controls to the language. The dropdown one rebuilds its options on waking and
 * again at each languagePackChanged. The text one joins no event: its Refresh compares the
 * manager's CurrentGroup with its list of settings and copies the matching entry into the text.
 */
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "KVT/General/Language/LocalisationKey.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::LocalisationManager;

namespace KVT::General::UI {

/// Keeps the options of the dropdown beside it in the current language.
class DropDownOptions : public Behaviour {
public:
    static void Describe(Type<DropDownOptions>& type) {
        type.Field("localizationKeys", &DropDownOptions::localizationKeys);
    }

private:
    void Wake() override {
        // Must be found before Fill runs, which uses it without a test, so the object needs a
        // Dropdown of its own.
        dropDown = Get<Dropdown>();
        LocalisationManager::Instance()->languagePackChanged.Join(this, &DropDownOptions::Fill);
        // The event tells of later changes only; this call fills in the language that is current
        // on waking.
        Fill();
    }

    void Fill() {
        // Captions keep the order of localizationKeys, so an option's index means the same in each
        // language. No entry may be null, since each one is asked for its text.
        std::vector<std::string> captions;
        captions.reserve(localizationKeys.size());
        for (const auto& key : localizationKeys) captions.push_back(key->Localised());
        dropDown->SetOptions(std::move(captions));
    }

    std::vector<Ref<Language::LocalisationKey>> localizationKeys;
    Ref<Dropdown> dropDown;
};

ENGINE_TYPE(DropDownOptions, Behaviour);

}  // namespace KVT::General::UI

/// Gives a text the spacing and the auto-size limits that suit the current font group, when content calls Refresh.
class AdjustFontSettingsByLangGroup : public Behaviour {
public:
    struct FontSettins {
        static void Describe(Type<FontSettins>& type) {
            type.Field("LanguageGroup", &FontSettins::LanguageGroup)
                .Field("AutoSizeMin", &FontSettins::AutoSizeMin)
                .Field("AutoSizeMax", &FontSettins::AutoSizeMax)
                .Field("SpacingChar", &FontSettins::SpacingChar)
                .Field("SpacingWord", &FontSettins::SpacingWord)
                .Field("SpacingLine", &FontSettins::SpacingLine)
                .Field("SpacingParagraph", &FontSettins::SpacingParagraph);
        }

        int LanguageGroup = 0;
        float AutoSizeMin = 1, AutoSizeMax = 1;
        float SpacingChar = 0, SpacingWord = 0, SpacingLine = 0, SpacingParagraph = 0;
    };

    static void Describe(Type<AdjustFontSettingsByLangGroup>& type) {
        type.Field("text", &AdjustFontSettingsByLangGroup::text)
            .Field("settingsForGroups", &AdjustFontSettingsByLangGroup::settingsForGroups)
            .Method("Refresh", &AdjustFontSettingsByLangGroup::Refresh);
    }

    // Without an entry for the current group the text keeps the values it has. The loop does not
    // stop at a match, so of two entries for one group the later one stands.
    void Refresh() {
        // A text named by content is kept; otherwise the one on the same object is found at the
        // first call and remembered.
        if (!text) text = Get<Text>();
        for (const FontSettins& settings : settingsForGroups) {
            if (settings.LanguageGroup != LocalisationManager::Instance()->CurrentGroup()) continue;
            text->spacing = {settings.SpacingChar, settings.SpacingWord, settings.SpacingLine,
                             settings.SpacingParagraph};
            text->fontSizeMin = settings.AutoSizeMin;
            text->fontSizeMax = settings.AutoSizeMax;
        }
    }

private:
    Ref<Text> text;
    std::vector<FontSettins> settingsForGroups;
};

ENGINE_TYPE(AdjustFontSettingsByLangGroup, Behaviour);
