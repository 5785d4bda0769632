#pragma once

#include <string_view>

/// How an authoring tool shows the kinds of logic node. Play never depends on any of it.
namespace KVT::Zelph::Attributes {

/// The groups of the palette.
enum class Categories {
    System,
    Core,
    Camera,
    Audio,
    Engine_Animator,
    Descriptive,
    Event_Verifiers,
    Event_Senders,
    Value_Graphs_Nodes,
    Game_Object,
    Utilities,
    ActionObject,
    Physics,
    Observers,
    Renderer,
    Presets
};

/// A kind's title and box.
struct LogicNodeAttribute {
    std::string_view Name;
    Categories CategoryName = Categories::System;
    float Height = 150;
    float Width = 250;
    int colorR = 127, colorG = 127, colorB = 127;
    bool isEventVerifer = false;
};

/// The control that edits a field.
enum class GUIType {
    Integer,
    String,
    Enum,
    Boolean,
    Object,
    Float,
    Double,
    Vector2,
    Vector3,
    ListObjectIDs,
    Color,
    Curve,
    List,
    ListValueNodes,
    ObjectID,
    ValueNode,
    EnumMask,
    LayerMask,
    StageNode,
    ListEnumMask
};

/// A field's captions, and the switches on which its showing depends.
struct GUILogicFieldAttribute {
    std::string_view FieldName;     ///< Beside the control.
    std::string_view Label;         ///< Above it.
    int CountSpace = 0;             ///< Extra lines.
    unsigned ID = 0;                ///< The bit by which the masks below know this switch.
    unsigned DepedencyOR = 0;       ///< Shown while any of these is on,
    unsigned DepedencyAND = 0;      ///< all of these,
    unsigned DepedencyANDNeg = 0;   ///< none of these,
    unsigned DepedencyORNeg = 0;    ///< and not all of these.
    unsigned FieldWidth = 0;        ///< Pixels.
    Attributes::GUIType GUIType{};  ///< Follows from the field's type.
};

}  // namespace KVT::Zelph::Attributes
