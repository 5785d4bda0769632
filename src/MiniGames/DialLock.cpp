/*
 * Tests the rings against their listed angles and switches them on or off as the puzzle asks.
 * Grabbing, releasing and judging a ring go through virtual methods whose defaults hand over to
 * PuzzleKit, so a derived lock can change one of them and keep the rest.
 */
#include "MiniGames/DialLock.h"

#include "Engine/Content/Type.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;

ENGINE_TYPE(DialLock, KVT::Zelph::Core::MiniGames::BaseMiniGame);

void DialLock::CircleInformation::Describe(Type<CircleInformation>& type) {
    type.Field("circle", &CircleInformation::circle).Field("finishSnapS", &CircleInformation::finishSnapS);
}

void DialLock::Describe(Type<DialLock>& type) {
    type.Field("circles", &DialLock::circles);
}

bool DialLock::IsMiniGameFinished() {
    return correctStageUsage() && checkEndSnapCircles();
}

void DialLock::EnablePieces(bool enabled) {
    for (const CircleInformation& entry : circles) {
        if (enabled)
            Activate(*entry.circle);
        else
            Release(*entry.circle);
    }
}

bool DialLock::IsAt(const Ring& ring, float angle) const {
    return PuzzleKit::InNotch(ring, angle);
}

void DialLock::Activate(Ring& ring) {
    PuzzleKit::Activate(ring);
}

void DialLock::Release(Ring& ring) {
    PuzzleKit::Release(ring);
}

bool DialLock::checkEndSnapCircles() const {
    // The lambda calls the virtual IsAt, so a derived lock's own idea of a set ring is the one
    // applied.
    return PuzzleKit::EveryRingAt(circles, &CircleInformation::circle, &CircleInformation::finishSnapS,
                                  [this](const Ring& ring, float angle) { return IsAt(ring, angle); });
}
