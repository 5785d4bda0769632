#pragma once

#include <vector>

#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"

namespace Engine {
class Renderer;
}

namespace KVT::Zelph::Core {

/// A group of renderers that is switched by the player's progress and by its parent groups, whenever a graph asks.
class IdentifiableOptComponent : public IdentifiableComponent {
public:
    /// The group's state for as long as the value is 0 and every earlier point has been reached.
    struct ProgressPointForOpt {
        static void Describe(Engine::Type<ProgressPointForOpt>& type);

        Engine::Ref<Graphs::Value::ValueNode> ValNode;
        bool EnabledValue = false;
    };

    static void Describe(Engine::Type<IdentifiableOptComponent>& type);

    bool EvaluatedEnabledValue() const { return _thisGroup_ENABLED; }
    void EvaluateGameProgress();

    /// Shows the renderers unless this group or one above it is off.
    void Apply() { ApplyToRenderers(!IsAnyUpperParentDISABLED(this)); }
    void ApplyToRenderers(bool enabled);
    /// Counts `comp` itself too.
    static bool IsAnyUpperParentDISABLED(Engine::Ref<IdentifiableOptComponent> comp);

    void AddProgressPoint(Engine::Ref<Graphs::Value::ValueNode> valueNode);

private:
    void InvokeRegister() override;
    void DeactAfterReg() override { _thisGroup_ENABLED = false; }
    void OnDestroy() override;

    bool IncludeRendererOnThisObject = false;  ///< For authoring tools.
    Engine::Ref<IdentifiableOptComponent> IDOptParent;
    std::vector<Engine::Ref<Engine::Renderer>> RenderersUnderMe;
    std::vector<ProgressPointForOpt> GameProgressPoints;
    bool FinalEnabledValue = true;  ///< Once every point has been reached.
    bool _thisGroup_ENABLED = true;
};

}  // namespace KVT::Zelph::Core
