/*
 * Plays one clip from a list by name: Play picks the clip and resets the playhead, and Animate
 * moves it and writes the pose.
 */
#include "Engine/Animation/ClipPlayer.h"

#include <algorithm>

#include "Engine/Content/Type.h"

namespace Engine {

ENGINE_TYPE(ClipPlayer, ClipDriver);

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::clips)
        .Field("playsAtOnce", &ClipPlayer::playsAtOnce)
        .Method("Play", &ClipPlayer::Play, "name")
        .Method("Stop", &ClipPlayer::Stop);
}

bool ClipPlayer::Play(const std::string& name) {
    const auto clip = std::ranges::find_if(clips, [&](const auto& it) { return it && it->Name() == name; });
    if (clip == clips.end()) return false;
    // The playhead is reset only if the clip differs from the one before.
    if (std::exchange(playing, *clip) != *clip) playhead = {0, true};
    return true;
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (playsAtOnce && !playing && !clips.empty() && clips[0]) Play(clips[0]->Name());
}

void ClipPlayer::OnDisable() {
    if (!Owner().IsActive()) Stop();
}

void ClipPlayer::Animate(float seconds) {
    if (!playing) return;
    const bool moved = playhead.Advance(playing.Get(), seconds, Owner());
    // Advance raises the clip's events, and one of them may have called Stop.
    if (!playing) return;
    if (moved) pose.Add(GetTransform(), *playing, playhead.time, 1);
    // The pose already has its values, so the last one is still written. Stopping before Apply
    // spares a clip that a written field might start.
    if (!playing->Loops() && playhead.time >= 1) Stop();
    if (moved) pose.Apply();
}

}  // namespace Engine
