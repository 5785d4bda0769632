/*
 * Resolves "Class.method" from content to a type and a method while reading, and finds the object
 * to call only when the event is raised. Names and the number of arguments are therefore checked
 * once, against the JSON that holds them, whereas the search for a target runs anew for each call.
 */
#include "Engine/UI/BoundEvent.h"

#include <fmt/core.h>

#include "Engine/Content/Type.h"

namespace Engine {

void Binding::Describe(Type<Binding>& type) {
    type.Field("object", &Binding::object).Field("referent", &Binding::referent);
}

void Binding::Read(const Json& json, ContentReader& reader) {
    // The search starts from the referrer unless an "object" member replaces it below.
    object = reader.Referrer();
    // Comes before the loop because the checks of "object" and "with" use the type and method, in
    // whatever order the members are written.
    ReadMethod(json.IsObject() ? json.At("call") : json);
    if (!json.IsObject()) return;
    for (const Json& member : json.Members()) {
        if (member.Key() == "object") {
            reader.Read(member, object);
            // Stricter than a call: the named object itself must have the target, and its parents
            // are not searched.
            if (!object || !FindOn(*object)) member.Fail(fmt::format("That object has no {}.", type->Name()));
        } else if (member.Key() == "with") {
            if (method->parameters.empty()) member.Fail(fmt::format("{} takes no argument.", method->name));
            argument = method->parameters[0].Parse(reader, member);
            if (const auto* reference = std::get_if<Ref<Object>>(&argument)) referent = *reference;
        } else if (member.Key() != "call") {
            member.Fail(fmt::format("A binding has no \"{}\".{}", member.Key(),
                                    Suggestion(member.Key(), {"call", "object", "with"})));
        }
    }
}

void Binding::ReadMethod(const Json& name) {
    const std::string_view text = name.AsString();
    const size_t dot = text.rfind('.');
    // Without a dot the whole text is looked up as a type, and the npos test below rejects it. A
    // name that matches no type or several leaves the type null.
    const auto types = FindTypes(text.substr(0, dot), TypeOf<Component>());
    type = text.starts_with("SceneObject.") ? &TypeOf<SceneObject>() : types.size() == 1 ? types[0] : nullptr;
    if (!type || dot == std::string_view::npos) name.Fail(fmt::format("\"{}\" is not a known Class.method.", text));

    const std::string_view methodName = text.substr(dot + 1);
    method = type->FindMethod(methodName);
    if (!method) {
        std::vector<std::string_view> names;
        for (const MethodInfo& known : type->Methods()) names.push_back(known.name);
        name.Fail(fmt::format("{} has no method \"{}\".{}", type->Name(), methodName, Suggestion(methodName, names)));
    }
    if (method->parameters.size() > 1) name.Fail(fmt::format("{} takes more than one argument.", text));
}

Object* Binding::FindOn(SceneObject& holder) const {
    if (type == &TypeOf<SceneObject>()) return &holder;
    for (const auto& component : holder.GetAll<Component>()) {
        // A component of a derived type matches too, and the first match wins.
        if (component->GetType().IsA(*type)) return component.Get();
    }
    return nullptr;
}

// For a method of SceneObject the first step of the climb already matches, so the target is the
// starting object itself.
Object& Binding::FindTarget() const {
    for (Ref<Transform> holder = object->GetTransform(); holder; holder = holder->Parent()) {
        if (Object* target = FindOn(holder->Owner())) return *target;
    }
    for (const auto& component : SceneObject::FindAllAnywhere<Component>()) {
        if (component->GetType().IsA(*type)) return *component;
    }
    throw std::runtime_error(fmt::format("There is no {} to call {} on", type->Name(), method->name));
}

void Binding::Call(const Value& eventArgument) const {
    Guard(object, [&](SceneObject&) {
        // An unset argument means the event's own is passed. A reference is taken from the
        // referent field, not from the argument read with it.
        const Value passed = std::holds_alternative<std::monostate>(argument) ? eventArgument
                             : std::holds_alternative<Ref<Object>>(argument)  ? Value(referent)
                                                                              : argument;
        // The count is 0 or 1, as ReadMethod refuses methods with more parameters, so one value is
        // enough. A method without parameters gets none, even if the event has an argument.
        method->Invoke(FindTarget(), {&passed, method->parameters.size()});
    });
}

void Bindings::Read(const Json& json, ContentReader& reader) {
    reader.Read(json, bindings);
}

void Bindings::CallBindings(const Value& eventArgument) const {
    for (const Binding& binding : bindings) binding.Call(eventArgument);
}

}  // namespace Engine
