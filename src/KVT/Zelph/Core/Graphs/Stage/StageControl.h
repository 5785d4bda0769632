#pragma once

#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageNode.h"

namespace KVT::Zelph::Core::Graphs::Stage {

/// A stage's place in the scene, and its logic handler. Its graphs hear events only while the player is at the stage
/// or on the way to it, unless the sender insists.
class StageControl : public GraphicalLogicHandler {
public:
    static void Describe(Engine::Type<StageControl>& type);

    /// Lets the camera module find its objects, once. The start step does it too.
    void PerformInit();

    void Check(Engine::Checker& checker) const override;

    Engine::Ref<StageNode> ControledStage;
    bool IsInventoryStage = false;  ///< An item's close-up or the diary: entered at once, and never recorded.

private:
    void Start() override { PerformInit(); }
    bool IsListening() const override;

    bool InitPerformed = false;
};

}  // namespace KVT::Zelph::Core::Graphs::Stage
