#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Value.h"

namespace Engine {

class Json;
struct MethodInfo;

/// A call that content names: "Class.method", or {"call": "Class.method", "object": "Door", "with": 3}.
/// Without an object it goes to the nearest such component at or above the caller, or else to any that is active.
/// Without "with", a method that takes an argument gets the event's.
class Binding {
public:
    static void Describe(Type<Binding>& type);
    void Read(const Json& json, ContentReader& reader);

    void Call(const Value& eventArgument) const;

private:
    void ReadMethod(const Json& name);
    Object* FindOn(SceneObject& holder) const;
    Object& FindTarget() const;

    const TypeInfo* type = nullptr;
    const MethodInfo* method = nullptr;
    Ref<SceneObject> object;  ///< Where the search begins.
    Value argument;
    Ref<Object> referent;  ///< An argument that is a reference, which has to follow an instantiation.
};

/// The bindings of one event; content may write a single one without brackets.
class Bindings {
public:
    void Read(const Json& json, ContentReader& reader);

protected:
    void CallBindings(const Value& eventArgument = {}) const;

    std::vector<Binding> bindings;
};

/// An event of at most one argument that content can bind methods to. They are called before the listeners, and
/// Clear() leaves them.
template <class... Args>
class BoundEvent : public Event<Args...>, public Bindings {
public:
    BoundEvent() = default;
    BoundEvent(const BoundEvent&) = delete;

    /// A copy has the bindings but not the listeners.
    BoundEvent& operator=(const BoundEvent& other) {
        bindings = other.bindings;
        return *this;
    }

    static void Describe(auto& type) { type.Field("bindings", &BoundEvent::bindings); }

    void Raise(Args... args) const {
        CallBindings(args...);
        Event<Args...>::Raise(args...);
    }
};

}  // namespace Engine
