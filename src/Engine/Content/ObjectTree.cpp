/*
 * Finds the scene object that a path in content means. A path that is empty or starts with a dot
 * is walked from the referrer, one that starts with a slash from a root, and any other is searched
 * for in ever wider subtrees around the referrer. That search uses an index built on first need,
 * in which each subtree is one unbroken range of the object list. A path that leads nowhere, or
 * equally well to two objects, fails at the place where it was written.
 */
#include "Engine/Content/ObjectTree.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Content/ContentReader.h"

namespace Engine {
namespace {

// Cuts the first name off the path: "Hall/Door" returns "Hall" and leaves "Door". The min covers
// the last name, which no slash follows.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

// An empty path gives the start itself. Going above a root or to a child that does not exist gives
// null and ends the walk.
Transform* Follow(Transform* from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view name = TakeName(path);
        if (name != ".") from = (name == ".." ? from->Parent() : from->Find(name)).Get();
    }
    return from;
}

int DepthOf(const Transform& transform) {
    return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0;
}

}  // namespace

SceneObject& ObjectTree::Resolve(const Json& where, std::string_view path, SceneObject* referrer) const {
    Transform* from = referrer ? &referrer->GetTransform() : nullptr;
    if (path.empty() || path.starts_with('.')) {
        if (Transform* found = Follow(from, path)) return found->Owner();
    } else if (path.starts_with('/')) {
        std::string_view rest = path.substr(1);
        const std::string_view name = TakeName(rest);
        // Several roots may share the name, so one that lacks the rest of the path does not end
        // the search.
        for (SceneObject* root : objects) {
            if (root->Name() != name || root->GetTransform().Parent()) continue;
            if (Transform* found = Follow(&root->GetTransform(), rest)) return found->Owner();
        }
    } else {
        Index();
        // Tries the referrer's own subtree, then its parent's, and so on up; a null transform at
        // last stands for all objects. Without a referrer that is the first and only step.
        for (;; from = from->Parent().Get()) {
            if (SceneObject* found = Nearest(where, path, SpanOf(from))) return *found;
            if (!from) break;
        }
    }
    FailMissing(where, path);
}

void ObjectTree::Index() const {
    if (!spans.empty()) return;
    spans.reserve(objects.size());
    // Indices go in ascending, which the binary search in Nearest needs.
    for (size_t i = 0; i < objects.size(); ++i) named[objects[i]->Name()].push_back(i);
    // Relies on each object being followed directly by its whole subtree. Going backwards, the
    // last child's end is known before its parent needs it: for Hall, its child Door, Door's child
    // Handle, and Hall's child Lamp, Door gets 1 to 3 and Hall 0 to 4.
    for (size_t i = objects.size(); i-- > 0;) {
        const Transform& transform = objects[i]->GetTransform();
        spans[&transform] = {i, transform.Children().empty() ? i + 1 : spans[transform.Children().back()].end};
    }
}

ObjectTree::Span ObjectTree::SpanOf(const Transform* ancestor) const {
    return ancestor ? spans.at(ancestor) : Span{0, objects.size()};
}

/// The shallowest match within the span.
SceneObject* ObjectTree::Nearest(const Json& where, std::string_view path, Span span) const {
    std::string_view rest = path;
    const auto candidates = named.find(TakeName(rest));
    if (candidates == named.end()) return nullptr;

    Transform *best = nullptr, *rival = nullptr;
    int bestDepth = 0;
    const std::vector<size_t>& indices = candidates->second;
    for (auto it = std::ranges::lower_bound(indices, span.begin); it != indices.end() && *it < span.end; ++it) {
        Transform* found = Follow(&objects[*it]->GetTransform(), rest);
        if (!found) continue;
        // The depth is that of the object at the end of the path, not of the candidate where the
        // walk began.
        const int depth = DepthOf(*found);
        // Only a tie at the least depth counts. With depths 3, 3, 2 the second becomes the rival,
        // and the third takes over as best and clears it.
        if (best && depth == bestDepth) rival = found;
        if (best && depth >= bestDepth) continue;
        best = found;
        bestDepth = depth;
        rival = nullptr;
    }
    if (rival) where.Fail(fmt::format("\"{}\" may be {} or {}", path, best->Owner().Path(), rival->Owner().Path()));
    return best ? &best->Owner() : nullptr;
}

void ObjectTree::FailMissing(const Json& where, std::string_view path) const {
    std::vector<std::string_view> names;
    names.reserve(objects.size());
    for (const SceneObject* object : objects) names.push_back(object->Name());
    // Only the last name is compared, so "Hall/Dor" looks for names near "Dor". Without a slash,
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string_view last = path.substr(path.rfind('/') + 1);
    where.Fail(fmt::format("there is no object \"{}\".{}", path, Suggestion(last, names)));
}

}  // namespace Engine
