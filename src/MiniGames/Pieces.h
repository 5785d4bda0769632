#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"

/// What the puzzles do with their pieces in the same way.
namespace Pieces {

using Part = KVT::Zelph::Core::InputControl::BaseActionObject;
using Ring = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;

/// Lets the player grab the part.
inline void Activate(Part& part) {
    part.enabledAllRigidBodyColliders(true);
}

/// Switches its grab colliders off, lets go of it and stops it, leaving its gravity alone.
inline void Release(Part& part) {
    part.deactivateAO(true, true, true, false);
}

void SetEnabled(const std::vector<Engine::Ref<Engine::Collider>>& colliders, bool enabled);

/// The angle of the notch that the ring stands in; none when it stands in none.
std::optional<float> SnapAngle(const Ring& ring);
/// Whether the ring stands in the notch of one of these angles, compared exactly.
bool RestsAtOneOf(const Ring& ring, const std::vector<float>& angles);

/// Whether the point lies inside the box, and not on its faces.
bool IsStrictlyInside(const Engine::BoxCollider& box, Engine::Vec3 point);

/// How far a motion of that duration has come: 1 once it is over, and so for a motion of no duration at once.
float PhaseOf(float elapsed, float duration);

void Play(std::string_view sound);

void LockEverything();
void UnlockEverything();

/// The lock levels that a puzzle takes while its pieces snap. An end of a snap that it did not see start releases
/// nothing.
class SnapLocks {
public:
    using Flags = KVT::Zelph::Core::GameControlingFlagsEnum;

    explicit SnapLocks(Flags flags) : flags(flags) {}

    void Lock();
    void Unlock();
    /// Every level still held.
    void UnlockAll();

private:
    Flags flags;
    int held = 0;
};

}  // namespace Pieces
