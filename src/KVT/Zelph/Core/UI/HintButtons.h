#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {
class Text;
}

namespace KVT::Zelph::Core::UI {

/// The button for one level of a hint: faded until its wait begins, an hourglass during that, then its number.
class HintButtonHolder : public Engine::Behaviour {
public:
    static constexpr char StringSwitchParamClTrans[] = "ClosedTransparency";
    static constexpr char OpenenedParamTrans[] = "Opened";
    static constexpr char OpenParamTrans[] = "Open";

    static void Describe(Engine::Type<HintButtonHolder>& type);

    /// From 0.
    int LevelHint() const { return levelHint; }
    /// Once, for a new button.
    void SetLevelHint(int level);

    /// For a new hint, of which only the first level can be read yet.
    void Offer(Engine::Ref<Engine::Transform> row);
    /// For a hint with fewer levels.
    void Park(Engine::Ref<Engine::Transform> outOfRenderPanel);

    void BeginWait();
    void EndWait();

    void showText() const;

private:
    void Lock();
    void transparencyAndRotating(float alpha, bool active, int index = 0) const;

    int levelHint = 0;
    Engine::Ref<Engine::Text> text;
};

}  // namespace KVT::Zelph::Core::UI
