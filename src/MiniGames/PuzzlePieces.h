#pragma once

#include "Engine/Math/Vector.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"

/// What the puzzles do alike with their pieces.
namespace PuzzlePieces {

/// The piece's grab colliders come on, so that the player can take hold of it.
inline void SwitchOn(KVT::Zelph::Core::InputControl::BaseActionObject& piece) {
    piece.enabledAllRigidBodyColliders(true);
}

/// Its colliders go off, a finger that holds it lets go, and it stops.
inline void ShutDown(KVT::Zelph::Core::InputControl::BaseActionObject& piece) {
    piece.deactivateAO(true, true, true, false);
}

/// Whether two points are at most that far apart.
inline bool Near(Engine::Vec3 a, Engine::Vec3 b, float distance) {
    return Engine::Distance(a, b) <= distance;
}

/// Locks some of the player's actions, as often as it is taken, and gives back no more than it took: a puzzle that
/// hears the end of a snap whose start it never heard must not unlock the locks of others.
class ControlHold {
public:
    using Flags = KVT::Zelph::Core::GameControlingFlagsEnum;

    explicit ControlHold(Flags mask) : mask(mask) {}

    void Take() {
        ++held;
        KVT::Zelph::Core::LogicControllerManager::Instance()->lockControl(mask);
    }

    void Give() {
        if (held == 0) return;
        --held;
        KVT::Zelph::Core::LogicControllerManager::Instance()->unlockControl(mask);
    }

private:
    Flags mask;
    int held = 0;
};

}  // namespace PuzzlePieces
