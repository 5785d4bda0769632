/*
 * Gives the enabled drivers their turn in the animation phase, and moves playheads along their
 * clips. A driver joins the list when it is enabled, and Run drops it once it is no longer live.
 */
#include "Engine/Animation/ClipDriver.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Engine {

class AnimationSystem {
public:
    AnimationSystem() {
        Schedule(Phase::Animation, [this] { Run(); });
    }

    void Add(ClipDriver& driver) {
        // A driver that goes off and on again between two runs still has its entry, and the flag
        // prevents a second one.
        if (!std::exchange(driver.listed, true)) drivers.emplace_back(driver);
    }

private:
    void Run() {
        // By index: a driver that a track or an event switches on is posed in this frame too.
        for (size_t i = 0; i < drivers.size(); ++i) {
            ClipDriver* driver = drivers[i].Get();
            if (!driver) continue;
            if (driver->IsLive()) {
                const float seconds = driver->speed * (driver->unscaledTime ? Time::RealDelta() : Time::Delta());
                Guard(*driver, [&] { driver->Animate(seconds); });
            } else {
                // Clearing the flag lets the driver join again. The entry is only emptied here, so
                // that the indices hold until the loop is over.
                driver->listed = false;
                drivers[i] = nullptr;
            }
        }
        std::erase(drivers, nullptr);
    }

    std::vector<Ref<ClipDriver>> drivers;
};

ENGINE_TYPE(ClipDriver, Component);

void ClipDriver::Describe(Type<ClipDriver>& type) {
    type.Field("speed", &ClipDriver::speed).Field("unscaledTime", &ClipDriver::unscaledTime);
}

void ClipDriver::OnEnable() {
    WorldLocal<AnimationSystem>().Add(*this);
}

bool ClipDriver::Playhead::Advance(const AnimationClip* clip, float seconds, SceneObject& target) {
    // This turn's seconds are dropped and no events are raised.
    if (std::exchange(placed, false)) return true;
    const float from = time;
    // With a clip of 2 seconds, 0.5 seconds move the time from 0.9 to 1.15.
    const float to = time += clip && clip->Length() > 0 ? seconds / clip->Length() : seconds;
    if (!clip) return false;
    clip->RaiseEvents(target, from, to);
    return clip->TimeAt(from) != clip->TimeAt(to);
}

}  // namespace Engine
