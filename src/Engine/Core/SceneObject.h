#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Transform.h"

namespace Engine {

/// A node of a scene's tree: a name, a layer, a tag and components in a stable order, the transform first.
/// Look-ups go by class, base class or interface.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// An empty, active object at the parent's origin, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down: "Clock/Bob".
    std::string Path() const;
    std::string Whereabouts() const override;

    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() const { return transform; }

    int Layer() const { return layer; }
    /// 0 to 31; anything else is ignored. The transform's watchers hear of it.
    void SetLayer(int value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    /// The object's own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// Switched on, like all its ancestors, in a running scene.
    bool IsActive() const { return active; }
    /// Wakes, enables or disables the components below inside the call.
    void SetActive(bool value);

    /// Part of a template, which can be read and instantiated but never wakes.
    bool IsTemplate() const;

    /// Adds a component, which wakes and is enabled inside the call if the object is active.
    template <std::derived_from<Component> T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// The first on this object, active or not.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(First(&Cast<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Visit(&Collect<T>, &found);
        return found;
    }

    /// The nearest on this object or an ancestor, active or not.
    template <class T>
    Ref<T> FindInParents() const {
        return static_cast<T*>(FirstInParents(&Cast<T>));
    }

    /// The first on this object or, depth first, below it.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstInChildren(&Cast<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        VisitChildren(&Collect<T>, &found, inactive);
        return found;
    }

    /// The first on an active object of any loaded scene.
    template <class T>
    static Ref<T> FindAnywhere() {
        return static_cast<T*>(FirstAnywhere(&Cast<T>));
    }
    template <class T>
    static std::vector<Ref<T>> FindAllAnywhere() {
        std::vector<Ref<T>> found;
        VisitAnywhere(&Collect<T>, &found);
        return found;
    }

    /// Among the active objects of the loaded scenes.
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    /// By a name, or by the end of a path such as "Clock/Bob".
    static Ref<SceneObject> FindNamed(std::string_view path, Inactive inactive = Inactive::Skip);

    /// For walking the components without allocating. Null when out of range or being destroyed.
    Component* ComponentAt(int index) const;
    int ComponentCount() const { return 1 + static_cast<int>(components.size()); }

    ~SceneObject() override;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    using Caster = void* (*)(Component&);
    using Visitor = void (*)(Component&, void* context);

    template <class T>
    static void* Cast(Component& component) {
        return dynamic_cast<T*>(&component);
    }
    template <class T>
    static void Collect(Component& component, void* found) {
        if (auto* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(found)->push_back(match);
    }

    SceneObject(std::string name, Scene& scene);

    void* First(Caster cast) const;
    void* FirstInParents(Caster cast) const;
    void* FirstInChildren(Caster cast, Inactive inactive) const;
    static void* FirstAnywhere(Caster cast);
    /// Answers false, so that a walk goes on.
    bool Visit(Visitor visit, void* context) const;
    void VisitChildren(Visitor visit, void* context, Inactive inactive) const;
    static void VisitAnywhere(Visitor visit, void* context);

    std::string name;
    std::string tag;
    Scene* scene;
    mutable Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;  ///< Its destruction is being applied.
};

/// Destroys an object with all below it, or one component: after this frame's late steps or at its end, or after a
/// delay in game time. Until then it works as before, but a component destroyed on its own is no longer found.
void Destroy(Ref<SceneObject> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);

/// Copies a template or an object of a scene with all below it, under the parent or at the root of the active scene.
/// References within the copied tree lead to the copies. The copy has the same name, and wakes inside the call.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = {}, Keep keep = Keep::LocalPose);
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<Transform> parent = {});

/// Takes a root object, with the assets of its scene, out of the reach of scene changes.
void SurviveSceneChanges(SceneObject& root);

template <class T>
Ref<T> Component::Get() const {
    return owner->Get<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetAll() const {
    return owner->GetAll<T>();
}
template <class T>
Ref<T> Component::FindInParents() const {
    return owner->FindInParents<T>();
}
template <class T>
Ref<T> Component::FindInChildren(Inactive inactive) const {
    return owner->FindInChildren<T>(inactive);
}
template <class T>
std::vector<Ref<T>> Component::FindAllInChildren(Inactive inactive) const {
    return owner->FindAllInChildren<T>(inactive);
}

}  // namespace Engine
