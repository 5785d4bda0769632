/*
 * Plays a clip by holding its own clock against the due times of decoded pictures. Play starts a
 * pass, which opens a new picture queue and sets the sound sources going, and registers the player
 * with the world's VideoSystem. That system calls Step, which moves the clock, shows the due
 * picture on a camera, material or texture, and at the end loops or stops. Pause keeps queue and
 * position; Stop drops them.
 */
#include "Engine/Video/VideoPlayer.h"

#include <algorithm>
#include <cstring>

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Video/PictureQueue.h"

namespace Engine {
namespace {

Vec2 SizeOf(const Picture& picture) {
    return {static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

/// The picture at the shown size in the middle of a clear one.
Picture Framed(const Picture& picture, Vec2 shown, int width, int height) {
    Picture framed = Picture::Filled(width, height, Color::Clear);
    const Vec2 corner = (SizeOf(framed) - shown) / 2;
    const Vec2 step = SizeOf(picture) / shown;
    for (int y = 0; y < height; ++y) {
        // Samples at pixel centres. A picture 2 high, shown 4 high in 8, has corner 2 and step
        // 0.5: row 2 gives 0.25, so 0, and row 1 gives -0.25, which must round down to -1 to stay
        // clear. A shown size above the target's makes the corner negative and crops both sides
        // alike.
        const int row = FloorToInt((y + 0.5f - corner.y) * step.y);
        if (row < 0 || row >= picture.height) continue;
        for (int x = 0; x < width; ++x) {
            const int column = FloorToInt((x + 0.5f - corner.x) * step.x);
            if (column < 0 || column >= picture.width) continue;
            std::memcpy(&framed.rgba[4 * (static_cast<size_t>(y) * width + x)],
                        &picture.rgba[4 * (static_cast<size_t>(row) * picture.width + column)], 4);
        }
    }
    return framed;
}

}  // namespace

/// Steps the players that are playing or paused.
class VideoSystem {
public:
    VideoSystem() {
        Schedule(Phase::Video, [this] { Step(); });
    }

    void Add(VideoPlayer& player) {
        if (std::ranges::find(players, Ref(player)) == players.end()) players.emplace_back(player);
    }

private:
    void Step() {
        // A listener may start another player during a step and so grow the list, which would
        // break iterators; hence the index, the size read anew and a Ref of its own.
        for (size_t i = 0; i < players.size(); ++i) Guard(Ref(players[i]), [](VideoPlayer& player) { player.Step(); });
        std::erase_if(players,
                      [](const auto& player) { return !player || player->state == VideoPlayer::State::Stopped; });
    }

    std::vector<Ref<VideoPlayer>> players;
};

ENGINE_TYPE(VideoPlayer, Component);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .Field("loop", &VideoPlayer::loop)
        .Field("playOnWake", &VideoPlayer::playOnWake)
        .Field("output", &VideoPlayer::output)
        .Field("aspect", &VideoPlayer::aspect)
        .Field("targetCamera", &VideoPlayer::targetCamera)
        .Field("targetMaterial", &VideoPlayer::targetMaterial)
        .Field("targetProperty", &VideoPlayer::targetProperty)
        .Field("soundSources", &VideoPlayer::soundSources);
}

Vec2 VideoPlayer::FittedSize(Aspect aspect, Vec2 picture, Vec2 view) {
    // For 200 x 100 in 300 x 300 the factors are 1.5 and 3: FitInside takes the smaller and gives
    // 300 x 150, FitOutside the larger and gives 600 x 300.
    const Vec2 toFill = view / picture;
    switch (aspect) {
    case Aspect::FitVertically: return picture * toFill.y;
    case Aspect::FitHorizontally: return picture * toFill.x;
    case Aspect::FitInside: return picture * std::min(toFill.x, toFill.y);
    case Aspect::FitOutside: return picture * std::max(toFill.x, toFill.y);
    case Aspect::Stretch: return view;
    case Aspect::NoScaling: break;
    }
    return picture;
}

// Defined here because deleting the queue needs its full type, which the header only declares.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    if (state == State::Playing || !IsLive()) return;
    if (state == State::Stopped) {
        // Kept apart from `clip`, so a clip set meanwhile waits until the player starts again from
        // a stop.
        playing = clip;
        BeginPass(0);
    }
    for (const Ref<AudioSource>& source : sounding) {
        if (source) source->Resume();
    }
    state = State::Playing;
    begun = false;
    WorldLocal<VideoSystem>().Add(*this);
}

void VideoPlayer::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    for (const Ref<AudioSource>& source : sounding) {
        if (source) source->Pause();
    }
}

