#pragma once

#include <cstdint>

/// The running world's clock, in seconds.
namespace Engine::Time {

constexpr float FixedStep = 0.02f;

/// The game time that this frame covers; FixedStep during a fixed step.
float Delta();
/// The same whatever the time scale.
float RealDelta();

/// Game time since the world began, as of this frame.
float Now();
float RealNow();

/// Counts from 1; 0 before the first frame.
int64_t Frame();
bool InFixedStep();

/// At 0 no fixed step runs and frames cover no game time. A change counts from the next frame.
float Scale();
void SetScale(float value);

}  // namespace Engine::Time
