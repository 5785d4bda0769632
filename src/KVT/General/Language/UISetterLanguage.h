#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "KVT/General/Helpers/RegisterEventInterface.h"
#include "KVT/General/Language/LocalisationKey.h"

namespace Engine {
class Text;
}

namespace KVT::General::Language {

/// Keeps a text control in the current language and in that language's fonts.
class UISetterLanguage : public Engine::Behaviour, public Helpers::RegisterEventInterface {
public:
    static void Describe(Engine::Type<UISetterLanguage>& type);

    /// Follows the language from now on, even while inactive.
    void RegisterEvents() override;

    /// Unless content names another, the one on the same object.
    Engine::Ref<Engine::Text> TextControl();
    Engine::Ref<LocalisationKey> LocalKey() const { return localKey; }

    /// These replace the key or the plain text, and refresh.
    void NewLocalKey(Engine::Ref<LocalisationKey> key);
    void changeDynamicKey(Engine::Ref<LocalisationKey> dynamicKey) { NewLocalKey(dynamicKey); }
    void changeTextByString(std::string plainText);

    /// Shows the key's text, or the plain text while there is no key.
    void RefreshText();
    void setStringByLocalizationKey(Engine::Ref<LocalisationKey> key);
    void setStringByString(std::string shown);

    /// In characters.
    float GetCurrentLengthOfText();

    void Instance_languagePackChanged();
    void Instance_languagePackChanged_ForcedRELOADFONTASSSETS();

    /// Takes the current font group's versions of the authored font and material. Without them it keeps its own.
    void changeFontByLanguagePack(bool reloadFontAssets, bool loadIntoPrevious);

private:
    void Wake() override;

    Engine::Ref<LocalisationKey> localKey;
    std::string showingText;
    Engine::Ref<Engine::Text> text;
    bool onlyReloadFont = false;
    bool UISetterIsOnPrefab = false;  ///< It needs no broadcaster: it registers when it wakes.
    std::string defaultFontName, defaultMaterialName;
};

}  // namespace KVT::General::Language
