/*
 * Holds each node's pose relative to its parent and works out the world pose from it on demand. A
 * change to the local pose runs Invalidate, which marks the subtree stale and tells the watchers;
 * Refresh later rebuilds the cached world pose from the parent's. World setters convert into the
 * parent's space, then pin the requested values in the cache. Reparenting passes through MoveTo,
 * which keeps the sibling lists, the scene pointers and the poses in step before Lifecycle hears
 * of it.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

/// Leaves a rotation of unit length untouched, so that it reads back as it was written.
Quat Unit(Quat rotation) {
    // Compares the squared length, so a length of 1.01, squared 1.0201, is normalized while
    // rounding noise is let through.
    return std::abs(Dot(rotation, rotation) - 1) < 1e-6f ? rotation : rotation.Normalized();
}

/// A flattened axis has lost its coordinate, which then reads as 0.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : 0;
    return vector;
}

}  // namespace

ENGINE_TYPE(Transform, Component);

void Transform::Describe(Type<Transform>& type) {
    type.Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Field("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

bool Transform::Refuses(bool finite) const {
    if (!finite) [[unlikely]]
        Log::Error("{}: refused a pose that is not finite", Whereabouts());
    return !finite;
}

void Transform::Refresh() const {
    world.matrix = Mat4::TRS(localPosition, localRotation, localScale);
    world.rotation = localRotation;
    if (parent) {
        // World() brings the parent up to date, which is why the next line can read the parent's
        // cache directly.
        world.matrix = parent->World().matrix * world.matrix;
        world.rotation = parent->world.rotation * localRotation;
    }
    world.position = world.matrix.Position();
    ++world.version;
    stale = false;
}

void Transform::Invalidate() {
    // All below a stale transform is stale too, since refreshing a child refreshes its parent
    // first. The walk can therefore stop here, and several changes between two reads tell the
    // watchers once.
    if (stale) return;
    stale = true;
    for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
    for (Transform* child : children) child->Invalidate();
}

void Transform::SetLocalPosition(Vec3 value) {
    // Writing the value that is already there marks nothing stale and tells no watcher.
    if (Identical(value, localPosition) || Refuses(IsFinite(value))) return;
    localPosition = value;
    Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    if (Identical(value, localRotation) || Refuses(IsFinite(value))) return;
    localRotation = Unit(value);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    if (Identical(value, localScale) || Refuses(IsFinite(value))) return;
    localScale = value;
    Invalidate();
}

void Transform::SetPosition(Vec3 value) {
    SetPose(value, Rotation());
}

void Transform::SetRotation(Quat value) {
    SetPose(Position(), value);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    if (Refuses(IsFinite(position) && IsFinite(rotation))) return;
    rotation = Unit(rotation);
    const bool moves = !Identical(position, Position());
    const bool turns = !Identical(rotation, Rotation());
    // Only the part that changed is written, so that moving an object does not let rounding creep
    // into its local rotation. Under an unturned, unscaled parent at x = 10, a position of x = 12
    // becomes a local 2.
    if (moves) localPosition = parent ? parent->InverseTransformPoint(position) : position;
    if (turns) localRotation = parent ? Unit(parent->Rotation().Inverse() * rotation) : rotation;
    if (moves || turns) PinWorldPose(position, rotation);
}

/// The way through the parent's space and back rounds, so the cache is given the very values that were asked for.
void Transform::PinWorldPose(Vec3 position, Quat rotation) {
    // Marks the descendants and tells the watchers, which Refresh does not do. Refresh then
    // supplies the scaled axes of the matrix, and the exact pose is written over the rest.
    Invalidate();
    Refresh();
    world.position = position;
    world.rotation = rotation;
    world.matrix[3] = {position.x, position.y, position.z, 1};
}

Vec3 Transform::WorldScale() const {
    if (!parent) return localScale;
    const Mat4& matrix = LocalToWorld();
    // Measured along the rotated axes and not as lengths, so that mirroring keeps its sign: a
    // local x scale of -3 under a parent scaled by 2 gives -6, not 6.
    return {Dot(matrix[0].XYZ(), Right()), Dot(matrix[1].XYZ(), Up()), Dot(matrix[2].XYZ(), Forward())};
}

Vec3 Transform::InverseTransformVector(Vec3 vector) const {
    // Undoes the outermost space first, then this rotation, then this scale: the reverse of the
    // way out.
    if (parent) vector = parent->InverseTransformVector(vector);
    return Unscale(localRotation.Inverse() * vector, localScale);
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quat turn, Space space) {
    if (space == Space::Self) {
        // A turn on the right acts about the object's own axes and needs no world pose; on the
        // left, below, it acts about the world's.
        SetLocalRotation(localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction, so the rotation stays.
    if (point != Position()) SetRotation(Quat::LookRotation(point - Position(), up));
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : Owner().scene->roots;
}

void Transform::SetParent(Ref<Transform> value, Keep keep) {
    Transform* next = value.Get();
    // Nothing moves out of or into a tree whose destruction is being applied.
    if (next == parent || Owner().dying || (next && next->Owner().dying)) return;
    // A loop of parents would cut the subtree off from the roots and make recursive walks such as
    // Refresh endless.
    if (next && next->IsWithin(*this)) return Log::Error("{}: cannot become its own descendant", Whereabouts());
    MoveTo(next, next ? next->GetScene() : GetScene(), keep);
}

void Transform::MoveTo(Transform* next, Scene& scene, Keep keep) {
    // Read before the parent changes, as they can no longer be worked out afterwards.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings() depends on the parent and the scene, so the old entry goes before either changes
    // and the new one is added after both.
    std::erase(Siblings(), this);
    parent = next;
    SetScene(scene);
    Siblings().push_back(this);
    Invalidate();

    if (keep == Keep::WorldPose) {
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
        localRotation = parent ? Unit(parent->Rotation().Inverse() * rotation) : rotation;
        // At a local scale of 1, WorldScale() gives what the parents contribute along the new
        // axes. A wanted 6 under a parent scaled by 2 then becomes 3.
        localScale = {1, 1, 1};
        localScale = Unscale(scale, WorldScale());
        PinWorldPose(position, rotation);
    }
    // Watchers hear of the move once the pose is final. Awaken follows because the new ancestors
    // or scene can change whether the object is active.
    AnnounceReparenting();
    Lifecycle::Awaken(Owner());
}

void Transform::SetScene(Scene& scene) {
    // A subtree lies in one scene, so if this node is there already, its children are too.
    if (std::exchange(Owner().scene, &scene) == &scene) return;
    for (Transform* child : children) child->SetScene(scene);
}

void Transform::AnnounceReparenting() {
    // An index stays usable when a call adds to the list, where an iterator might not.
    for (size_t i = 0; i < watchers.size(); ++i) watchers[i]->OnReparented();
    for (size_t i = 0; i < children.size(); ++i) children[i]->AnnounceReparenting();
}

Ref<Transform> Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // Children may share a name: with two called Arm, "Arm/Hand" goes on to the second if the
        // first has no Hand.
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // Counted without this transform: of four siblings three remain, so index 10 becomes 3 and
    // puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::Watch(TransformWatcher& watcher) {
    World();  // A stale pose tells nobody of its next change.
    // The pointer is not owned, so a watcher that goes before the transform has to call Unwatch
    // first.
    watchers.push_back(&watcher);
}

void Transform::Unwatch(TransformWatcher& watcher) {
    std::erase(watchers, &watcher);
}

}  // namespace Engine
