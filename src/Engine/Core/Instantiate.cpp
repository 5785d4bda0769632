/*
 * Duplicates a scene object with its components and children. Cloner first builds the bare tree,
 * noting which copy stands for which original, and only then fills in the fields, so that a
 * reference to something later in the tree finds its copy. Both forms of Instantiate call
 * Lifecycle::Awaken last, so waking code meets a finished tree.
 */
#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Lifecycle.h"

namespace Engine {
namespace {

/// Copies a tree through the field tables. Nothing of the copy wakes.
class Cloner {
public:
    SceneObject& Clone(const SceneObject& original, Ref<Transform> parent) {
        SceneObject& copy = Build(original, parent ? parent->GetScene() : ActiveScene(), parent.Get());
        for (const auto& [from, to] : components) {
            const TypeInfo& type = from->GetType();
            type.CopyFields(from, to);
            // Has to follow CopyFields, which would otherwise overwrite the remapped references
            // with the original's.
            type.RemapFields(to, copies);
        }
        return copy;
    }

private:
    SceneObject& Build(const SceneObject& original, Scene& scene, Transform* parent) {
        SceneObject& copy = scene.NewObject(original.Name(), parent);
        if (!root) root = &copy;
        copy.SetLayer(original.Layer());
        copy.SetTag(original.Tag());
        copy.SetActive(original.ActiveSelf());
        copies[original.GetIdentity()] = &copy;

        Pair(original.GetTransform(), copy.GetTransform());
        // Starts at 1 because the transform, which the new object already has, is paired above.
        for (int i = 1; i < original.ComponentCount(); ++i) {
            const Component* component = original.ComponentAt(i);
            if (!component) continue;
            Pair(*component,
                 copy.Add(Owned<Component>(static_cast<Component*>(component->GetType().Create().release()))));
        }
        // A copy of the list, and without the new root: the parent may lie within the original.
        for (const Transform* child : std::vector(original.GetTransform().Children())) {
            // Cloning A under its own child B puts the new root among B's children; without this
            // test Build would go on to copy the copy.
            if (&child->Owner() != root) Build(child->Owner(), scene, &copy.GetTransform());
        }
        return copy;
    }

    void Pair(const Component& from, Component& to) {
        copies[from.GetIdentity()] = &to;
        components.emplace_back(&from, &to);
    }

    const SceneObject* root = nullptr;
    RefMap copies;
    std::vector<std::pair<const Object*, Object*>> components;
};

}  // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent, Keep keep) {
    const Transform& source = original->GetTransform();
    if (keep == Keep::WorldPose) return Instantiate(original, source.Position(), source.Rotation(), parent);
    SceneObject& copy = Cloner().Clone(*original, parent);
    Lifecycle::Awaken(copy);
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<Transform> parent) {
    SceneObject& copy = Cloner().Clone(*original, parent);
    // Comes after Clone, whose field copy would overwrite the pose, and before Awaken, so that
    // Wake finds the object in place.
    copy.GetTransform().SetPose(position, rotation);
    Lifecycle::Awaken(copy);
    return copy;
}

}  // namespace Engine
