/*
 * Plays one clip on its object's audio source and fades it in and out. StartAudio stores the
 * settings, starts the source and sets off the routines for the fade and for the clip's end. Both
 * fades write one shared factor, which is multiplied into the volume.
 */
#include "KVT/Zelph/Core/Audio/AudioObject.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core::Audio {

ENGINE_TYPE(AudioObject, Behaviour);

void AudioObject::Describe(Type<AudioObject>& type) {
    type.Field("UseUnscaledTime", &AudioObject::UseUnscaledTime)
        .Field("Is3DAmbientSound", &AudioObject::Is3DAmbientSound);
}

void AudioObject::StartAudio(const std::shared_ptr<AudioClip>& clip, std::string audioItemName, float itemVolume,
                             float subItemVolume, bool loop, bool stopWhenSceneLoads, float fadeInTime,
                             float fadeOutOnStopTime) {
    if (!clip) return EndAudio();
    _audioItemName = std::move(audioItemName);
    _ItemVolume = itemVolume;
    _SubItemVolume = subItemVolume;
    _FadeInTime = fadeInTime;
    _FadeOutOnStopTime = fadeOutOnStopTime;

    AudioSource& source = ObjectAudioSource();
    source.loop = loop;
    source.SetClip(clip);
    RefreshAudioSourceVolume();
    source.Play();

    // A looping clip has no end of its own, so it gets no timer and plays until something else
    // ends it.
    if (!loop) StartRoutine(DeathTimer(clip->Length()));
    // Only an object without a parent is carried over a scene change here.
    if (!stopWhenSceneLoads && !GetTransform().Parent()) SurviveSceneChanges(Owner());
    if (fadeInTime != 0) fadingIn = StartRoutine(FadeIn());
}

float AudioObject::GetCurrentVolume() const {
    return Clamp01(_ItemVolume * _SubItemVolume * _fadeVolModificator);
}

AudioSource& AudioObject::ObjectAudioSource() {
    if (!_objectAudioSource) _objectAudioSource = Get<AudioSource>();
    return *_objectAudioSource;
}

void AudioObject::End(bool destroyOnEnd) {
    // The fade-in has to stop first, or both routines would write the factor in the same frames.
    StopRoutine(fadingIn);
    StartRoutine(EndWithFadeOut(destroyOnEnd));
}

void AudioObject::SetFade(float factor) {
    _fadeVolModificator = factor;
    RefreshAudioSourceVolume();
}

float AudioObject::FrameTime() const {
    return UseUnscaledTime ? Time::RealDelta() : Time::Delta();
}

Routine AudioObject::FadeIn() {
    for (float elapsed = 0; elapsed < _FadeInTime;) {
        SetFade(elapsed / _FadeInTime);
        elapsed += FrameTime();
        co_await NextFrame{};
    }
    // The loop leaves off short of the end: 0.5 s in frames of 0.1 s gives 0, 0.2, 0.4, 0.6 and
    // 0.8, and this supplies the 1.
    SetFade(1);
}

Routine AudioObject::EndWithFadeOut(bool destroyOnEnd) {
    // Starting from the present factor avoids a jump when a fade-in is cut short: from 0.5,
    // halfway through the fade-out gives 0.25. With a fade time of 0 the loop is skipped, and with
    // it the division.
    const float start = _fadeVolModificator;
    for (float elapsed = 0; elapsed < _FadeOutOnStopTime;) {
        SetFade(Lerp(start, 0.f, elapsed / _FadeOutOnStopTime));
        elapsed += FrameTime();
        co_await NextFrame{};
    }
    _audioFinished = true;
    SetFade(0);
    if (destroyOnEnd) Destroy(Ref(Owner()));
}

Routine AudioObject::DeathTimer(float clipLength) {
    co_await Seconds{clipLength};
    EndAudio();
}

}  // namespace KVT::Zelph::Core::Audio
