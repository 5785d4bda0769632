#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Content/Json.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

/// Resolves the paths written in one scene or template while it loads.
class ObjectTree {
public:
    /// Objects must be added parents first.
    void Add(SceneObject& object) { objects.push_back(&object); }

    /// "" and "." are the referrer, ".." its parent and "/A/B" starts at a root. Otherwise the first name is the
    /// nearest object so named: below the referrer, else below its parent, and so on. Throws unless there is just one.
    SceneObject& Resolve(const Json& where, std::string_view path, SceneObject* referrer) const;

private:
    struct Span {
        size_t begin, end;
    };

    void Index() const;
    Span SpanOf(const Transform* ancestor) const;
    SceneObject* Nearest(const Json& where, std::string_view path, Span span) const;
    [[noreturn]] void FailMissing(const Json& where, std::string_view path) const;

    std::vector<SceneObject*> objects;  ///< Depth first, so that each subtree is one span.

    // Made at the first search: many trees need none.
    mutable std::unordered_map<std::string_view, std::vector<size_t>> named;
    mutable std::unordered_map<const Transform*, Span> spans;
};

}  // namespace Engine
