/*
 * Adds each frame's turn to an angle that lives in the world, not in the spinner, and copies it to
 * the transform. Each subclass keeps its own array, from which index picks the angle.
 */
#include "KVT/General/UI/RotatingSprite.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"

using namespace Engine;

namespace KVT::General::UI {

ENGINE_TYPE(RotatingSprite, Behaviour);
ENGINE_TYPE(RotatingSpriteGame, RotatingSprite);
ENGINE_TYPE(RotatingSpriteMainMenu, RotatingSprite);

void RotatingSprite::Describe(Type<RotatingSprite>& type) {
    type.Field("speed", &RotatingSprite::speed)
        .Field("index", &RotatingSprite::index)
        .AtLeast(0)
        .Field("UseUnscaledDeltaTime", &RotatingSprite::UseUnscaledDeltaTime);
}

void RotatingSprite::FrameStep() {
    Vec3& angles = SharedAngles();
    // Repeat wraps the sum at 360: at speed 30, a frame of 0.1 seconds takes 359 to 2.
    angles.z = Repeat(angles.z + speed * (UseUnscaledDeltaTime ? Time::RealDelta() : Time::Delta()), 360);
    GetTransform().SetEulerAngles(angles);
}

Vec3& RotatingSpriteGame::SharedAngles() const {
    // Valid from 0 to 11; at() throws beyond that.
    return WorldLocal<Shared>().eulerAngles.at(index);
}

Vec3& RotatingSpriteMainMenu::SharedAngles() const {
    // Valid from 0 to 2.
    return WorldLocal<Shared>().eulerAngles.at(index);
}

}  // namespace KVT::General::UI
