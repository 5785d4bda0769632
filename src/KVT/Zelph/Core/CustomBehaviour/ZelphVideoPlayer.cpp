/*
 * Plays a clip through the object's VideoPlayer onto a camera, a mesh or a UI image, and sends its
 * sound tracks to mixer groups. Wake finds or adds the components and joins the end and pause
 * events; Play then chooses the target, sets up picture and sound, and starts. Stop ends a run and
 * tells the logic handlers, whether it was called directly or reached through the end of the clip.
 * The isFinished flag ties these together, as it keeps Pause and Resume from acting on a run that
 * is over.
 */
#include "KVT/Zelph/Core/CustomBehaviour/ZelphVideoPlayer.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/Image.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::CustomBehaviour {

using enum ZelphVideoPlayer::ZelphVideoRenderMode;

ENGINE_TYPE(ZelphVideoPlayer, Behaviour);

void ZelphVideoPlayer::Describe(Type<ZelphVideoPlayer>& type) {
    type.Field("VideoClip", &ZelphVideoPlayer::VideoClip)
        .Field("RenderMode", &ZelphVideoPlayer::RenderMode)
        .Field("AspectRatio", &ZelphVideoPlayer::AspectRatio)
        .Field("IsInLoop", &ZelphVideoPlayer::IsInLoop)
        .Field("MuteAudio", &ZelphVideoPlayer::MuteAudio)
        .Field("IsTransparent", &ZelphVideoPlayer::IsTransparent)
        .Field("VidFinishedEventSignal", &ZelphVideoPlayer::VidFinishedEventSignal)
        .Field("VidFinishedLogicHandlers", &ZelphVideoPlayer::VidFinishedLogicHandlers);
}

void ZelphVideoPlayer::Play() {
    // Stops the player directly and not through Stop, so the handlers get no finished event for a
    // run that is merely being replaced.
    if (videoPlayer) videoPlayer->Stop();
    // With nothing to play, the handlers are still told that the video has finished, so logic that
    // waits for its end can go on.
    if (!VideoClip || !videoPlayer) return Stop();
    // The order counts: PrepareVideoPlayer reads the target found here, and the sound sources must
    // be listed before playback starts.
    FindVideoTarget();
    PrepareVideoPlayer();
    PrepareAudioSources(MuteAudio);
    isFinished = false;
    videoPlayer->Play();
}

void ZelphVideoPlayer::Resume() {
    // Regained focus and the end of a pause both lead here, so without the check a finished video
    // could start again.
    if (!isFinished) videoPlayer->Play();
}

void ZelphVideoPlayer::Pause() {
    if (!isFinished) videoPlayer->Pause();
}

void ZelphVideoPlayer::Stop() {
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->targetTexture = nullptr;
    }
    // Set before the handlers run. A handler may call Play, which clears the flag, and setting it
    // afterwards would mark the new run as finished.
    isFinished = true;

    const auto record = std::make_shared<const CustomSignalEventData>(VidFinishedEventSignal);
    // Walks a copy of the list, so a handler that adds or removes entries doesn't upset the loop.
    for (const Ref<LogicHandler>& handler : std::vector(VidFinishedLogicHandlers)) {
        if (handler) handler->NewEvent(record, false);
    }
}

// Makes the material and texture ahead of time for the UI mode, so that a later Play finds them
// ready. It does nothing once a material exists.
void ZelphVideoPlayer::PrepareFor(const std::shared_ptr<Engine::VideoClip>& clip) {
    if (RenderMode != UIMaterialOverride || !clip || videoMaterial) return;
    RenderSystem::Current().PreparePicture(&VideoMaterial("VideoMaterialUI", VIDEOMATERIAL_UI_SHADER, *clip), nullptr);
}

void ZelphVideoPlayer::Wake() {
    InitAudioMixerGroups();
    // Has to come before the join below, which uses the player found or added here.
    FindVideoPlayer();
    if (!MuteAudio) FindAudioSource();
    videoPlayer->EndReached.Join(this, &ZelphVideoPlayer::OnLoopEndReached);
    if (const auto pause = PauseManager::Instance(true)) {
        pause->PauseStateChengedEvent.Join(this, &ZelphVideoPlayer::OnPauseStateChanged);
    }
}

void ZelphVideoPlayer::OnDestroy() {
    if (videoPlayer) videoPlayer->EndReached.LeaveAll(this);
    // The pause manager may already be gone when this object is destroyed, hence the check.
    if (const auto pause = PauseManager::Instance(true)) pause->PauseStateChengedEvent.LeaveAll(this);
}

void ZelphVideoPlayer::OnFocusChanged(bool focused) {
    if (focused) ResumeApplication();
}

void ZelphVideoPlayer::InitAudioMixerGroups() {
    if (const auto mixer = AudioMixerManager::Instance()) {
        // The order is that of the clip's sound tracks: the first goes to music, the second to
        // effects.
        audioMixerGroups = {mixer->soundMusicMixerGroup, mixer->soundEffectsMixerGroup};
    }
}

void ZelphVideoPlayer::FindVideoPlayer() {
    videoPlayer = Get<VideoPlayer>();
    if (!videoPlayer) videoPlayer = Owner().Add<VideoPlayer>();
}

