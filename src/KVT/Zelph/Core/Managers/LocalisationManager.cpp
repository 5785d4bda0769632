/*
 * Reads one XML language pack at a time, keeps it as the current one and answers text look-ups
 * from it. A load runs in a fixed order: parse the file, choose the font group by the pack's
 * title, pass on the dubbing group, raise languagePackChanged, and last unload what belonged to
 * the former font group. Malformed XML travels as an XmlError up to LanguagePackLoad, which logs
 * it and returns false. The look-ups test languagePackLoaded first, so after a failed load they
 * answer with a warning text.
 */
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"

#include "Engine/Content/Resources.h"
#include "Engine/Services/Locale.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Xml.h"
#include "Engine/UI/Font.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/DialogueManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::Managers {
namespace {

constexpr char NoPackForItem[] = "Cannot get language item: No language pack loaded.";

// Logs the text and hands it back, so that a look-up can warn and return the same words in one
// statement.
std::string Warned(std::string text) {
    Logging::LogWarning(text);
    return text;
}

const std::string& RequiredAttribute(const XmlNode& node, const char* name) {
    const std::string* value = node.Attribute(name);
    if (!value) throw XmlError(fmt::format("XML line {}: <{}> has no attribute \"{}\"", node.line, node.name, name));
    return *value;
}

/// Every child of a pack is an item: a comment, an instruction or loose text in its place spoils the whole pack.
const XmlNode& AsItem(const XmlNode& child) {
    // The node's kind is tested, not its name: an element of whatever name counts as an item, as
    // long as it has the key attribute.
    if (child.IsElement()) return child;
    const char* what = child.kind == XmlNode::Kind::Comment       ? "a comment"
                       : child.kind == XmlNode::Kind::Instruction ? "an instruction"
                                                                  : "text";
    throw XmlError(fmt::format("XML line {}: {} stands where only items belong", child.line, what));
}

std::string TextOrComplaint(const std::string& key, const std::string* text) {
    // An empty key is tested first to get its own message; AddItem refuses such keys, so the
    // look-up would have come back null as well.
    if (key.empty()) return "Input key is null or empty";
    return text ? *text : "Key: " + key + " is not in current language pack.";
}

}  // namespace

ENGINE_TYPE(LocalisationManager, Behaviour);

LocalisationManager::LanguagePack::LanguagePack(const XmlNode& document) {
    LoadFromXmlDocument(document);
}

void LocalisationManager::LanguagePack::LoadFromXmlDocument(const XmlNode& document) {
    if (document.name != Language) throw XmlError(fmt::format("The document is no <{}>", Language));
    languageName = RequiredAttribute(document, Name);
    languageTitle = RequiredAttribute(document, Title);
    for (const XmlNode& child : document.children) {
        const XmlNode& item = AsItem(child);
        const std::string& key = RequiredAttribute(item, Key);
        // A refused item costs a warning and the rest of the pack still loads. A missing key
        // attribute is harsher: it throws out of the constructor, and the whole pack is lost.
        if (AddItem(key, item.InnerText())) continue;
        Logging::LogWarning("Item with key: " + key + " and value:" + item.InnerText() +
                            " could not be added. Check for duplicates or chek if key and value are not null.");
    }
}

bool LocalisationManager::LanguagePack::AddItem(const std::string& key, std::string text) {
    // emplace leaves an existing entry as it is and reports false, so of two items under "M_Start"
    // the earlier in the file wins.
    return !key.empty() && languageDictionary.emplace(key, std::move(text)).second;
}

const std::string* LocalisationManager::LanguagePack::Find(const std::string& key) const {
    // The pointer leads into the dictionary. It survives later additions, but not the removal of
    // its key or the replacement of the pack.
    const auto found = languageDictionary.find(key);
    return found == languageDictionary.end() ? nullptr : &found->second;
}

const std::string* LocalisationManager::LanguagePack::FindPlatformSpecific(const std::string& key) const {
    // "Jump" is looked up as "M_Jump" and then as "D_Jump". The bare "Jump" is not tried; an item
    // stored without a prefix has to be asked for through GetItem.
    const std::string* text = Find("M_" + key);
    return text ? text : Find("D_" + key);
}

std::string LocalisationManager::LanguagePack::GetItemPlatformSpecific(const std::string& key) const {
    // The complaint names the key as the caller gave it, without either prefix.
    return TextOrComplaint(key, FindPlatformSpecific(key));
}

std::string LocalisationManager::LanguagePack::GetItem(const std::string& key) const {
    return TextOrComplaint(key, Find(key));
}

void LocalisationManager::FontGroup::Describe(Type<FontGroup>& type) {
    type.Field("languageTitle", &FontGroup::languageTitle)
        .Field("groupIndex", &FontGroup::groupIndex)
        .Field("multipLenghtTimeForText", &FontGroup::multipLenghtTimeForText)
        .Field("indexForDialogueLocalisations", &FontGroup::indexForDialogueLocalisations);
}

void LocalisationManager::Describe(Type<LocalisationManager>& type) {
    type.Field("fontAssets", &LocalisationManager::fontAssets)
        .Method("LanguagePackLoad", &LocalisationManager::LanguagePackLoad, "languageName");
}

void LocalisationManager::Init() {
    for (auto* assets : {&previousFontAssetsToUnLoad, &newFontAssetsToUnLoad, &previousMaterialAssetsToUnLoad,
                         &newMaterialAssetsToUnLoad, &previousWrapperAssetsToUnLoad, &newWrapperAssetsToUnLoad}) {
        assets->Clear();
    }
}

