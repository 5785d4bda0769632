#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Math/Curve.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"

/// What the puzzles have in common beyond their base: handling their pieces, their sounds and their own motions.
namespace PuzzleKit {

using Piece = KVT::Zelph::Core::InputControl::BaseActionObject;
using Ring = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;

/// The straight line from (0, 0) to (1, 1), which every easing curve is by default.
inline Engine::Curve Linear() {
    return Engine::Curve::Linear(0, 0, 1, 1);
}

/// The player can grab the piece.
inline void Activate(Piece& piece) {
    piece.enabledAllRigidBodyColliders(true);
}

/// Its colliders go off, a finger lets go of it (gravity untouched) and it stops.
inline void Release(Piece& piece) {
    piece.deactivateAO(true, true, true, false);
}

/// Switches every collider of the list.
void Switch(const std::vector<Engine::Ref<Engine::Collider>>& colliders, bool enabled);

/// Whether the ring rests in the notch of exactly that angle. One in no notch, or not snapping, stands at none.
bool InNotch(const Ring& ring, float angle);
bool InNotchOfAny(const Ring& ring, const std::vector<float>& angles);

/// Plays an audio item of the scene, if there is a sound manager. An empty name plays nothing.
void Play(std::string_view audioItem);

void LockEverything();
void UnlockEverything();

/// A puzzle's own motion, to be started on the puzzle: it takes a step at once and then one at the end of each frame,
/// each with the curve at elapsed ÷ duration (clamped; 1 for no duration), until the elapsed time, tested before the
/// step adds the frame's, has passed the duration. The last step is therefore at 1.
Engine::Routine Tween(float duration, Engine::Curve curve, std::function<void(float eased)> step);

/// Moves the object's world position to where `end` stands now.
Engine::Routine MoveTo(Engine::Ref<Engine::Transform> object, Engine::Ref<Engine::Transform> end, float duration,
                       Engine::Curve curve);

/// Turns the object's local rotation to `end`.
Engine::Routine TurnTo(Engine::Ref<Engine::Transform> object, Engine::Quat end, float duration, Engine::Curve curve);

}  // namespace PuzzleKit
