/*
 * Expands a placed template by recursion. Instance copies the template's document, fills in the
 * arguments and expands the result, which may itself place a template; Overlay then lays the
 * placing's own members over it. So the outermost placing has the last word. The stack of open
 * template names is the state shared between the nested calls, and it is what stops a template
 * that contains itself.
 */
#include "Engine/Content/TemplateExpander.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Content/ContentReader.h"

namespace Engine {
namespace {

const Json& Argument(const Json& where, std::string_view name, const Json& arguments) {
    if (const Json* argument = arguments.Find(name)) return *argument;
    // The names are gathered only for the message of a failed lookup.
    std::vector<std::string_view> names;
    for (const Json& argument : arguments.Members()) names.push_back(argument.Key());
    where.Fail(fmt::format("the template has no parameter \"{}\".{}", name, Suggestion(name, names)));
}

}  // namespace

Json TemplateExpander::Expand(const Json& object) {
    if (!object.Find("template")) {
        Json plain = object;
        ExpandChildren(plain);
        return plain;
    }
    Json instance = Instance(object);
    // By now Instance has taken the name off the open stack, so a child that the placing adds may
    // place the same template again without counting as a cycle.
    Overlay(instance, object);
    return instance;
}

void TemplateExpander::ExpandChildren(Json& object) {
    const Json* children = object.Find("children");
    if (!children) return;
    Json& list = Member(object, *children, Json::Kind::Array);
    std::erase_if(list.children, [](const Json& child) { return child.IsNull(); });
    for (Json& child : list.children) {
        if (child.Find("template")) {
            child = Expand(child);
        } else {
            // Works in place, where Expand would copy the child first.
            ExpandChildren(child);
        }
    }
}

Json TemplateExpander::Instance(const Json& placing) {
    const Json& reference = placing.At("template");
    const std::string& name = reference.AsString();
    // If A places B and B places A, the stack holds A and B when A comes up again, and the
    // recursion ends here.
    if (std::ranges::count(open, name)) reference.Fail(fmt::format("the template \"{}\" contains itself", name));
    const Json* document = source(name);
    if (!document) reference.Fail(fmt::format("there is no template \"{}\"", name));

    // A copy, since the steps below change it and the source's document has to serve other
    // placings too.
    Json body = *document;
    const Json arguments = Arguments(body, placing);
    // Only after Arguments has read the table, and before the substitution, so that the
    // declarations do not end up in the object.
    std::erase_if(body.children, [](const Json& member) { return member.key == "parameters"; });
    // Before the expansion, so that the name of an inner template and the values passed to it can
    // be parameters as well.
    Substitute(body, arguments);
    // "Props/Lamp" gives "Lamp"; without a slash, rfind gives npos, which plus 1 is 0, so the
    // whole name is used. Set before the expansion, it also wins over the name of a template that
    // this body places.
    if (!body.Find("name")) body.Set("name", Json(name.substr(name.rfind('/') + 1)));

    open.push_back(name);
    Json instance = Expand(body);
    open.pop_back();
    return instance;
}

/// The parameters with their values. A default may use the parameters before it.
Json TemplateExpander::Arguments(const Json& body, const Json& placing) {
    Json arguments(Json::Kind::Object);
    const Json* given = placing.Find("with");
    if (const Json* parameters = body.Find("parameters")) {
        for (const Json& parameter : parameters->Members()) {
            const Json* argument = given ? given->Find(parameter.key) : nullptr;
            Json value = argument ? *argument : parameter;
            // With "size" 2 declared first, the default "x${size}" becomes "x2"; a default that
            // names a later parameter fails, as that is not in the table yet. Given values are
            // taken as they stand.
            if (!argument) Substitute(value, arguments);
            arguments.Set(parameter.key, std::move(value));
        }
    }
    if (given) {
        // Called only for its failure: a value passed for an undeclared parameter is an error.
        for (const Json& argument : given->Members()) Argument(argument, argument.key, arguments);
    }
    return arguments;
}

/// A value whose text or key takes an argument that the placing gave is said to be written there, as that is where a
/// wrong one would be mended.
void TemplateExpander::Substitute(Json& json, const Json& arguments) {
    const Json* given = nullptr;
    json.key = Interpolate(json, std::move(json.key), arguments, given);
    // A text that is wholly "$size" becomes the argument itself and keeps its kind, so 2 stays a
    // number, while "${size}m" becomes the text "2m". A lone "$" is left as text.
    if (json.text.size() > 1 && json.text[0] == '$' && json.text[1] != '{') {
        Json value = Argument(json, std::string_view(json.text).substr(1), arguments);
        // The argument carries the parameter's key; the member must keep its own, or "radius":
        // "$size" would turn into a member "size".
        value.key = std::move(json.key);
        json = std::move(value);
        return;
    }
    json.text = Interpolate(json, std::move(json.text), arguments, given);
    if (given) {
        json.file = given->file;
        json.line = given->line;
    }
    for (Json& child : json.children) Substitute(child, arguments);
}

/// `given` becomes the first argument used that was written outside the template, unless it is set already.
std::string TemplateExpander::Interpolate(const Json& where, std::string text, const Json& arguments,
                                          const Json*& given) {
    for (size_t at = text.find("${"); at != text.npos; at = text.find("${", at)) {
        const size_t end = text.find('}', at);
        if (end == text.npos) where.Fail("\"${\" is not closed");
        const Json& argument = Argument(where, std::string_view(text).substr(at + 2, end - at - 2), arguments);
        if (!given && argument.file != where.file) given = &argument;
        const std::string value = argument.IsString() ? argument.text : argument.ToText();
        text.replace(at, end + 1 - at, value);
        // Goes on after the inserted text, so a "${" within an argument is not expanded again. In
        // "Door ${n}" with n as 7, four characters at 5 become "7" and the search resumes at 6.
        at += value.size();
    }
    return text;
}

/// The object's member that is named like the other, made empty if it is not there.
Json& TemplateExpander::Member(Json& object, const Json& like, Json::Kind kind) {
    object.Expect(Json::Kind::Object);
    auto found = std::ranges::find(object.children, like.key, &Json::key);
    // A null counts as absent, so a component that a template has nulled starts afresh, empty,
    // when a placing mentions it. A member of another kind fails.
    if (found != object.children.end() && !found->IsNull()) {
        found->Expect(kind);
        return *found;
    }
    Json empty(kind);
    empty.file = like.file;
    empty.line = like.line;
    return object.Set(like.key, std::move(empty));
}

void TemplateExpander::Overlay(Json& object, const Json& changes) {
    for (const Json& change : changes.Members()) {
        const std::string& key = change.key;
        // The first three direct the expansion and are not members of the object. A null leaves
        // the template's value as it was.
        if (key == "template" || key == "with" || key == "overrides" || change.IsNull()) continue;
        if (key == "components") {
            OverlayComponents(Member(object, change, Json::Kind::Object), change);
        } else if (key == "assets") {
            for (const Json& asset : change.Members()) Member(object, change, Json::Kind::Object).Set(asset.key, asset);
        } else if (key == "children" || key == "include") {
            // Added to the template's own items, not put in their place. Each needs its own
            // Expand, because the object's children were expanded before the overlay.
            for (const Json& item : change.Items()) Member(object, change, Json::Kind::Array).Append(Expand(item));
        } else {
            object.Set(key, change);
        }
    }
    // After the loop, wherever it was written, so that overrides can also reach the children just
    // added.
    if (const Json* overrides = changes.Find("overrides")) {
        for (const Json& change : overrides->Members()) OverlayDescendant(object, change);
    }
}

void TemplateExpander::OverlayComponents(Json& components, const Json& changes) {
    for (const Json& change : changes.Members()) {
        if (change.IsNull()) {
            // The null stays in the result as a member, unlike a null in Overlay, which is passed
            // over.
            components.Set(change.key, change);
            continue;
        }
        Json& component = Member(components, change, Json::Kind::Object);
        // Merges field by field: {"range": 5} over {"range": 2, "color": "red"} changes the range
        // and keeps the colour.
        for (const Json& field : change.Members()) component.Set(field.key, field);
    }
}

void TemplateExpander::OverlayDescendant(Json& object, const Json& changes) {
    Json* target = FindDescendant(object, changes.key, true);
    if (!target) changes.Fail(fmt::format("the template has no object \"{}\"", changes.key));
    // A null blanks the object but leaves its slot in the list. Otherwise the changes may hold
    // "overrides" of their own, whose paths start at the target.
    if (changes.IsNull()) {
        *target = Json();
    } else {
        Overlay(*target, changes);
    }
}

// The first name of the path may lie at any depth, but each later one must be a direct child of
// the one before: "Arm/Hand" finds no Hand that is deeper below Arm. The first match wins, even if
// there are more.
Json* TemplateExpander::FindDescendant(Json& object, std::string_view path, bool anyDepth) {
    const auto children = std::ranges::find(object.children, "children", &Json::key);
    if (children == object.children.end()) return nullptr;
    const size_t slash = path.find('/');
    for (Json& child : children->children) {
        const Json* name = child.Find("name");
        if (!name || name->text != path.substr(0, slash)) continue;
        if (slash == path.npos) return &child;
        // When this branch lacks the rest of the path, the loop goes on to a sibling of the same
        // name.
        if (Json* found = FindDescendant(child, path.substr(slash + 1), false)) return found;
    }
    if (!anyDepth) return nullptr;
    // Only after all direct children have been tried, so a near match beats a deeper one below a
    // sibling.
    for (Json& child : children->children) {
        if (Json* found = FindDescendant(child, path, true)) return found;
    }
    return nullptr;
}

}  // namespace Engine
