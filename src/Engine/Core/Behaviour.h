#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace Engine {

/// A component that takes part in the frame. It is only ever called for the steps that its class overrides.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour = true; }
    ~Behaviour() override;

    /// Runs the routine up to its first wait. It goes on while this is disabled, and ends when the object is
    /// deactivated. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);

    /// A routine that stops itself runs on to its next wait. Those that it started go on.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

private:
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class Stepper;

    enum Step : uint8_t { Frame = 1, Fixed = 2, Late = 4 };

    /// Once, before the first step.
    virtual void Start() {}
    virtual void FrameStep() { steps &= ~Frame; }
    virtual void FixedStep() { steps &= ~Fixed; }
    virtual void LateStep() { steps &= ~Late; }

    /// These reach every behaviour that woke on an active object.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

    std::vector<RoutineHandle> routines;
    uint8_t steps = Frame | Fixed | Late;  ///< Those that the class may have; the defaults above strike theirs out.
    uint8_t listed = 0;                    ///< Those whose list this is on.
    bool started = false;
};

}  // namespace Engine
