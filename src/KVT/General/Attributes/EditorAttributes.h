#pragma once

#include <string_view>
#include <typeinfo>

/// What an authoring tool may be told about classes and fields. The game reads none of it.
namespace KVT::General::Attributes {

/// The group under which the tool offers to create an asset of a class.
struct AssetFactoryMemberAttribute {
    enum class Categories { Utilities, Graphs, Identifiable, Localisations, Core, Audio };

    Categories CategoryName = Categories::Utilities;
};

/// Hides an inherited field in the inspector of a derived class.
struct HideInspectorDerived {
    const std::type_info* m_derivedtype = nullptr;
    std::string_view m_fieldname;
};

/// The label of a field in the inspector.
struct InspectorLabel {
    std::string_view m_label;
    const std::type_info* m_derivedtype = nullptr;
    std::string_view m_fieldname;
};

}  // namespace KVT::General::Attributes
