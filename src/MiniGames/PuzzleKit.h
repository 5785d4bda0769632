#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"

/// What the puzzles have in common beyond their base: handling their pieces, locking the player's controls, hearing
/// the eyepiece's power, their sounds and their own timed motions.
namespace PuzzleKit {

/// Any part of a puzzle that the player moves.
using Piece = KVT::Zelph::Core::InputControl::BaseActionObject;
/// A part that turns and snaps into notches.
using Ring = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;

/// The straight line from (0, 0) to (1, 1), which every easing curve is by default.
inline Engine::Curve Linear() {
    return Engine::Curve::Linear(0, 0, 1, 1);
}

/// Eases in and out, from (0, 0) to (1, 1).
inline Engine::Curve Smooth() {
    return Engine::Curve::EaseInOut(0, 0, 1, 1);
}

/// Switches the piece's grab colliders on, so that the player can take hold of it.
inline void Activate(Piece& piece) {
    piece.enabledAllRigidBodyColliders(true);
}

/// Switches its grab colliders off, lets a finger that holds it go and stops it, leaving its gravity alone.
inline void Release(Piece& piece) {
    piece.deactivateAO(true, true, true, false);
}

/// Activates or releases the piece.
inline void Enable(Piece& piece, bool enabled) {
    if (enabled)
        Activate(piece);
    else
        Release(piece);
}

/// Switches every collider of the list on or off; an empty reference is passed over.
void Switch(const std::vector<Engine::Ref<Engine::Collider>>& colliders, bool enabled);

/// The angle of the notch that the ring rests in; none when it rests in none or does not snap.
std::optional<float> NotchAngle(const Ring& ring);
/// Whether the ring rests in the notch of exactly that angle.
bool InNotch(const Ring& ring, float angle);
/// Whether the ring rests in the notch of exactly one of these angles.
bool InNotchOfAny(const Ring& ring, const std::vector<float>& angles);
/// Whether the ring of every entry stands at one of the entry's angles, as `isAt` judges: by default, whether it rests
/// in the notch of exactly one of them. `ring` and `angles` name the entry's fields.
template <class Entry, class IsAt = bool (*)(const Ring&, float)>
bool EveryRingAt(const std::vector<Entry>& entries, Engine::Ref<Ring> Entry::*ring, std::vector<float> Entry::*angles,
                 IsAt isAt = &InNotch) {
    return std::ranges::all_of(entries, [&](const Entry& entry) {
        return std::ranges::any_of(entry.*angles, [&](float angle) { return isAt(*(entry.*ring), angle); });
    });
}

/// Whether the point, in world space, lies inside the box, and not on its faces.
bool IsStrictlyInside(const Engine::BoxCollider& box, Engine::Vec3 point);
/// Whether two points are at most `distance` apart, in metres.
inline bool Near(Engine::Vec3 a, Engine::Vec3 b, float distance) {
    return Engine::Distance(a, b) <= distance;
}

/// Whether the list holds that very object.
template <class T>
bool Lists(const std::vector<Engine::Ref<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&](const Engine::Ref<T>& each) { return each.Get() == &item; });
}

/// The first entry of the list whose `part` is that very object, or the list's end.
template <std::ranges::forward_range List, class Entry, class T, class U>
auto FindEntry(List&& list, Engine::Ref<T> Entry::*part, const U& object) {
    return std::ranges::find_if(list, [&](const Entry& entry) { return (entry.*part).Get() == &object; });
}

/// Whether the value is set; an empty reference never is.
inline bool IsSet(const Engine::Ref<KVT::Zelph::Core::Graphs::Value::ValueNode>& value) {
    return value && value->GetValueAsBool();
}

/// Plays an audio item of the scene, if there is a sound manager. An empty name plays nothing.
void Play(std::string_view audioItem);

/// Locks every control of the player, once more.
void LockEverything();
/// Gives back one lock taken by `LockEverything`.
void UnlockEverything();

/// Joins the puzzle's handler to the eyepiece's power changes, and answers whether the power is on now. A puzzle that
/// listens only while the player is in it joins at every entry and leaves once at every exit: what is left over ends
/// with the puzzle. Without a powers manager, which is reported, it joins nothing and answers false.
template <class Puzzle>
bool JoinPowerChanged(Puzzle& puzzle, void (Puzzle::*handler)(bool)) {
    const auto powers = KVT::Zelph::Core::Managers::PowersManager::Instance();
    if (!powers) return false;
    powers->PowerChanged.Join(&puzzle, handler);
    return powers->PowerActive();
}

/// Undoes the latest join of the handler; without a powers manager there is none to undo.
template <class Puzzle>
void LeavePowerChanged(Puzzle& puzzle, void (Puzzle::*handler)(bool)) {
    if (const auto powers = KVT::Zelph::Core::Managers::PowersManager::Instance(true))
        powers->PowerChanged.Leave(&puzzle, handler);
}

/// Locks some of the player's controls as often as it is asked, and gives back no more than it took: a puzzle that
/// hears the end of a snap or drag whose start it never heard must not unlock the locks of others.
class ControlLocks {
public:
    using Flags = KVT::Zelph::Core::GameControlingFlagsEnum;

    /// The controls that each lock covers.
    explicit ControlLocks(Flags flags) : flags(flags) {}

    /// Takes one lock more.
    void Lock();
    /// Gives back one lock, if any is held.
    void Unlock();
    /// Gives back every lock still held.
    void UnlockAll();

private:
    Flags flags;
    int held = 0;
};

/// How far a motion of `duration` seconds has come after `elapsed`, from 0 to 1: 1 once it is over, and so at once
/// for a motion of no duration, even in a frame of no time.
float PhaseOf(float elapsed, float duration);

/// A puzzle's own motion, to be started on the puzzle: it takes a step at once and then one at the end of each frame,
/// each with the curve at `PhaseOf` the elapsed time, until the elapsed time, tested before the step adds the frame's,
/// has passed the duration. The last step is therefore at 1.
Engine::Routine Tween(float duration, Engine::Curve curve, std::function<void(float eased)> step);

/// Moves the object's world position to where `end` stands now, over `duration` seconds.
Engine::Routine MoveTo(Engine::Ref<Engine::Transform> object, Engine::Ref<Engine::Transform> end, float duration,
                       Engine::Curve curve);

/// Turns the object's local rotation to `end`, over `duration` seconds.
Engine::Routine TurnTo(Engine::Ref<Engine::Transform> object, Engine::Quat end, float duration, Engine::Curve curve);

}  // namespace PuzzleKit
