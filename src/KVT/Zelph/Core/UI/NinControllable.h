#pragma once

#include "Engine/Core/Behaviour.h"

namespace KVT::Zelph::Core::UI {

class NinControllableDirector;

/// Blends a control's look towards highlighted and back, in real time.
class NinControllableBaseHighlighter : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NinControllableBaseHighlighter>& type);

    virtual void StartHighlight(bool instant) { Approach(1, StartHighlightDuration, instant); }
    virtual void EndHighlight(bool instant) { Approach(0, EndtHighlightDuration, instant); }

    /// 0 to 1.
    float HighlightPhase() const { return highlightPhase; }

private:
    virtual void UpdateHighlight(float hphase) = 0;

    void Approach(float target, float duration, bool instant);
    void SetPhase(float phase);
    Engine::Routine Blend(float duration);

    float StartHighlightDuration = 0.3f, EndtHighlightDuration = 0.15f;  ///< Seconds.
    float highlightPhase = 0;
    float targetPhase = 0;
    Engine::RoutineHandle highlightroutine;
};

/// A control that its panel's director lets the keyboard reach. Each kind answers the inputs that it has a use for.
class NinControllable : public Engine::Behaviour {
public:
    /// A direction key that also operates the control.
    enum class AddClickDownOptionType { None, NpadButtonLeft, NpadButtonRight };

    static void Describe(Engine::Type<NinControllable>& type);

    int Order() const { return order; }

    /// A controller's confirm button.
    virtual void NpadButA_Down_CursorDisabled() {}
    virtual void NpadButA_Released_CursorDisabled() {}
    virtual void NpadButLeft_Down_CursorDisable() {}
    virtual void NpadButRight_Down_CursorDisable() {}
    /// In every frame in which the key is held.
    virtual void NpadButLeft_Hold_CursorDisable() {}
    virtual void NpadButRight_Hold_CursorDisable() {}
    virtual void NpadButLeft_Release_CursorDisable() {}
    virtual void NpadButRight_Release_CursorDisable() {}
    virtual void Enter_Down_CursorDisable() {}
    virtual void Enter_Up_CursorDisable() {}
    virtual void Highlighting(bool highlighted, bool instant);

protected:
    void Start() override;

    Engine::Ref<NinControllableDirector> ninControllableDirector;  ///< Unless content names one, the nearest above.

private:
    int order = 0;  ///< Its place among the director's controls.
    Engine::Ref<NinControllableBaseHighlighter> Highlighter;
};

}  // namespace KVT::Zelph::Core::UI
