/*
 * Keeps the editor data of node kinds in one registry keyed by C++ type, builds their help texts
 * and compares floats.
 */
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"

#include <map>
#include <typeindex>

namespace KVT::Zelph::Core::Graphs::Logic {

// The first request for a kind adds an empty entry. A map does not move its entries, so the
// reference that a Kind holds stays valid while other kinds are added.
NodeKindInfo& NodeKindInfo::Of(const std::type_info& kind) {
    static std::map<std::type_index, NodeKindInfo> kinds;
    return kinds[kind];
}

void NodeKindInfo::SetHelp(const HelpText& text) {
    help.clear();
    for (std::string_view paragraph : {text.description, text.note, text.params, text.in, text.out, text.duration}) {
        if (!paragraph.empty()) help += fmt::format("{}\n\n", paragraph);
    }
}

// The view is stored, not the text, so the caller must pass one that lasts, such as a literal. A
// later SetHelp replaces the help and leaves the summary.
void NodeKindInfo::SetSummary(std::string_view text) {
    summary = text;
    SetHelp({.description = fmt::format("Description: {}", summary),
             .params = "Params: See the fields.",
             .in = "In: I1",
             .out = "Out: O1, unless described.",
             .duration = "Duration: As given, unless described."});
}

void NodeKindInfo::AddField(std::string_view field, Attributes::GUILogicFieldAttribute fieldEditor,
                            Attributes::GUIType control, const std::vector<Engine::Enumerator>& choices) {
    // Replaces whatever control the caller put into the attribute.
    fieldEditor.GUIType = control;
    fields.push_back({field, fieldEditor, choices});
}

bool Compare(float measured, CompareOperationEnum operation, float reference) {
    switch (operation) {
    case CompareOperationEnum::Less: return measured < reference;
    case CompareOperationEnum::LessOrEqual: return measured <= reference;
    case CompareOperationEnum::Equal: return measured == reference;
    case CompareOperationEnum::GreaterOrEqual: return measured >= reference;
    case CompareOperationEnum::Greater: return measured > reference;
    }
    return false;
}

}  // namespace KVT::Zelph::Core::Graphs::Logic
