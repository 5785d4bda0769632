/*
 * Calls a method that data, not code, chooses, on a component of a scene object. A node's choice
 * is held as text and indexes, filled either directly by the fields or by the keys `call` and
 * `with`, which write into the same fields. At run time the path goes from object to component,
 * then to the method by its signature text, then to one argument for each parameter, looked up by
 * name. The content check uses the same lookup as the run, so both agree on what is missing.
 * Argument maps are shared between copies of a node, so a write through one copy shows in the
 * others.
 */
#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/Assemblies.h"
#include "KVT/General/Helpers/SerializableDictionary.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"

using namespace Engine;
using namespace KVT::General::Helpers;

namespace KVT::Zelph::Helpers {
using DictionaryStrKeyObjectIDValue = SerializableDictionary<std::string, Ref<Core::ObjectID>>;
}

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

/// A map that a node shares with its copies.
template <class Map>
class Shared {
public:
    // Fills the existing map and does not replace it, so copies that already share it see the
    // values that were read.
    void Read(const Json& json, ContentReader& reader) { reader.Read(json, *map); }
    Map* operator->() const { return map.get(); }

    /// Stores the default first when the name has no entry.
    auto Ensure(const std::string& name) const {
        // Being const protects only the pointer, not the map behind it. A mere lookup can
        // therefore add an entry, and every copy that shares the map gets it.
        if (!map->ContainsKey(name)) map->Add(name, {});
        return map->Item(name);
    }

private:
    std::shared_ptr<Map> map = std::make_shared<Map>();
};

/// "SetAnchorLeft(Float,Float)".
std::string MethodText(const MethodInfo& method) {
    std::vector<std::string> types;
    types.reserve(method.parameters.size());
    // Writes the kind of each parameter, not its exact class. Two overloads whose parameters have
    // the same kinds thus get the same text and cannot be told apart by it. A method without
    // parameters gives "Name()".
    for (const ParameterInfo& parameter : method.parameters) types.push_back(EnumeratorName(parameter.Kind()));
    return fmt::format("{}({})", method.name, Join(types, ","));
}

// Looks a method up by its bare name while content loads. If there is none, the names of all the
// type's methods are gathered so that the message can suggest one. No return follows Fail, so this
// relies on Fail not coming back.
const MethodInfo& MethodNamed(const Json& where, const TypeInfo& type, std::string_view name) {
    if (const MethodInfo* method = type.FindMethod(name)) return *method;
    std::vector<std::string_view> names;
    for (const MethodInfo& method : type.Methods()) names.push_back(method.name);
    where.Fail(fmt::format("{} has no method \"{}\".{}", type.Name(), name, Suggestion(name, names)));
}

}  // namespace

/// Calls a method of a component by name. Content writes `"call": "Class.method"` and `"with": {"parameter": value}`,
/// which fill in the fields that an authoring tool would.
class Reflection : public NodeKind<Reflection> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Reflection", Categories::Utilities, 300, 400, 255, 255, 255})
            .About("Calls the method that `call` names (\"Class.method\") on the object, with the arguments in `with`.")
            .Help({"", "", "", "", "", ""})
            .Field("objectID", &Self::objectID);
        // These two keys have no field of their own. Their readers translate them into the fields
        // and maps registered below, and the run uses only those.
        type.Key("call", &Self::ReadCall)
            .Key("with", &Self::ReadArguments)
            .Field("methodsList", &Self::methodsList)
            .Field("componentList", &Self::componentList)
            .Field("componentIndex", &Self::componentIndex)
            .Field("methodIndex", &Self::methodIndex)
            .Field("includeEngineMethods", &Self::includeEngineMethods)
            .Field("includeEngineProperties", &Self::includeEngineProperties)
            .Field("paramsBool", &Self::paramsBool)
            .Field("paramsFloat", &Self::paramsFloat)
            .Field("paramsInt", &Self::paramsInt)
            .Field("paramsString", &Self::paramsString)
            .Field("paramsScriptableObject", &Self::paramsScriptableObject)
            .Field("paramsVector2", &Self::paramsVector2)
            .Field("paramsVector3", &Self::paramsVector3)
            .Field("paramsDouble", &Self::paramsDouble)
            .Field("customParameters", &Self::customParameters)
            .Field("customParametersObjectID", &Self::customParametersObjectID)
            .Field("customParametersComponents", &Self::customParametersComponents)
            .Field("customParametersComponentIndex", &Self::customParametersComponentIndex)
            .Field("customParametersValues", &Self::customParametersValues)
            .Field("customParametersValuesIndexes", &Self::customParametersValuesIndexes);
    }

    /// For authoring tools. Each stores the default for a parameter that has no entry.
    bool getEnableInternalValueParameters(const std::string& name) { return customParameters.Ensure(name); }
    Ref<ObjectID> getObjectIDCustomParameters(const std::string& name) { return customParametersObjectID.Ensure(name); }
    int getComponentCustomIndexParameters(const std::string& name) {
        return customParametersComponentIndex.Ensure(name);
    }
    int getFieldCustomIndexParameters(const std::string& name) { return customParametersValuesIndexes.Ensure(name); }

    // Empties the maps in place, so copies that share them lose their entries too. The chosen
    // object, component and method stay as they are. A new argument map must be added to this
    // list, or its old entries would outlive the call.
    void clearAllDictionaries() {
        const auto clear = [](const auto&... maps) { (maps->Clear(), ...); };
        clear(paramsBool, paramsFloat, paramsInt, paramsString, paramsScriptableObject, paramsVector2, paramsVector3,
              paramsDouble, customParameters, customParametersObjectID, customParametersComponents,
              customParametersComponentIndex, customParametersValues, customParametersValuesIndexes);
    }