void VideoPlayer::Stop() {
    state = State::Stopped;
    position = 0;
    // Asks the decoder thread to stop and waits until it has ended.
    pictures.reset();
    playing.reset();
    for (const Ref<AudioSource>& source : std::exchange(sounding, {})) {
        if (source) source->Stop();
    }
    LeaveCamera();
}

void VideoPlayer::OnEnable() {
    if (playOnWake) Play();
}

void VideoPlayer::BeginPass(double from) {
    position = from;
    if (!playing) return;
    // The queue decodes from the beginning again; Take passes over the pictures that lie before
    // `from`.
    pictures = std::make_unique<PictureQueue>(playing);
    sounding.clear();
    for (size_t track = 0; track < std::min(soundSources.size(), playing->SoundTracks().size()); ++track) {
        if (!soundSources[track]) continue;
        AudioSource& source = *sounding.emplace_back(soundSources[track]);
        source.SetClip(playing->SoundTracks()[track]);
        source.Seek(Position());
        source.Play();
    }
}

void VideoPlayer::Step() {
    if (state != State::Playing) return;
    // The first step after Play adds no time, so a long frame before it does not skip pictures.
    if (std::exchange(begun, true)) position += Time::RealDelta();

    // Shown before the end is tested, so the last picture still gets its turn. A missing clip and
    // damage both end the pass, even when looping.
    const bool intact = playing && ShowDuePicture();
    if (intact && position < playing->Length()) return;
    if (intact && loop) {
        // Keeps the overshoot: at 10.02 in a clip of 10 seconds the next pass starts at 0.02.
        BeginPass(std::fmod(position, playing->Length()));
    } else {
        Stop();
    }
    EndReached.Raise();
}

bool VideoPlayer::ShowDuePicture() {
    using enum PictureQueue::Patience;
    try {
        // Waiting makes the pictures depend on the position alone, not on how fast the decoder
        // runs.
        const bool repeatable = World::Current().Options().headless;
        if (auto picture = pictures->Take(position, repeatable ? WaitForTheDecoder : TakeWhatIsReady)) {
            Show(*picture);
            // The decoder may overwrite this memory from here on, so Show must be done with the
            // pixels.
            pictures->GiveBack(std::move(*picture));
        }
        return true;
    } catch (const DecodeError& error) {
        Log::Error("The video \"{}\" is damaged: {}", playing->Path(), error.what());
        return false;
    }
}

void VideoPlayer::Show(const Picture& picture) {
    if (output == Output::Texture) return ShowInTexture(picture);
    Holding(picture);
    if (output != Output::Material) return ShowOnCamera();
    if (targetMaterial) targetMaterial->SetTexture(targetProperty, ownTexture);
}

void VideoPlayer::ShowInTexture(const Picture& picture) {
    if (!targetTexture) return;
    const auto fill = [this](const Picture& fitted) {
        // A render texture is drawn to by way of `ownTexture`; a plain one takes the pixels, which
        // have its size by now.
        if (auto* drawable = dynamic_cast<RenderTexture*>(targetTexture.get())) {
            Graphics::Blit(*Holding(fitted), drawable);
        } else {
            targetTexture->SetPixels(fitted.rgba);
        }
    };
    if (SizeOf(picture) == targetTexture->Size()) return fill(picture);
    const Vec2 shown = FittedSize(aspect, SizeOf(picture), targetTexture->Size());
    fill(Framed(picture, shown, targetTexture->Width(), targetTexture->Height()));
}

void VideoPlayer::ShowOnCamera() {
    // Camera or output may have changed since the last picture, and the old plane would go on
    // showing it.
    LeaveCamera();
    showingOn = targetCamera;
    if (!showingOn) return;
    Camera::Plane& plane = output == Output::CameraCover ? showingOn->cover : showingOn->backdrop;
    plane.texture = ownTexture;
    plane.size = FittedSize(aspect, ownTexture->Size(), showingOn->PixelSize()) / showingOn->PixelSize();
}

void VideoPlayer::LeaveCamera() {
    if (!showingOn) return;
    for (Camera::Plane* plane : {&showingOn->backdrop, &showingOn->cover}) {
        // A plane that has been given another texture since is left alone.
        if (plane->texture == ownTexture) *plane = {};
    }
    showingOn = nullptr;
}

const std::shared_ptr<Texture>& VideoPlayer::Holding(const Picture& picture) {
    if (ownTexture && ownTexture->Size() == SizeOf(picture)) {
        ownTexture->SetPixels(picture.rgba);
    } else {
        ownTexture = std::make_shared<Texture>(picture);
    }
    return ownTexture;
}

}  // namespace Engine
