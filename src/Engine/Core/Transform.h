#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Mat4.h"
#include "Engine/Math/Quat.h"
#include "Engine/Math/Vector.h"

namespace Engine {

enum class Space { World, Self };

/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// Hears that a transform's world pose has changed, also through an ancestor, so that nothing has to poll.
class TransformWatcher {
public:
    /// Called in the middle of the change, so only take a note. It need not come again until the pose has been read.
    virtual void OnTransformChanged() = 0;

    /// The transform or an ancestor has a new parent. Called once the change is complete.
    virtual void OnReparented() {}

protected:
    ~TransformWatcher() = default;
};

/// An object's pose and its place in the tree. A pose that is not finite is refused with an error.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 value);

    /// A world position or rotation that was written reads back bit for bit until something moves.
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Vec3 position, Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    /// The scale along this transform's own axes, leaving out any shear.
    Vec3 WorldScale() const;
    const Mat4& LocalToWorld() const { return World().matrix; }

    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }

    /// Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld().TransformVector(local); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const { return InverseTransformVector(world - Position()); }
    Vec3 InverseTransformVector(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Quat turn, Space space = Space::Self);
    void Rotate(Vec3 degrees, Space space = Space::Self) { Rotate(Quat::Euler(degrees), space); }
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self) { Rotate(Quat::AngleAxis(degrees, axis), space); }

    /// Turns the forward axis to the point. Does nothing when standing on it.
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0});

    Ref<Transform> Parent() const { return parent; }

    /// Becomes the last child, in the parent's scene; a root when given none. A cycle is refused with an error.
    void SetParent(Ref<Transform> value, Keep keep = Keep::WorldPose);

    /// Changes whenever the tree does: walk a copy, or by index, if that can happen meanwhile.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty when out of range.
    Ref<Transform> Child(int index) const;
    /// The descendant at a path of names such as "Lid/Hinge", active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// True for the transform itself too.
    bool IsWithin(const Transform& ancestor) const;

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    /// The watcher must be taken off again before it ends.
    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);

    /// Differs after any change of the world pose, for those who would rather ask.
    uint32_t PoseVersion() const { return World().version; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneObject;
    friend void SurviveSceneChanges(SceneObject& root);

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 position;
        uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();
    void PinWorldPose(Vec3 position, Quat rotation);
    void MoveTo(Transform* next, Scene& scene, Keep keep);
    void SetScene(Scene& scene);
    void AnnounceReparenting();
    bool Refuses(bool finite) const;
    std::vector<Transform*>& Siblings() const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
    mutable bool stale = true;  ///< Then so are all descendants.
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformWatcher*> watchers;
    mutable WorldPose world;
};

}  // namespace Engine
