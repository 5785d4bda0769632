#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Video/VideoClip.h"

namespace Engine {

class PictureQueue;

/// Plays a video in the engine's real time, whatever the time scale. It stops when it is disabled.
class VideoPlayer final : public Component {
public:
    enum class Output { CameraBackdrop, CameraCover, Material, Texture };
    enum class Aspect { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

    static void Describe(Type<VideoPlayer>& type);

    /// The size in pixels at which a picture is shown, centred, in a view.
    static Vec2 FittedSize(Aspect aspect, Vec2 picture, Vec2 view);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Goes on with a paused video, or else starts `clip` unless one is playing. Without a clip only the end comes.
    void Play();
    void Pause();
    /// Takes the picture off a camera. A texture or material keeps the last one.
    void Stop();

    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    float Position() const { return static_cast<float>(position); }

    /// At the end of each pass, and where a damaged clip gives out. A listener may stop or restart the player.
    Event<> EndReached;

    std::shared_ptr<VideoClip> clip;
    bool loop = false;
    bool playOnWake = false;  ///< Plays whenever it is enabled.
    Output output = Output::CameraBackdrop;
    Aspect aspect = Aspect::FitInside;  ///< A material gets the picture as it is.
    Ref<Camera> targetCamera;
    Ref<Material> targetMaterial;
    std::string targetProperty = "_MainTex";
    std::shared_ptr<Texture> targetTexture;      ///< A plain texture or a render texture.
    std::vector<Ref<AudioSource>> soundSources;  ///< By track. A track without one is silent.

private:
    friend class VideoSystem;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void BeginPass(double from);
    void Step();
    bool ShowDuePicture();
    void Show(const Picture& picture);
    void ShowInTexture(const Picture& picture);
    void ShowOnCamera();
    void LeaveCamera();
    const std::shared_ptr<Texture>& Holding(const Picture& picture);

    State state = State::Stopped;
    double position = 0;
    bool begun = false;  ///< Time counts from the frame in which the first picture is due.
    std::shared_ptr<VideoClip> playing;
    std::unique_ptr<PictureQueue> pictures;
    std::shared_ptr<Texture> ownTexture;
    std::vector<Ref<AudioSource>> sounding;
    Ref<Camera> showingOn;
};

}  // namespace Engine
