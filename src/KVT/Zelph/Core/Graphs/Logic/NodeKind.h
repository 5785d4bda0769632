#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Attributes/LogicNodeAttributes.h"
#include "KVT/Zelph/Core/Graphs/Logic/BaseLogicNode.h"
#include "KVT/Zelph/Core/Graphs/ObjectIDListForLogicNode.h"
#include "KVT/Zelph/Core/Graphs/ValueNodeListForLogicNode.h"

/// All that the source of a family of node kinds includes. A kind is its fields, its editor data and what it does:
///
///     class Hide : public NodeKind<Hide> {
///     public:
///         static void Describe(Type<Self>& type) {
///             Kind(type, {"Hide", Categories::Game_Object})
///                 .About("Switches an object off.")
///                 .Field("objectID", &Self::objectID);
///         }
///
///     private:
///         NodeSlotEnum NodeExecutionFinish() override {
///             if (const auto object = ObjectOf(objectID)) object->SetActive(false);
///             return S1;
///         }
///
///         Ref<ObjectID> objectID;
///     };
///     ENGINE_TYPE(Hide, BaseLogicNode);
///
/// Members that are no fields belong to one run. A list that an object is handed and keeps is a SharedList.
namespace KVT::Zelph::Core::Graphs::Logic {

using Attributes::Categories;
using Value::ValueNode;

/// The paragraphs of a kind's help text. Empty ones are left out.
struct HelpText {
    std::string_view description;
    std::string_view note;
    std::string_view params = "Params: N/A.";
    std::string_view in = "In: Iba I1";
    std::string_view out = "Out: Vzdy O1";
    std::string_view duration = "Duration: 0";
};

/// What is known of a kind beside its field table.
struct NodeKindInfo {
    struct FieldEditor {
        std::string_view field;
        Attributes::GUILogicFieldAttribute editor;
        std::vector<Engine::Enumerator> choices;  ///< The members of an enumeration.
    };

    /// Complete once the kind's field table has been asked for.
    static NodeKindInfo& Of(const std::type_info& kind);

    void SetHelp(const HelpText& text);
    void SetSummary(std::string_view summary);
    void AddField(std::string_view field, Attributes::GUILogicFieldAttribute editor, Attributes::GUIType control,
                  const std::vector<Engine::Enumerator>& choices);

    Attributes::LogicNodeAttribute editor;
    int outputs = 1;
    std::string_view summary;
    std::string help;
    std::vector<FieldEditor> fields;
};

/// The control that edits a field of this type.
template <class M>
constexpr Attributes::GUIType ControlFor() {
    using Control = Attributes::GUIType;
    if constexpr (std::is_enum_v<M>) return requires(M mask) {
            HasAny(mask, mask);
        }
    ? Control::EnumMask : Control::Enum;
    if constexpr (requires(M list) { HasAny(list[0], list[0]); }) return Control::ListEnumMask;
    if (std::is_same_v<M, bool>) return Control::Boolean;
    if (std::is_integral_v<M>) return Control::Integer;
    if (std::is_same_v<M, float>) return Control::Float;
    if (std::is_same_v<M, double>) return Control::Double;
    if (std::is_same_v<M, std::string>) return Control::String;
    if (std::is_same_v<M, Engine::Vec2>) return Control::Vector2;
    if (std::is_same_v<M, Engine::Vec3>) return Control::Vector3;
    if (std::is_same_v<M, Engine::Color>) return Control::Color;
    if (std::is_same_v<M, Engine::Curve>) return Control::Curve;
    if (std::is_same_v<M, Engine::LayerMask>) return Control::LayerMask;
    if (std::is_same_v<M, Engine::Ref<ObjectID>>) return Control::ObjectID;
    if (std::is_same_v<M, Engine::Ref<ValueNode>>) return Control::ValueNode;
    if (Engine::NameOf<M>().ends_with("::StageNode>")) return Control::StageNode;
    if (std::is_same_v<M, ObjectIDListForLogicNode>) return Control::ListObjectIDs;
    if (std::is_same_v<M, ValueNodeListForLogicNode>) return Control::ListValueNodes;
    return std::ranges::range<M> ? Control::List : Control::Object;
}

/// The base of the kind T. `Base` can be a class that holds what several kinds share; its fields, if it has any, it
/// writes into each of their tables, ahead of their own, by `template <class Kind> static void SharedFields(Kind&)`.
template <class T, class Base = BaseLogicNode>
class NodeKind : public Base {
protected:
    using Self = T;

    /// Writes the kind's field table and its editor data in one go.
    class Kind {
    public:
        Kind(Engine::Type<T>& type, Attributes::LogicNodeAttribute editor) : type(type) {
            info.editor = editor;
            if constexpr (requires { Base::SharedFields(*this); }) Base::SharedFields(*this);
        }

        /// One unless said.
        Kind& Outputs(int count) {
            info.outputs = count;
            return *this;
        }

        /// A sentence for the list of kinds in the docs, and the help text unless Help follows.
        Kind& About(std::string_view summary) {
            info.SetSummary(summary);
            return *this;
        }

        Kind& Help(const HelpText& text) {
            info.SetHelp(text);
            return *this;
        }

        template <class M, class C>
        Kind& Field(std::string_view name, M C::*member, Attributes::GUILogicFieldAttribute editor = {}) {
            type.Field(name, member);
            if constexpr (std::is_enum_v<M>) {
                info.AddField(name, editor, ControlFor<M>(), Engine::EnumeratorsOf<M>());
            } else {
                info.AddField(name, editor, ControlFor<M>(), {});
            }
            return *this;
        }

        /// Content may write no number below this into the field just added.
        Kind& AtLeast(double least) {
            type.AtLeast(least);
            return *this;
        }

        /// Content must name a scene that it has in the field just added.
        Kind& NamesScene() {
            type.NamesScene();
            return *this;
        }

    private:
        Engine::Type<T>& type;
        NodeKindInfo& info = NodeKindInfo::Of(typeid(T));
    };
};

/// The output of a check: the first when it holds, else the second.
constexpr NodeSlotEnum Branch(bool holds) {
    return holds ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

enum class CompareOperationEnum { Less, LessOrEqual, Equal, GreaterOrEqual, Greater };

/// Exact. False for NaN and for an operation that is none of the five.
bool Compare(float measured, CompareOperationEnum operation, float reference);

/// The default of a node's curves: the straight line from (0, 0) to (1, 1).
inline Engine::Curve LinearCurve() {
    return Engine::Curve::Linear(0, 0, 1, 1);
}

/// The time that a timed run has taken so far.
class RunClock {
public:
    /// Adds the frame and returns the phase, in [0, 1].
    float Advance(float deltaTime, float duration) {
        elapsedTime += deltaTime;
        return duration > 0 ? Engine::Clamp01(elapsedTime / duration) : 1;
    }

private:
    float elapsedTime = 0;
};

}  // namespace KVT::Zelph::Core::Graphs::Logic
