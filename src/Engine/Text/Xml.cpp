#include "Engine/Text/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace Engine {
namespace {

constexpr int deepestNesting = 100;

XmlNode Convert(const pugi::xml_node& source, int depth) {
    if (depth > deepestNesting) throw XmlError("XML is nested too deeply");
    XmlNode node{source.name(), source.value(), {}, {}};
    for (const auto& attribute : source.attributes()) node.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : source.children()) node.children.push_back(Convert(child, depth + 1));
    return node;
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view xml) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (result) return Convert(document.document_element(), 0);
    const auto line = 1 + std::ranges::count(xml.substr(0, result.offset), '\n');
    throw XmlError(fmt::format("XML line {}: {}", line, result.description()));
}

const std::string* XmlNode::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

std::string XmlNode::InnerText() const {
    std::string inner = text;
    for (const auto& child : children) inner += child.InnerText();
    return inner;
}

}  // namespace Engine
