#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerHandlers.h"

namespace KVT::Zelph::Core::Graphs::Stage {
class StageControl;
}

namespace KVT::Zelph::Core::InputControl {

/// Answers a double click, a double tap or a two-finger spread on its object.
class DoubleClickHandler : public Engine::Behaviour,
                           public Engine::IPointerClickHandler,
                           public Engine::IPointerDownHandler {
public:
    static constexpr float MAX_WAIT_TIME_FOR_DOUBLECLICK = 0.3f;

    void OnPointerClick(Engine::PointerEvent& eventData) override;
    /// Keeps the press from rising to an ancestor, which would get the click too.
    void OnPointerDown(Engine::PointerEvent&) override {}

    virtual void ServeDoubleClick(Engine::PointerEvent& eventData) = 0;

private:
    static Engine::Routine AwaitSecondTap();

    Engine::RoutineHandle couritine;  ///< Runs from a first tap for as long as a second would count.
};

/// Takes the player to a stage.
class StageEnterHandler : public DoubleClickHandler {
public:
    static void Describe(Engine::Type<StageEnterHandler>& type);

    void ServeDoubleClick(Engine::PointerEvent& eventData) override;

    Engine::Ref<Graphs::Stage::StageControl> PairedStageControl;
};

}  // namespace KVT::Zelph::Core::InputControl
