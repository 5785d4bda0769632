/*
 * Loads language packs, some of them written by the tests, and checks key lookup, failed loads,
 * fonts, the choice by system language and the content check. A successful load changes the texts
 * and fonts in the scene, while lookups go to the pack currently held. The fixture's label and
 * dropdown show whether components follow.
 */
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"

#include "Engine/Content/Checker.h"
#include "Engine/Services/Locale.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Text.h"
#include "KVT/General/Language/UISetterLanguage.h"
#include "Support/WorldTest.h"

using namespace Engine;
using KVT::General::Language::UISetterLanguage;
using KVT::Zelph::Core::Managers::LocalisationManager;

namespace {

struct Localisation : WorldTest {
    Localisation() {
        Load(
            R"([{"template": "Languages/Localisation"}, {"template": "UI/Label", "name": "Label", "with": {"key": "MENU_PLAY"}},
                 {"template": "UI/Dropdown", "name": "Choice",
                  "components": {"DropDownOptions": {"localizationKeys": ["COMMON_YES", "COMMON_NO"]}}}])");
    }

    static LocalisationManager& Languages() { return *LocalisationManager::Instance(); }
};

TEST_F(Localisation, LooksKeysUpByPrefixAndKeepsTheFirstOfTwo) {
    AddFile("Languages/XX.xml", R"(<language name="X" title="Unlisted"><t key="D_A">desk</t><t key="M_A">mobile</t>
        <t key="D_B">one#ntwo#nthree</t><t key="D_B">again</t><t key="C">bare</t></language>)");
    ASSERT_TRUE(Languages().LanguagePackLoad("XX"));
    // Both prefixes exist for A, and the M_ entry wins. B has only D_ entries, so the first of
    // those is used, with #n turned into line breaks.
    EXPECT_EQ(Languages().ItemPlatformSpecific("A"), "mobile");
    EXPECT_EQ(Languages().ItemPlatformSpecific("B"), "one\ntwo\nthree");
    // The platform lookup does not try the bare key, although Item, which takes the key as
    // written, finds it.
    EXPECT_EQ(Languages().ItemPlatformSpecific("C"), "Key: C is not in current language pack.");
    EXPECT_EQ(Languages().Item("C"), "bare");
    EXPECT_EQ(Languages().CurrentGroup(), 0);
}

// A failed load drops the held pack but raises no change event, so the label keeps its German text
// while lookups answer with an error. Besides broken XML, a missing key, a comment, loose text, a
// processing instruction or a mark leading out of the folder makes a load fail.
TEST_F(Localisation, AFailedLoadKeepsWhatIsShownAndAnswersWithAnError) {
    AddFile("Languages/Torn.xml", R"(<language name="X" title="X"><t key="D_A">)");
    AddFile("Languages/Keyless.xml", R"(<language name="X" title="X"><t>text</t></language>)");
    AddFile("Languages/Remarked.xml", R"(<language name="X" title="X"><!-- menu --><t key="D_A">a</t></language>)");
    AddFile("Languages/Loose.xml", R"(<language name="X" title="X"><t key="D_A">a</t>stray</language>)");
    AddFile("Languages/Instructed.xml", R"(<language name="X" title="X"><?sort keys?><t key="D_A">a</t></language>)");
    int changes = 0;
    Languages().languagePackChanged.Join(&Languages(), [&] { ++changes; });
    for (const char* mark : {"Absent", "Torn", "Keyless", "Remarked", "Loose", "Instructed", "../Project"}) {
        Languages().LanguagePackLoad("DE");
        // Loading DE may raise the event itself, so the count starts over before the failing load.
        changes = 0;
        EXPECT_FALSE(Languages().LanguagePackLoad(mark)) << mark;
        EXPECT_EQ(changes, 0) << mark;
        EXPECT_EQ(Find<Text>("Label")->GetText(), "Spielen");
        EXPECT_EQ(Languages().Item("D_MENU_PLAY"), "Cannot get language item: No language pack loaded.");
    }
}

TEST_F(Localisation, TextsAndFontsFollowTheLanguageAlsoInLaterCopies) {
    const auto label = Find<Text>("Label");
    const auto authored = label->font;
    Languages().LanguagePackLoad("RU");
    EXPECT_EQ(label->font, authored);
    EXPECT_EQ(Find<UISetterLanguage>("Label")->GetCurrentLengthOfText(), 6);
    EXPECT_THAT(Find<Dropdown>("Choice")->Options(), testing::ElementsAre("Да", "Нет"));

    Languages().LanguagePackLoad("ZH");
    // Chinese and Japanese share this code point but draw it differently, so each language needs
    // its own font face.
    const auto* chinese = label->font->FaceFor(U'直', false).face;
    Languages().LanguagePackLoad("JA");
    EXPECT_NE(label->font->FaceFor(U'直', false).face, chinese);

    // The copy is made while the Japanese font is in place, yet must return to the authored font
    // with English, so it cannot take the font it was copied with for the original.
    const auto copy = Instantiate(label->Owner())->Get<Text>();
    EXPECT_EQ(copy->GetText(), "プレイ");
    Languages().LanguagePackLoad("EN");
    EXPECT_EQ(copy->font, authored);
}

TEST_F(Localisation, TheSystemsLanguageChoosesAPack) {
    // Codes and marks can differ, as with cs and CZ. A language without a pack, such as uk, and
    // the plain C locale fall back to EN.
    for (auto [language, mark] : {std::pair{"cs", "CZ"}, {"zh", "ZH"}, {"sk", "SK"}, {"uk", "EN"}, {"C", "EN"}}) {
        WorldLocal<Locale>().language = language;
        EXPECT_EQ(LocalisationManager::ResolveLanguageMarkBySystemLanguage(), mark);
    }
}

TEST_F(Localisation, SlowContentCheckFindsMissingKeysAndGlyphs) {
    // An ordinary string rather than a raw one, so that the escape becomes the real character, one
    // the fonts have no glyph for. The pack's single entry also leaves other keys missing.
    AddFile("Languages/TR.xml", "<language name='X' title='X'><t key='D_MENU_PLAY'>\U00013000</t></language>");
    AddFile("Languages/PL.xml", "<language name='X' title='X'>\n<t key='D_MENU_PLAY'>x</t>\n<!-- later --></language>");
    AddFile("Scenes/Unknown.json", R"({"objects": [{"template": "UI/Label", "with": {"key": "NO_SUCH_KEY"}}]})");
    CheckContent();
    const auto errors = TakeErrors();
    for (const char* text : {"TR lacks D_MENU_QUIT", "U+13000", "NO_SUCH_KEY", "pack PL cannot be read: XML line 3"}) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(text)));
    }
}

}  // namespace
