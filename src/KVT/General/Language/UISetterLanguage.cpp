/*
 * Fills a text control from a key or a plain string and swaps its font and material for those in
 * the current font group's folder. RegisterEvents joins languagePackChanged, after which a change
 * of language runs RefreshText and then changeFontByLanguagePack. The assets taken are entered in
 * the LocalisationManager's tables, which the setters share.
 */
#include "KVT/General/Language/UISetterLanguage.h"

#include "Engine/Content/Resources.h"
#include "Engine/Files/Path.h"
#include "Engine/Render/Material.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::LocalisationManager;

namespace KVT::General::Language {

/// Lies in a font group's folder under the name of the font that it replaces there.
class FontWrapperSwitch : public Asset {
public:
    static void Describe(Type<FontWrapperSwitch>& type) { type.Field("fontAsset", &FontWrapperSwitch::fontAsset); }

    Ref<Font> fontAsset;
};

ENGINE_TYPE(FontWrapperSwitch, Asset);
ENGINE_TYPE(UISetterLanguage, Behaviour);

namespace {

// Drops the folder, so that the name can be looked up in a font group's folder. Null gives an
// empty name, which changeFontByLanguagePack treats as not yet known and asks for again on its
// next call.
std::string ShortNameOf(Ref<Asset> asset) {
    return asset ? Path::Name(asset->Name()) : "";
}

std::string FolderOfFontGroup(int group) {
    namespace Paths = Zelph::Helpers::GeneralPaths;
    return ReplaceAll(Paths::defaultLanguageMaterialAndFontsPath, Paths::materialAndFontsLGPattern,
                      std::to_string(group));
}

// Several texts can use the same asset, so a name that is already in the table is passed over.
void Record(Helpers::DictionaryStrKeyObjectValue& inUse, Asset& asset) {
    if (!inUse.ContainsKey(asset.Name())) inUse.Add(asset.Name(), &asset);
}

}  // namespace

void UISetterLanguage::Describe(Type<UISetterLanguage>& type) {
    using Self = UISetterLanguage;
    type.Field("localKey", &Self::localKey)
        .Field("showingText", &Self::showingText)
        .Field("text", &Self::text)
        .Field("onlyReloadFont", &Self::onlyReloadFont)
        .Field("UISetterIsOnPrefab", &Self::UISetterIsOnPrefab)
        .Field("defaultFontName", &Self::defaultFontName)
        .Field("defaultMaterialName", &Self::defaultMaterialName)
        .Method("NewLocalKey", &Self::NewLocalKey, "key")
        .Method("changeTextByString", &Self::changeTextByString, "text")
        .Method("RefreshText", &Self::RefreshText)
        .Method("Instance_languagePackChanged_ForcedRELOADFONTASSSETS",
                &Self::Instance_languagePackChanged_ForcedRELOADFONTASSSETS);
}

void UISetterLanguage::Wake() {
    if (UISetterIsOnPrefab) RegisterEvents();
}

void UISetterLanguage::RegisterEvents() {
    const auto languages = LocalisationManager::Instance();
    if (!languages) return;
    // Leaving first makes a repeated call harmless: the handler is joined once and a change of
    // language refreshes the text once.
    languages->languagePackChanged.LeaveAll(this);
    languages->languagePackChanged.Join(this, &UISetterLanguage::Instance_languagePackChanged);
    // Whichever wakes first, this or the settings that load the pack, the text must come out right.
    if (!UISetterIsOnPrefab && !languages->LanguagePackLoaded()) return;
    // A setter on a prefab gets here even before a pack is loaded. The others have returned by
    // then and are filled by languagePackChanged.
    RefreshText();
    changeFontByLanguagePack(true, true);
}

Ref<Text> UISetterLanguage::TextControl() {
    if (!text) text = Get<Text>();
    return text;
}

void UISetterLanguage::NewLocalKey(Ref<LocalisationKey> key) {
    localKey = key;
    RefreshText();
}

void UISetterLanguage::changeTextByString(std::string plainText) {
    showingText = std::move(plainText);
    RefreshText();
}

// A key takes precedence over showingText, so a plain string shows only while localKey is null.
// With onlyReloadFont the text is left as it is, but the font still follows the language.
void UISetterLanguage::RefreshText() {
    if (!onlyReloadFont) setStringByString(localKey ? localKey->Localised() : showingText);
}

// Unlike NewLocalKey, this writes the text even with onlyReloadFont set, and a null key leaves the
// shown text standing instead of falling back to showingText.
void UISetterLanguage::setStringByLocalizationKey(Ref<LocalisationKey> key) {
    localKey = key;
    if (key) setStringByString(key->Localised());
}

void UISetterLanguage::setStringByString(std::string shown) {
    if (TextControl()) text->SetText(std::move(shown));
}

float UISetterLanguage::GetCurrentLengthOfText() {
    return TextControl() ? CountCharacters(text->GetText()) : 0;
}

// The text follows each change of pack, but the font is loaded anew only if the manager asks for
// it.
void UISetterLanguage::Instance_languagePackChanged() {
    RefreshText();
    changeFontByLanguagePack(LocalisationManager::Instance()->ReloadFontsAssets(), false);
}

// Loads the font and material whatever the manager's ReloadFontsAssets says.
void UISetterLanguage::Instance_languagePackChanged_ForcedRELOADFONTASSSETS() {
    RefreshText();
    changeFontByLanguagePack(true, false);
}

void UISetterLanguage::changeFontByLanguagePack(bool reloadFontAssets, bool loadIntoPrevious) {
    if (!TextControl() || !text->font) return;
    // Noted once, before the first replacement. Afterwards text->font is the group's own font,
    // whose name need not be that of the wrapper, so asking again could look for the wrong file.
    // Names given by content are kept.
    if (defaultFontName.empty()) defaultFontName = ShortNameOf(text->font);
    if (defaultMaterialName.empty()) defaultMaterialName = ShortNameOf(text->MaterialInUse());
    // Comes after the names are noted, so that even a call that loads nothing remembers the
    // authored font and material.
    if (!reloadFontAssets) return;

    LocalisationManager& languages = *LocalisationManager::Instance();
    const std::string folder = FolderOfFontGroup(languages.CurrentGroup());
    const auto wrapper = LoadAsset<FontWrapperSwitch>(GetScene(), folder + defaultFontName);
    const auto material = LoadAsset<Material>(GetScene(), folder + defaultMaterialName);
    // Font and material change together or not at all, so a folder that lacks one of them cannot
    // leave the text with a mixed pair.
    if (!wrapper || !wrapper->fontAsset || !material) return;
    text->font = wrapper->fontAsset;
    // The font object gets the material too, so whatever else reads the material from that font
    // sees the change.
    text->material = text->font->material = material;

    // RegisterEvents passes true and the two change handlers pass false, which keeps what a setter
    // loads on joining apart from what a change of language loads.
    Record(loadIntoPrevious ? languages.previousMaterialAssetsToUnLoad : languages.newMaterialAssetsToUnLoad,
           *material);
    Record(loadIntoPrevious ? languages.previousFontAssetsToUnLoad : languages.newFontAssetsToUnLoad, *text->font);
    Record(loadIntoPrevious ? languages.previousWrapperAssetsToUnLoad : languages.newWrapperAssetsToUnLoad, *wrapper);
}

}  // namespace KVT::General::Language