std::string LocalisationManager::ResolveLanguageMarkBySystemLanguage() {
    const std::string& language = WorldLocal<Locale>().language;
    // Every other mark is its language's code.
    const std::string mark = language == "cs" ? Czech_Mark : ToUpper(language);
    // mark is a std::string, so the marks are compared by content and not by pointer. "de" becomes
    // "DE", which is listed; "nl" becomes "NL", which is not, and ends as "EN".
    return std::ranges::count(Marks, mark) ? mark : English_Mark;
}

std::optional<LocalisationManager::LanguagePack> LocalisationManager::ReadPack(const std::string& mark) {
    const auto xml = LoadBytes(Helpers::GeneralPaths::resourcesLanguagesPath + mark + ".xml");
    if (!xml) return {};
    return LanguagePack(XmlNode::Parse(*xml));
}

bool LocalisationManager::LanguagePackLoad(const std::string& languageName) {
    std::optional<LanguagePack> pack;
    try {
        pack = ReadPack(languageName);
        if (!pack) {
            Logging::LogBugReport(
                "No File Was Found! Make sure the language file you are trying to load exists!"
                "xmlLanguageFile is null!");
        }
    } catch (const XmlError& failure) {
        Logging::LogBugReport(
            fmt::format("Language pack could not be opened. Check for errors in XML file!{}", failure.what()));
    }
    // The flag follows this load even when it failed, so the look-ups stop using the pack loaded
    // before, although currentLanguagePack still holds it. Font and dubbing groups stay as they
    // were.
    languagePackLoaded = pack.has_value();
    if (!pack) return false;
    currentLanguagePack = std::move(pack);

    const FontGroup group = ChooseGroup();
    // Must be set before the event, whose listeners can ask ReloadFontsAssets. currentGroup starts
    // at 0, so a first pack of group 0 is no change, while one of group 2 is.
    reloadFontsAssets = std::exchange(currentGroup, group.groupIndex) != group.groupIndex;
    SetDubbingGroup(group.indexForDialogueLocalisations);
    languagePackChanged.Raise();
    // Unloading waits until the event has returned, because its listeners may still be using the
    // old fonts until then. The exchange also clears the flag for the next load.
    if (std::exchange(reloadFontsAssets, false)) UnloadPreviousAssets();
    return true;
}

LocalisationManager::FontGroup LocalisationManager::ChooseGroup() {
    // The first group whose title list contains the pack's title wins, so the order of fontAssets
    // matters when two groups list the same title.
    const auto match = std::ranges::find_if(fontAssets, [&](const FontGroup& group) {
        return Contains(group.languageTitle, currentLanguagePack->LanguageTitle());
    });
    if (match == fontAssets.end()) return fontAssets.empty() ? FontGroup{} : fontAssets[0];
    currentFontAsset = static_cast<int>(match - fontAssets.begin());
    return *match;
}

void LocalisationManager::SetDubbingGroup(int group) {
    // The group starts at -1, so even a first load with group 0 counts as a change. The new value
    // is stored before the dialogues and the listeners are told, and GetDabbingGroup already
    // answers with it.
    if (std::exchange(currentDialogueDescriptorGroup, group) == group) return;
    if (const auto dialogues = DialogueManager::Instance(true)) dialogues->UpdateDialogueDescriptors(group);
    changeAudioGroup.Raise(group);
}

void LocalisationManager::UnloadPreviousAssets() {
    // Materials and wrappers hold nothing bulky, so letting go of them is all.
    for (const auto& asset : previousFontAssetsToUnLoad.Values()) {
        if (const auto font = asset.As<Font>()) font->Unload();
    }
    // What was switched to in this change becomes what the next one will unload, and the new lists
    // are left empty to collect for it.
    previousMaterialAssetsToUnLoad = std::exchange(newMaterialAssetsToUnLoad, {});
    previousFontAssetsToUnLoad = std::exchange(newFontAssetsToUnLoad, {});
    previousWrapperAssetsToUnLoad = std::exchange(newWrapperAssetsToUnLoad, {});
}

void LocalisationManager::CheckResolveLanguageMarkBySystemLanguage() {
    // A loaded pack ends the test without a second load. When loading fails, LanguagePackLoad has
    // logged the cause, and the warning below adds which mark was tried.
    if (languagePackLoaded || LoadDefaultLanguagePack()) return;
    Logging::LogWarning("Default language pack : " + ResolveLanguageMarkBySystemLanguage() + " couldn't be loaded.");
}

std::string LocalisationManager::ItemPlatformSpecific(const std::string& key) const {
    if (!languagePackLoaded) return Warned(NoPackForItem);
    // The stored text keeps its mark, and each look-up turns it into a line break: "One#nTwo"
    // comes back as two lines.
    return ReplaceAll(currentLanguagePack->GetItemPlatformSpecific(key), NewLineString, "\n");
}

std::string LocalisationManager::Item(const std::string& key) const {
    if (!languagePackLoaded) return Warned(NoPackForItem);
    return ReplaceAll(currentLanguagePack->GetItem(key), NewLineString, "\n");
}

std::string LocalisationManager::LanguageName() const {
    if (!languagePackLoaded) return Warned("Cannot get language name: No language pack loaded.");
    return currentLanguagePack->LanguageName();
}

std::string LocalisationManager::LanguageTitle() const {
    if (!languagePackLoaded) return Warned("Cannot get language title: No language pack loaded.");
    return currentLanguagePack->LanguageTitle();
}

float LocalisationManager::getMultiplicatorTextByCurrentGroup() const {
    // currentFontAsset is 0 even when no group is listed, so the empty list has to be caught
    // before indexing; 1 leaves the reading time as it is.
    return fontAssets.empty() ? 1 : fontAssets[currentFontAsset].multipLenghtTimeForText;
}

}  // namespace KVT::Zelph::Core::Managers