void ZelphVideoPlayer::FindAudioSource() {
    audioSources = GetAll<AudioSource>();
    if (audioSources.empty()) audioSources.push_back(Owner().Add<AudioSource>());
}

void ZelphVideoPlayer::FindVideoTarget() {
    const auto take = [this](Ref<Component> target, const char* complaint) {
        // The target is stored even when it is null, which clears one left from an earlier Play.
        // The failure is logged and Play carries on.
        videoTarget = target;
        if (!target) Logging::LogError(complaint);
    };
    const auto gameCamera = [] {
        const auto cameras = CameraManager::Instance();
        return cameras ? cameras->GameCamera() : nullptr;
    };
    switch (RenderMode) {
    case CameraFarPlane: return take(gameCamera(), "Mod CameraFarPlane neziskany Camera komponent.");
    case CameraNearPlane: return take(gameCamera(), "Mod CameraNearPlane neziskany Camera komponent.");
    case MeshMaterialOverride:
        return take(Get<MeshRenderer>(), "Mod MeshMaterialOverride nenasiel Renderer komponent gameObjektu.");
    case UIMaterialOverride: return take(Get<Image>(), "Mod UIMaterialOverride nenasiel Image komponent gameObjektu.");
    }
}

void ZelphVideoPlayer::PrepareVideoPlayer() {
    videoPlayer->playOnWake = false;
    videoPlayer->aspect = AspectRatio;
    videoPlayer->loop = IsInLoop;
    videoPlayer->clip = VideoClip;
    // Gives null for a mesh or image target, which gets its picture through a texture instead.
    videoPlayer->targetCamera = videoTarget.As<Camera>();
    videoPlayer->output = RenderMode == CameraFarPlane    ? VideoPlayer::Output::CameraBackdrop
                          : RenderMode == CameraNearPlane ? VideoPlayer::Output::CameraCover
                                                          : VideoPlayer::Output::Texture;

    if (const auto renderer = videoTarget.As<MeshRenderer>()) {
        const char* shader = IsTransparent ? VIDEOMATERIAL_MESH_SHADER_TRANSPARENT : VIDEOMATERIAL_MESH_SHADER;
        renderer->SetSharedMaterial(CreateVideoMaterial("VideoMaterialMesh", shader));
    } else if (const auto image = videoTarget.As<Image>()) {
        image->material = CreateVideoMaterial("VideoMaterialUI", VIDEOMATERIAL_UI_SHADER);
    }
}

void ZelphVideoPlayer::PrepareAudioSources(bool muteAudio) {
    // The list is built anew for each Play; without clearing, sources would pile up and the track
    // order would be lost.
    videoPlayer->soundSources.clear();
    if (muteAudio) return;
    // Tracks beyond the number of mixer groups get no source. For a clip with three tracks and two
    // groups, tracks 0 and 1 are routed and the third is left out. Missing audio sources are added
    // on the way, so it doesn't matter that Wake looks for none when muted.
    for (size_t track = 0; track < std::min(VideoClip->SoundTracks().size(), audioMixerGroups.size()); ++track) {
        if (track >= audioSources.size()) audioSources.push_back(Owner().Add<AudioSource>());
        audioSources[track]->output = audioMixerGroups[track];
        videoPlayer->soundSources.push_back(audioSources[track]);
    }
}

Material& ZelphVideoPlayer::CreateVideoMaterial(std::string materialName, std::string_view shaderName) {
    Material& material = VideoMaterial(std::move(materialName), shaderName, *VideoClip);
    // Needed at each Play even when the material is reused, because Stop takes the texture away
    // from the player.
    videoPlayer->targetTexture = renderTexture;
    return material;
}

Material& ZelphVideoPlayer::VideoMaterial(std::string materialName, std::string_view shaderName,
                                          const Engine::VideoClip& clip) {
    // Material and texture are made once and then reused, so the first call settles the shader and
    // the texture's size. The name and the texture binding below are written on each call.
    if (!videoMaterial) {
        videoMaterial = Material::Create(Shader::Find(shaderName));
        renderTexture = std::make_shared<Texture>(Texture::Shape{clip.Width(), clip.Height()});
    }
    videoMaterial->SetName(std::move(materialName));
    videoMaterial->SetTexture(RenderMode == UIMaterialOverride ? OVERRIDED_TEXTURE_NAME_UI : OVERRIDED_TEXTURE_NAME,
                              renderTexture);
    return *videoMaterial;
}

void ZelphVideoPlayer::OnLoopEndReached() {
    // The end of one pass through a looping clip is not the end of the run, so the handlers hear
    // nothing of it.
    if (!IsInLoop) Stop();
}

void ZelphVideoPlayer::OnPauseStateChanged(PauseManager::GameState gameState) {
    if (gameState == PauseManager::GameState::Paused) {
        // Must be read before Pause changes it. A video that was already standing still when the
        // game was paused is then left so afterwards.
        wasPlayingBeforePause = videoPlayer->IsPlaying();
        Pause();
    } else if (wasPlayingBeforePause) {
        Resume();
    }
}

void ZelphVideoPlayer::ResumeApplication() {
    // Regaining focus while the menu is open must not start the video behind it;
    // OnPauseStateChanged resumes it later.
    if (!PauseManager::IsMenuShown()) Resume();
}

}  // namespace KVT::Zelph::Core::CustomBehaviour
