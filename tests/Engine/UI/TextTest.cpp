/*
 * Checks text from the parsing of tags to the pixels on the screen. Most tests call Show(), which
 * loads one text component in a box as large as the screen, and then either ask the component
 * about lines, carets and sizes or add up pixels with Ink(). Questions about layout may follow
 * SetText() directly, with no frame between. The last two tests build their own scenes, because
 * their canvases stand in the world before a camera.
 */
#include "Engine/UI/Text.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/FontFace.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

struct Texts : WorldTest {
    /// White on black, in a box of 400 by 100 pixels in the middle of a small screen.
    Text& Show(const std::string& text, const std::string& fields = R"("fontSize": 40)") {
        Screen::Resize(400, 100);
        Load(
            R"([{"name": "X", "components": {"Canvas": {}, "Image": {"color": "#000000"}}, "children": [{"name": "Text",
            "components": {"RectTransform": {"anchor": "Fill"}, "Text": {)" +
            fields + "}}}]}]");
        // The text is set here and not through the JSON, so quotes, line breaks and tags in it
        // need no escaping.
        Find<Text>("Text")->SetText(text);
        RunFrames();
        return *Find<Text>("Text");
    }

    /// The sum of all pixels in the columns from `left` up to `right`.
    static Color Ink(const Picture& picture, int left = 0, int right = 400) {
        // The sum is not clamped: a limit of 60 means as much light as 60 fully lit pixels. The
        // column `right` is left out, so 0 to 200 and 200 to 400 share no column.
        Color sum = Color::Clear;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = left; x < right; ++x) sum = sum + picture.At(x, y);
        }
        return sum;
    }
};

TEST(RichText, AppliesNestedTagsAndKeepsWhatIsNoTag) {
    // The colour closes before the tags opened inside it, so "d" is still bold but no longer red.
    // A lone "<", an unknown tag and a closing tag without its opening stay as characters.
    const auto text = RichText::Parse("a<color=red>б<b><size=50%>c</color>d</size></b>1<2<x></i>", {});
    EXPECT_EQ(text.characters, U"aбcd1<2<x></i>");
    EXPECT_FALSE(text.styles[0].color);
    EXPECT_EQ(text.styles[1].color, Color::Red);
    // 50% of a size of 30 is 15.
    EXPECT_EQ(text.styles[2].SizeAt(30), 15);
    EXPECT_TRUE(text.styles[3].bold && !text.styles[3].color);
    EXPECT_FALSE(text.styles[4].bold);
}

TEST_F(Texts, DrawsEachScriptWithItsOwnGlyphs) {
    // A private-use character that belongs to no script. Two of them, because each text below has
    // two characters: if a font lacked those, the pictures could come out the same.
    Show("\U0010FFF0\U0010FFF0");
    const Picture boxes = Screen::Capture();
    for (const char* text : {"Až", "Жя", "潮汐", "とケ"}) {
        Show(text);
        const Picture picture = Screen::Capture();
        EXPECT_GT(Ink(picture, 150, 250).r, 60) << text;
        EXPECT_EQ(Ink(picture, 0, 150).r, 0) << text;
        EXPECT_NE(picture.rgba, boxes.rgba) << text;
    }
}

TEST_F(Texts, ColoursByTagAndByCharacterUntilTheColourIsSetAgain) {
    Text& text = Show("M          <color=#ff0000>M</color>");
    EXPECT_GT(Ink(Screen::Capture(), 200).r, 50);
    EXPECT_EQ(Ink(Screen::Capture(), 200).g, 0);
    // Tags do not count: two letters and ten spaces make 12. Character 1 is a space and so is not
    // visible.
    EXPECT_EQ(text.CharacterCount(), 12);
    EXPECT_FALSE(text.IsCharacterVisible(1));

    // This hides the first letter alone; SetColor() below then replaces the colours of single
    // characters and brings it back.
    text.SetCharacterColor(0, Color::Clear);
    EXPECT_EQ(Ink(Screen::Capture(), 0, 200).r, 0);
    text.SetColor(Color::White);
    EXPECT_GT(Ink(Screen::Capture(), 0, 200).g, 50);
}