private:
    /// In place of a component's position: the first of the class that `componentList` names.
    static constexpr int ByClass = -1;

    // A missing object ends the node quietly, while a missing component or method is logged as an
    // error. In both cases the graph goes on through S1.
    NodeSlotEnum NodeExecutionFinish() override {
        const Ref<SceneObject> object = ObjectOf(objectID);
        if (!object) return S1;
        Component* target = TargetOn(*object);
        // The target may be null here. getMethodInfo answers null for a null component, so the
        // target is dereferenced only once a method has been found on it.
        if (const MethodInfo* method = getMethodInfo(target)) {
            Guard(*target, [&] { Call(*method, *target); });
        } else {
            Log::Error("{}: {}", Whereabouts(), MissingMethodText(*object));
        }
        return S1;
    }

    // Finds the missing methods before play by going through the identifiable components that the
    // checker knows. Each carrier of the wanted ID is tested, so two objects with the same ID can
    // give two reports. A node without an objectID matches no carrier and reports nothing.
    void Check(Checker& checker) const override {
        BaseLogicNode::Check(checker);
        for (const IdentifiableComponent* carrier : checker.All<IdentifiableComponent>()) {
            // Compares the ID values and not the references, so two holders of an equal ID count
            // as the same. The null tests must come first.
            const bool named = objectID && carrier->CompID() && carrier->CompID()->ID() == objectID->ID();
            if (named && !getMethodInfo(TargetOn(carrier->Owner())))
                checker.Report(*this, MissingMethodText(carrier->Owner()));
        }
    }

    // Builds the arguments in the order in which the method declares its parameters. For each one,
    // a property bound from another object wins over the value stored in the node. With
    // "SetAnchorLeft(Float,Float)" and neither a binding nor an entry, two default floats are
    // stored and passed.
    void Call(const MethodInfo& method, Component& target) const {
        std::vector<Engine::Value> arguments;
        for (const ParameterInfo& parameter : method.parameters) {
            const std::string name(parameter.name);
            Engine::Value argument = getCustomValueFromDictionaryByName(name);
            if (IsNone(argument)) argument = getValueFromDictionaryByNameAndType(parameter.Kind(), name);
            // Reached only for a kind that has no map of its own. Leaving here keeps the method
            // from being invoked with too few arguments.
            if (IsNone(argument)) return General::Debugging::Logging::LogError("Nepodporovany parametr");
            arguments.push_back(std::move(argument));
        }
        method.Invoke(target, arguments);
    }

    // "No value" is the monostate alone. Zero, false, empty text and a null reference held as a
    // value are all real arguments.
    static bool IsNone(const Engine::Value& value) { return std::holds_alternative<std::monostate>(value); }

    // Finds the component in one of two ways: by its position on the object, or, when
    // componentIndex is ByClass, by its class. Null means that nothing fits, and the callers hand
    // that on to getMethodInfo.
    Component* TargetOn(const SceneObject& object) const {
        if (componentIndex != ByClass) return object.ComponentAt(componentIndex);
        // Only the first name in the list counts. An empty list or an unknown class leaves this
        // null, and then the loop below matches nothing.
        const TypeInfo* wanted = componentList.empty() ? nullptr : Assemblies::getTypeInAllAssemblies(componentList[0]);
        for (const Ref<Component>& component : object.GetAll<Component>()) {
            // IsA also accepts classes derived from the wanted one, so the first match in the
            // object's component order may be a subclass.
            if (wanted && component->GetType().IsA(*wanted)) return component.Get();
        }
        return nullptr;
    }

    std::string ChosenMethod() const {
        // Spaces go because MethodText writes none: "Move(Float, Float)" becomes
        // "Move(Float,Float)". An index outside the list gives empty text, which matches no
        // method, since each signature contains at least its parentheses.
        return methodIndex >= 0 && methodIndex < std::ssize(methodsList) ? ReplaceAll(methodsList[methodIndex], " ", "")
                                                                         : "";
    }

    // Compares whole signatures, so overloads with different parameter kinds stay apart, and the
    // first of equal ones wins. The pointer leads into the type's own list and is not the caller's
    // to free.
    const MethodInfo* getMethodInfo(const Component* actualComponent) const {
        if (!actualComponent) return nullptr;
        const std::vector<MethodInfo>& methods = actualComponent->GetType().Methods();
        const auto found = std::ranges::find(methods, ChosenMethod(), MethodText);
        return found == methods.end() ? nullptr : &*found;
    }

    std::string MissingMethodText(const SceneObject& object) const {
        return fmt::format("there is no method \"{}\" to call on {}.", ChosenMethod(), object.Path());
    }

    /// The property of another object to which the parameter is bound, if it is.
    Engine::Value getCustomValueFromDictionaryByName(const std::string& name) const {
        const Ref<SceneObject> object = ObjectOf(customParametersObjectID->Item(name, {}));
        if (!object || !customParametersComponents->ContainsKey(name)) return {};
        const Component* component = object->ComponentAt(customParametersComponentIndex->Item(name, -1));
        const std::vector<std::string> properties = customParametersValues->Item(name, {}).myList;
        // The fallback of -1 stands for no choice and fails the range test below. With three names
        // in the list, indexes 0 to 2 pass, while -1 and 3 give no value, so the argument stored
        // in the node is used.
        const int index = customParametersValuesIndexes->Item(name, -1);
        if (!component || index < 0 || index >= std::ssize(properties)) return {};
        const FieldInfo* property = component->GetType().FindField(properties[index]);
        // Read at the moment of the call, so the method gets the property's present value and not
        // the one it had at loading.
        const Engine::Value value = property ? property->Get(*component) : Engine::Value();
        // A null reference counts as no binding, so the stored argument takes its place. A bound 0
        // or false is passed on as it is.
        return value == Engine::Value(Ref<Object>()) ? Engine::Value() : value;
    }

    // Picks the map by the parameter's kind. Ensure makes a missing entry a default argument, so
    // only a kind without a case here yields no value and makes Call give up. A new kind needs a
    // case both here and in ReadArgument.
    Engine::Value getValueFromDictionaryByNameAndType(ValueKind type, const std::string& name) const {
        switch (type) {
        case ValueKind::Int: return paramsInt.Ensure(name);
        case ValueKind::String: return paramsString.Ensure(name);
        case ValueKind::Bool: return paramsBool.Ensure(name);
        case ValueKind::Float: return paramsFloat.Ensure(name);
        case ValueKind::Vec2: return paramsVector2.Ensure(name);
        case ValueKind::Vec3: return paramsVector3.Ensure(name);
        // Turned into Ref<Object> because that is the type in which a Value holds a reference, as
        // ReadArgument shows.
        case ValueKind::Asset: return Ref<Object>(paramsScriptableObject.Ensure(name));
        case ValueKind::Double: return paramsDouble.Ensure(name);
        default: return {};
        }
    }

    void ReadCall(const Json& call, ContentReader&) {
        const std::string_view text = call.AsString();
        // Splits at the last point, so the class name may contain points itself: "A.B.Run" gives
        // the class "A.B" and the method "Run".
        const size_t dot = text.rfind('.');
        const TypeInfo* type = dot == text.npos ? nullptr : Assemblies::getTypeInAllAssemblies(text.substr(0, dot));
        if (!type) call.Fail(fmt::format("\"{}\" does not begin with a class and a point", text));
        calledMethod = &MethodNamed(call, *type, text.substr(dot + 1));
        // Stores the full signature, although content gives only the name, because the run
        // compares signatures. The list has one entry and methodIndex is not changed here, so that
        // index must be 0 for the call to be found.
        methodsList = {MethodText(*calledMethod)};
        componentList = {type->FullName()};
        componentIndex = ByClass;
    }

    void ReadArguments(const Json& with, ContentReader& reader) {
        // Waits because `with` may be read before `call` has set calledMethod, whose parameters
        // give the arguments their types. The callback holds a plain pointer to this node, so the
        // node must stay at its address until the callback has run.
        reader.Later([this, with](ContentReader& later) {
            if (!calledMethod) with.Fail("these arguments belong to no call");
            for (const Json& argument : with.Members()) ReadArgument(argument, later);
        });
    }

    void ReadArgument(const Json& argument, ContentReader& reader) {
        const std::string& name = argument.Key();
        // Only names that the called method declares are accepted, so a misspelt argument stops
        // with a message and is not silently left at its default.
        const auto parameter = std::ranges::find(calledMethod->parameters, name, &ParameterInfo::name);
        if (parameter == calledMethod->parameters.end())
            argument.Fail(fmt::format("{} has no parameter \"{}\"", calledMethod->name, name));
        const Engine::Value value = parameter->Parse(reader, argument);
        // Each case must ask for the type that Parse yields for that kind, since std::get throws
        // when the variant holds another one.
        switch (parameter->Kind()) {
        case ValueKind::Int: return paramsInt->Set(name, std::get<int>(value));
        case ValueKind::String: return paramsString->Set(name, std::get<std::string>(value));
        case ValueKind::Bool: return paramsBool->Set(name, std::get<bool>(value));
        case ValueKind::Float: return paramsFloat->Set(name, std::get<float>(value));
        case ValueKind::Vec2: return paramsVector2->Set(name, std::get<Vec2>(value));
        case ValueKind::Vec3: return paramsVector3->Set(name, std::get<Vec3>(value));
        case ValueKind::Asset: return paramsScriptableObject->Set(name, std::get<Ref<Object>>(value).As<Asset>());
        case ValueKind::Double: return paramsDouble->Set(name, std::get<double>(value));
        default: argument.Fail("a graph cannot pass an argument of this type");
        }
    }

    Ref<ObjectID> objectID;
    SharedList<std::string> methodsList;
    SharedList<std::string> componentList;
    // A position among the object's components, or ByClass after `call` was read. With ByClass the
    // class name in componentList decides.
    int componentIndex = 0;
    int methodIndex = 0;
    bool includeEngineMethods = false;
    bool includeEngineProperties = false;

    // By parameter name.
    Shared<DictionaryStrKeyBoolValue> paramsBool;
    Shared<DictionaryStrKeyFloatValue> paramsFloat;
    Shared<DictionaryStrKeyIntValue> paramsInt;
    Shared<DictionaryStrKeyStringValue> paramsString;
    Shared<DictionaryStrKeyScriptableObjectValue> paramsScriptableObject;
    Shared<DictionaryStrKeyVector2Value> paramsVector2;
    Shared<DictionaryStrKeyVector3Value> paramsVector3;
    Shared<DictionaryStrKeyDoubleValue> paramsDouble;
    Shared<DictionaryStrKeyBoolValue> customParameters;
    // A binding is spread over several maps under one parameter name: the object here, then the
    // component's index, the list of property names and the index of the chosen one in that list.
    // If a part is missing, the binding gives no value.
    Shared<Helpers::DictionaryStrKeyObjectIDValue> customParametersObjectID;
    Shared<DictionaryStrKeyListStringKeyValue> customParametersComponents;
    Shared<DictionaryStrKeyIntValue> customParametersComponentIndex;
    Shared<DictionaryStrKeyListStringKeyValue> customParametersValues;
    Shared<DictionaryStrKeyIntValue> customParametersValuesIndexes;

    const MethodInfo* calledMethod = nullptr;  ///< Only while loading.
};
ENGINE_TYPE(Reflection, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
