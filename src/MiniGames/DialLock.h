#pragma once

#include <vector>

#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "MiniGames/PuzzleWithPieces.h"

/// A combination lock: it is open while every ring stands at one of its listed angles. The rings can be grabbed only
/// while the player is in the puzzle. A kind of lock says when to test, and may say what counts as set.
class DialLock : public PuzzleWithPieces {
public:
    using Ring = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;

    struct CircleInformation {
        static void Describe(Engine::Type<CircleInformation>& type);

        Engine::Ref<Ring> circle;
        std::vector<float> finishSnapS;  ///< Signed total angles: one a full turn further must be listed too.
    };

    static void Describe(Engine::Type<DialLock>& type);

protected:
    bool IsMiniGameFinished() override;
    void EnablePieces(bool enabled) override;

    /// Whether the ring stands at that angle; here, whether it is in the notch of exactly that angle.
    virtual bool IsAt(const Ring& ring, float angle) const;
    virtual void Activate(Ring& ring);
    virtual void Release(Ring& ring);

    std::vector<CircleInformation> circles;

private:
    bool checkEndSnapCircles() const;
};
