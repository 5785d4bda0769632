#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Video/VideoPlayer.h"
#include "KVT/Zelph/Core/LogicHandler.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"

namespace KVT::Zelph::Core::CustomBehaviour {

/// Shows a video on the game camera, or on its own object's mesh or image. It routes the sound, follows the pause menu
/// and tells logic handlers of the end.
class ZelphVideoPlayer : public Engine::Behaviour {
public:
    enum class ZelphVideoRenderMode { CameraFarPlane, CameraNearPlane, MeshMaterialOverride, UIMaterialOverride };

    static constexpr char OVERRIDED_TEXTURE_NAME[] = "_MainTex";
    static constexpr char VIDEOMATERIAL_MESH_SHADER[] = "Unlit/Texture";
    static constexpr char VIDEOMATERIAL_MESH_SHADER_TRANSPARENT[] = "KVT_ZLRQ2/Effects/[ETV]TransparentVideo";
    static constexpr char OVERRIDED_TEXTURE_NAME_UI[] = "_MovieTexture";
    static constexpr char VIDEOMATERIAL_UI_SHADER[] = "KVT_ZLRQ2/Faking/[UIMV]UI_MovieTexture";

    static void Describe(Engine::Type<ZelphVideoPlayer>& type);

    /// Starts the clip from its beginning. Without one it stops.
    void Play();
    /// These two do nothing once the video has finished.
    void Resume();
    void Pause();
    /// Sends the finished signal, every time. Graphs run inside the call.
    void Stop();
    /// For a video on the image, which first shows in the middle of play: makes its material and picture now, for the
    /// clip, and has them prepared with the scene, so that its first picture compiles nothing.
    void PrepareFor(const std::shared_ptr<Engine::VideoClip>& clip);

    bool IsFinished() const { return isFinished; }

    std::shared_ptr<Engine::VideoClip> VideoClip;
    ZelphVideoRenderMode RenderMode = ZelphVideoRenderMode::CameraFarPlane;
    Engine::VideoPlayer::Aspect AspectRatio = Engine::VideoPlayer::Aspect::NoScaling;
    bool IsInLoop = false;
    bool MuteAudio = true;       ///< Otherwise the first track plays as music and the second as effects.
    bool IsTransparent = false;  ///< On a mesh.
    std::string VidFinishedEventSignal;
    std::vector<Engine::Ref<LogicHandler>> VidFinishedLogicHandlers;

private:
    void Wake() override;
    void OnDestroy() override;
    void OnFocusChanged(bool focused) override;

    void InitAudioMixerGroups();
    void FindVideoPlayer();
    void FindAudioSource();
    void FindVideoTarget();
    void PrepareVideoPlayer();
    void PrepareAudioSources(bool muteAudio);
    /// The material and its texture are made once, so later clips get the first one's shader and size.
    Engine::Material& CreateVideoMaterial(std::string materialName, std::string_view shaderName);
    /// The same, for a clip of that size, without giving the picture to the player.
    Engine::Material& VideoMaterial(std::string materialName, std::string_view shaderName,
                                    const Engine::VideoClip& clip);

    void OnLoopEndReached();
    void OnPauseStateChanged(Managers::PauseManager::GameState gameState);
    void ResumeApplication();

    bool isFinished = true;
    bool wasPlayingBeforePause = false;
    Engine::Ref<Engine::Component> videoTarget;  ///< The camera, renderer or image of the render mode.
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources;  ///< By track.
    std::array<Engine::Ref<Engine::AudioMixerGroup>, 2> audioMixerGroups;
    Engine::Owned<Engine::Material> videoMaterial;
    std::shared_ptr<Engine::Texture> renderTexture;
};

}  // namespace KVT::Zelph::Core::CustomBehaviour
