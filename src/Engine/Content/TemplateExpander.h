#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Content/Json.h"

namespace Engine {

/// Turns the placing of a template into the plain object that it stands for: parameters filled in, the templates
/// within it expanded, and the overrides applied.
class TemplateExpander {
public:
    /// Gives the document of that name, or null.
    using Source = std::function<const Json*(const std::string& name)>;

    explicit TemplateExpander(Source source) : source(std::move(source)) {}

    /// Any object's description; one that places no template comes back with its children expanded.
    Json Expand(const Json& object);

private:
    Json Instance(const Json& placing);
    void ExpandChildren(Json& object);
    void Overlay(Json& object, const Json& changes);
    void OverlayDescendant(Json& object, const Json& changes);

    static Json Arguments(const Json& body, const Json& placing);
    static void Substitute(Json& json, const Json& arguments);
    static std::string Interpolate(const Json& where, std::string text, const Json& arguments, const Json*& given);
    static void OverlayComponents(Json& components, const Json& changes);
    static Json* FindDescendant(Json& object, std::string_view path, bool anyDepth);
    static Json& Member(Json& object, const Json& like, Json::Kind kind);

    Source source;
    std::vector<std::string> open;  ///< The templates being expanded, outermost first.
};

}  // namespace Engine
