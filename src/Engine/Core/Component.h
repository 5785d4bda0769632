#pragma once

#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class Scene;
class SceneObject;
class Transform;

/// Whether a search below an object enters those that are switched off.
enum class Inactive { Skip, Include };

/// A part of a scene object. Constructors must only set defaults: the object is not known yet, and the components of
/// a template are constructed but never wake.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    const std::string& Name() const final;
    std::string Whereabouts() const final;

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const { return *ownerTransform; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled on an active object: true from just before OnEnable to just before OnDisable.
    bool IsLive() const { return live; }
    bool HasWoken() const { return woken; }

    /// The look-ups of SceneObject, from this component's object. They need SceneObject.h.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    template <class T>
    Ref<T> FindInParents() const;
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const;

private:
    friend class Behaviour;
    friend class Lifecycle;
    friend class RenderSystem;
    friend class SceneObject;

    // The callbacks are private so that overrides need not, and cannot, call these empty ones.

    /// Once, when the object is first active, enabled or not.
    virtual void Wake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Refs to it and its object are still valid.
    virtual void OnDestroy() {}
    /// On every component of a scene that has been made and waits for its activation, active or not, before what the
    /// scene holds is drawn ahead: a component whose waking will ask the render system to prepare templates,
    /// pictures, materials or textures asks here too, so that they are drawn behind what is shown meanwhile. Nothing
    /// of its scene has woken, so it reads only its own fields, its scene's content and what the game has set, such
    /// as the language, and it changes nothing that shows.
    virtual void PrepareAhead() {}

    SceneObject* owner = nullptr;
    Transform* ownerTransform = nullptr;
    bool enabled = true;
    bool live = false;
    bool woken = false;
    bool doomed = false;     ///< Destruction has been asked for.
    bool destroyed = false;  ///< OnDestroy has been called.
    bool isBehaviour = false;
};

}  // namespace Engine