TEST_F(Texts, WrapsByTheRulesOfEachScriptAndKnowsItsHeightAtOnce) {
    Text& text = Show("", R"("fontSize": 40, "alignment": "TopLeft")");
    text.SetText("one\ntwo");
    // Two lines of 48 each, which is 1.2 times the font size of 40.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 96);

    text.SetText("The tide is winding the observatory");
    EXPECT_EQ(text.LineCount(), 2);
    // Carets are measured from the middle of the box, so -200 is the left edge of a box 400 wide.
    // Character 24 is the "o" of "observatory".
    EXPECT_EQ(text.CaretAt(24).x, -200) << "the last word goes down whole";
    text.evenLines = true;
    // Character 20 is the "t" of "the". Even lines give up room on the first line to bring the two
    // closer in length.
    EXPECT_EQ(text.CaretAt(20).x, -200) << "and takes another with it";
    text.evenLines = false;

    text.SetText("一二三四五六七八九十百。千");
    // There are no spaces to break at. Character 10 is the one before the full stop, so the two
    // begin the second line together.
    EXPECT_EQ(text.CaretAt(10).x, -200) << "a full stop never begins a line";
}

TEST_F(Texts, ShrinksToFitRatherThanSplitAWord) {
    Text& text = Show("Ebb", R"("autoSize": true, "fontSizeMin": 10, "fontSizeMax": 40)");
    EXPECT_EQ(text.FittedFontSize(), 40);
    text.SetText("Gezeitensternwartenuhrwerksschlüssel");
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_THAT(text.FittedFontSize(), testing::AllOf(testing::Gt(20), testing::Lt(40)));
    EXPECT_FALSE(text.Overflows());
    // At the smallest size of 10 a line is 12 high, so eight fit into 100 and would have to hold
    // 250 letters each; the text cannot fit.
    text.SetText(std::string(2000, 'm'));
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Texts, NamesADamagedFontOnceAndFallsBack) {
    // The file starts with the signature of an OpenType font and then breaks off.
    saveFolder.Put("Broken.otf", "OTTO and no more");
    // The "/" binds before the "+", so the path is joined first. The closing brace ends the font
    // object; Show() closes the rest.
    Show("Tide", R"("fontSize": 40, "font": {"faces": ")" + saveFolder / "Broken.otf" + "\"}");
    EXPECT_GT(Ink(Screen::Capture()).r, 60);
    // Exactly one error may be left, although the text is loaded, changed and drawn in between.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.otf")));
}

TEST_F(Texts, StandsInTheWorldBehindWhatIsNearer) {
    Screen::Resize(400, 100);
    Load(R"([{"name": "X", "components": {"Camera": {}}},
        {"name": "X", "position": [0, 0, 2], "scale": 0.02, "components": {"RectTransform": {"size": [400, 100]},
            "Canvas": {"mode": "World"}, "Text": {"text": "MMMMMM", "fontSize": 60, "color": "#00ff00"}}},
        {"name": "X", "position": [1, 0, 1], "scale": 2, "components": {"MeshRenderer": {"mesh": "Quad",
            "materials": {"shader": "Shaders/Unlit", "properties": {"_Color": "#ff0000"}}}}}])");
    RunFrames();
    const Picture picture = Screen::Capture();
    EXPECT_GT(Ink(picture, 0, 200).g, 100);
    // The quad is 2 wide around x = 1, so its left edge is in the middle of the view, and at z = 1
    // it is nearer than the text at z = 2. Column 200 is left out as the edge itself.
    EXPECT_EQ(Ink(picture, 201, 360).g, 0);
}

/// The world's glyph atlas has smaller sizes, which are made whole the first time that it goes to the device: a scene
/// sends it, and compiles the text's way of drawing, before a board in the world that has never been shown shows its
/// first text. The scene has its interface, as every one of the game has.
TEST_F(Texts, ANewSceneSendsTheWorldsGlyphsAheadOfItsFirstText) {
    Screen::Resize(400, 100);
    Load(R"([{"name": "X", "tag": "MainCamera", "components": {"Camera": {}}},
        {"name": "Interface", "components": {"RectTransform": {}, "Canvas": {}}},
        {"name": "Board", "active": false, "position": [0, 0, 2], "scale": 0.02, "components": {
            "RectTransform": {"size": [400, 100]}, "Canvas": {"mode": "World"}},
         "children": [{"name": "Words", "components": {"RectTransform": {"size": [400, 100]},
            "Text": {"text": "MMMMMM", "fontSize": 60, "color": "#00ff00"}}}]}])");
    RunFrames();
    Screen::Capture();
    // The counts are taken after a first capture with the board still hidden, so whatever its text
    // needs must already be included.
    const size_t kinds = Graphics::DrawingKinds(), uploads = Graphics::TextureUploads();

    // The parent of the words is the inactive board; Find() reaches the words although they are
    // not shown.
    Find<Text>("Words")->GetTransform().Parent()->Owner().SetActive(true);
    RunFrames();
    EXPECT_GT(Ink(Screen::Capture()).g, 100);
    EXPECT_EQ(Graphics::DrawingKinds(), kinds);
    EXPECT_EQ(Graphics::TextureUploads(), uploads);
}

}  // namespace
