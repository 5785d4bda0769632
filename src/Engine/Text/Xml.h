#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Malformed XML. The message gives the line.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element, a run of text between elements, a comment or a processing instruction. Runs of mere white space are
/// dropped.
struct XmlNode {
    enum class Kind { Element, Text, Comment, Instruction };

    /// The document element. Throws XmlError.
    static XmlNode Parse(std::string_view xml);

    bool IsElement() const { return kind == Kind::Element; }
    /// Null when there is no such attribute.
    const std::string* Attribute(std::string_view attribute) const;
    /// All the text in and below this node, in document order, without comments and instructions.
    std::string InnerText() const;

    Kind kind = Kind::Element;
    int line = 1;      ///< Where the node starts in the document.
    std::string name;  ///< Of an element.
    std::string text;  ///< Of a run of text or a comment; what an instruction says.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;
};

}  // namespace Engine
