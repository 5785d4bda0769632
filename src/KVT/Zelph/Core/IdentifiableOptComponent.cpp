/*
 * Decides from the player's progress whether a group of renderers is on, and switches them.
 * EvaluateGameProgress stores the group's own state, and Apply combines the stored states of the
 * group and its parents without evaluating them again. After progress changes, the group and its
 * parents must therefore be evaluated before Apply is called.
 */
#include "KVT/Zelph/Core/IdentifiableOptComponent.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Renderer.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::ComponentsManager;

namespace KVT::Zelph::Core {

ENGINE_TYPE(IdentifiableOptComponent, IdentifiableComponent);

void IdentifiableOptComponent::ProgressPointForOpt::Describe(Type<ProgressPointForOpt>& type) {
    type.Field("ValNode", &ProgressPointForOpt::ValNode).Field("EnabledValue", &ProgressPointForOpt::EnabledValue);
}

void IdentifiableOptComponent::Describe(Type<IdentifiableOptComponent>& type) {
    type.Field("IncludeRendererOnThisObject", &IdentifiableOptComponent::IncludeRendererOnThisObject)
        .Field("IDOptParent", &IdentifiableOptComponent::IDOptParent)
        .Field("RenderersUnderMe", &IdentifiableOptComponent::RenderersUnderMe)
        .Field("GameProgressPoints", &IdentifiableOptComponent::GameProgressPoints)
        .Field("FinalEnabledValue", &IdentifiableOptComponent::FinalEnabledValue);
}

// The first point in list order whose value is still 0 decides; points without a node are skipped.
// With values 1, 0, 0 and enabled values false, true, false the group is on. An empty list gives
// FinalEnabledValue.
void IdentifiableOptComponent::EvaluateGameProgress() {
    const auto ahead = std::ranges::find_if(GameProgressPoints, [](const ProgressPointForOpt& point) {
        return point.ValNode && !point.ValNode->GetValueAsBool();
    });
    _thisGroup_ENABLED = ahead == GameProgressPoints.end() ? FinalEnabledValue : ahead->EnabledValue;
}

void IdentifiableOptComponent::ApplyToRenderers(bool enabled) {
    for (const auto& renderer : RenderersUnderMe) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

bool IdentifiableOptComponent::IsAnyUpperParentDISABLED(Ref<IdentifiableOptComponent> comp) {
    // Content could close the parents into a ring.
    constexpr int DeepestNesting = 1000;
    // A ring of enabled groups ends here after 1000 steps and counts as not disabled.
    for (int depth = 0; comp && depth < DeepestNesting; comp = comp->IDOptParent, ++depth) {
        if (!comp->_thisGroup_ENABLED) return true;
    }
    return false;
}

void IdentifiableOptComponent::AddProgressPoint(Ref<Graphs::Value::ValueNode> valueNode) {
    // The new point's EnabledValue stays false, so the group is off while this is the first point
    // not reached.
    if (valueNode) GameProgressPoints.push_back({valueNode});
}

void IdentifiableOptComponent::InvokeRegister() {
    // The base registration makes the component findable by its id; the one below adds it as a
    // group. OnDestroy undoes both.
    IdentifiableComponent::InvokeRegister();
    if (const auto manager = ComponentsManager::Instance()) manager->RegisterIDOptComponent(this);
}

void IdentifiableOptComponent::OnDestroy() {
    IdentifiableComponent::OnDestroy();
    if (const auto manager = ComponentsManager::Instance(true)) manager->UnRegisterIDOptComponent(this);
}

}  // namespace KVT::Zelph::Core
