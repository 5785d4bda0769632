/*
 * Checks that loops at zero volume add little to the cost of sound. It times a second with four
 * audible loops, adds 200 silent ones to the same world and times another second.
 */
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/SceneObject.h"
#include "Ratio.h"

using namespace Engine;

namespace {

void AddLoops(int count, float volume) {
    for (int i = 0; i < count; ++i) {
        AudioSource& source = *SceneObject::Create("Loop")->Add<AudioSource>();
        source.SetClip(LoadMedia<AudioClip>("Audio/Mechanisms/GearsLoop.ogg"));
        source.SetVolume(volume);
        source.loop = true;
        source.Play();
    }
}

/// Mixing a second of sound with a room full of resting mechanisms, against the same without them.
void SilentLoops(benchmark::State& state) {
    World world(BenchOptions());
    WorldLocal<AudioSystem>().StartRecording();
    // Sixty frames of a sixtieth make the second, and the recording is taken each time so that it
    // does not run on into the next.
    const auto mixASecond = [&] {
        for (int frame = 0; frame < 60; ++frame) world.RunFrame(1.f / 60);
        WorldLocal<AudioSystem>().TakeRecording();
    };
    AddLoops(4, 0.2f);
    mixASecond();
    // Must come before the silent loops are added, as they stay in the world.
    const double alone = SecondsOf(mixASecond);
    AddLoops(200, 0);
    for ([[maybe_unused]] auto iteration : state) ReportRatio(state, 2, SecondsOf(mixASecond), alone);
}
BENCHMARK(SilentLoops)->Iterations(1);

}  // namespace
