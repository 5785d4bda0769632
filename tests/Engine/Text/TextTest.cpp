/*
 * Checks the text helpers with input at the edges of what they accept: characters outside the
 * basic plane, malformed bytes, numbers at the limits of their type and XML that is oddly laid out
 * or broken. Malformed encodings are replaced and reading goes on, the number parsers give
 * nullopt, and the XML parser throws an error that names the line.
 */
#include <gmock/gmock.h>

#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Text/Xml.h"

namespace Engine {
namespace {

using namespace std::string_literals;

TEST(Unicode, ConvertsAndCountsBeyondTheBasicPlane) {
    const std::string text = "až時𝄞";
    EXPECT_EQ(ToUtf16(text), u"až時𝄞");
    EXPECT_EQ(CountCharacters(text), 4);
    // The last character needs a surrogate pair, so four characters take 1 + 1 + 1 + 2 = 5 units.
    EXPECT_EQ(CountUtf16Units(text), 5);
    EXPECT_EQ(FirstCharacters(text, 3), "až時");
    EXPECT_EQ(Encode("až", Encoding::Utf16LittleEndian), "a\0\x7E\1"s);
    for (const auto encoding : {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
        // The byte order mark has to win over the encoding passed in, which is wrong for two of
        // the three.
        EXPECT_EQ(DecodeFile(ByteOrderMark(encoding) + Encode(text, encoding), Encoding::Utf16LittleEndian), text);
    }
}

TEST(Unicode, ReplacesWhatIsMalformed) {
    // In turn: a stray continuation byte, an overlong form, a sequence cut short, a surrogate and
    // a value above U+10FFFF. Each gives a single replacement character, and the x after it
    // survives.
    for (const char* bytes : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(ToUtf32(bytes + "x"s), U"\uFFFDx");
    }
    // A high surrogate without its partner, then x, then half a unit at the end.
    EXPECT_EQ(Decode("\0\xD8x\0y"s, Encoding::Utf16LittleEndian), "\uFFFDx\uFFFD");
}

TEST(Strings, KnowOtherScripts) {
    EXPECT_EQ(Trim("\u3000 a b\u00A0\n"), "a b");
    EXPECT_EQ(ToUpper("žluť я"), "ŽLUŤ Я");
}

TEST(Numbers, WritesSevenDigits) {
    // Plain notation holds up to seven digits before the point and down to 0.0001; beyond that an
    // exponent of at least two digits is written. Negative zero loses its sign.
    for (const auto& [value, text] : {std::pair{754.25f, "754.25"},
                                      {0.1f, "0.1"},
                                      {-0.f, "0"},
                                      {1 / 3.f, "0.3333333"},
                                      {9999999.f, "9999999"},
                                      {1e7f, "1E+07"},
                                      {0.0001f, "0.0001"},
                                      {-1.5e-5f, "-1.5E-05"}}) {
        EXPECT_EQ(FormatFloat(value), text);
    }
}

TEST(Numbers, ReadsAllOfATextOrNothing) {
    // A comma counts as the decimal point, and blanks around the number are ignored.
    EXPECT_EQ(ParseFloat(" 12,5 "), 12.5f);
    EXPECT_EQ(ParseFloat("+1E+07"), 1e7f);
    EXPECT_EQ(ParseInt("-7\r"), -7);
    EXPECT_EQ(ParseHex("FFffffff"), 0xFFFFFFFF);
    for (const char* text : {"", "four", "1.2.3", "+-1", "1 2", "1e99"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* text : {"1.5", "2147483648", "0x1"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(Xml, GivesElementsAttributesAndInnerText) {
    const auto root = XmlNode::Parse("<?xml version='1.0'?><a> <t key='k'>x &amp; <b>y</b></t>loose</a>");
    // The blank before the first element makes no node, but the loose text after it does.
    ASSERT_EQ(root.children.size(), 2);
    EXPECT_EQ(*root.children[0].Attribute("key"), "k");
    EXPECT_EQ(root.children[0].InnerText(), "x & y");
    EXPECT_FALSE(root.children[1].IsElement());
    EXPECT_EQ(root.children[1].text, "loose");

    const auto remarked = XmlNode::Parse("<a>\n  <!-- note -->\n<t>x<!-- aside --><?hint?>y</t></a>");
    ASSERT_EQ(remarked.children.size(), 2);
    EXPECT_EQ(remarked.children[0].kind, XmlNode::Kind::Comment);
    EXPECT_EQ(remarked.children[0].line, 2);
    EXPECT_EQ(remarked.children[1].line, 3);
    // Comments and processing instructions add nothing to the inner text, though a comment is a
    // child node.
    EXPECT_EQ(remarked.InnerText(), "xy");
    EXPECT_THAT([] { XmlNode::Parse("<a>\n<b></a>"); }, testing::ThrowsMessage<XmlError>(testing::HasSubstr("line 2")));
    std::string deep = "<a>\n\n";
    for (int i = 0; i < 200; ++i) deep += "<b>";
    for (int i = 0; i < 200; ++i) deep += "</b>";
    EXPECT_THAT([&] { XmlNode::Parse(deep + "</a>"); },
                testing::ThrowsMessage<XmlError>(testing::StartsWith("XML line 3: nested too deeply")));
}

}  // namespace
}  // namespace Engine
