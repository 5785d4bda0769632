/*
 * Parses with pugixml and copies its tree into XmlNode values that own their strings, so the
 * result outlives the parser's document. Pugixml reports places as offsets, which a table of line
 * breaks, built once for each parse, turns into line numbers for nodes and errors.
 */
#include "Engine/Text/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace Engine {
namespace {

// Bounds the recursion of Convert. The document element has depth 0, so depth 100 still passes and
// 101 throws.
constexpr int deepestNesting = 100;

/// Finds the line of an offset into the document.
class Lines {
public:
    explicit Lines(std::string_view xml) {
        for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
            breaks.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    int At(ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(breaks, offset) - breaks.begin());
    }

private:
    std::vector<ptrdiff_t> breaks;
};

XmlNode::Kind KindOf(const pugi::xml_node& source) {
    switch (source.type()) {
    case pugi::node_comment: return XmlNode::Kind::Comment;
    case pugi::node_pi: return XmlNode::Kind::Instruction;
    case pugi::node_pcdata:
    case pugi::node_cdata: return XmlNode::Kind::Text;
    default: return XmlNode::Kind::Element;
    }
}

XmlNode Convert(const pugi::xml_node& source, const Lines& lines, int depth) {
    const int line = lines.At(source.offset_debug());
    if (depth > deepestNesting) throw XmlError(fmt::format("XML line {}: nested too deeply", line));
    XmlNode node{KindOf(source), line, source.name(), source.value(), {}, {}};
    for (const auto& attribute : source.attributes()) node.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : source.children()) node.children.push_back(Convert(child, lines, depth + 1));
    return node;
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view xml) {
    pugi::xml_document document;
    // Comments and instructions need their own flags, because parse_default leaves them out.
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    const Lines lines(xml);
    if (result) return Convert(document.document_element(), lines, 0);
    throw XmlError(fmt::format("XML line {}: {}", lines.At(result.offset), result.description()));
}

const std::string* XmlNode::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        // The pointer leads into this node, and lasts only while its attributes stay unchanged.
        if (key == attribute) return &value;
    }
    return nullptr;
}

std::string XmlNode::InnerText() const {
    // The recursion applies this test to children too, so a<!--b--><i>c</i> within an element
    // gives "ac".
    if (kind == Kind::Comment || kind == Kind::Instruction) return {};
    std::string inner = text;
    for (const auto& child : children) inner += child.InnerText();
    return inner;
}

}  // namespace Engine
