#pragma once

#include "Engine/Animation/Animator.h"

/// What every panel's animator has: a switch that leads from one resting state to the other on the first layer.
namespace KVT::Zelph::Core::UI::PanelAnimation {

inline constexpr char OpenParamName[] = "Open";
inline constexpr char StringClosedStateName[] = "Closed";
inline constexpr char StringOpenedStateName[] = "Opened";

inline void SetOpen(Engine::Animator& panel, bool open) {
    panel.SetBool(OpenParamName, open);
}

/// In the state, and not on the way out of it.
inline bool RestsClosed(const Engine::Animator& panel) {
    return !panel.IsInTransition(0) && panel.IsInState(StringClosedStateName, 0);
}

inline bool RestsOpened(const Engine::Animator& panel) {
    return !panel.IsInTransition(0) && panel.IsInState(StringOpenedStateName, 0);
}

}  // namespace KVT::Zelph::Core::UI::PanelAnimation
