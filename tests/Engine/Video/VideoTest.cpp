/*
 * Plays a short clip through a VideoPlayer and checks its pictures, sound, timing and end. The
 * fixture loads one object that is camera, sound source and player at once, and counts EndReached
 * in `ends`. Tests that look at pictures mostly send them into a texture with PlayInto() and read
 * single points as letters. The clip is red and then green below a blue part at the top, and one
 * pass lasts about a second, on which the waiting times rest.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Render/Screen.h"
#include "Engine/Video/VideoPlayer.h"
#include "Support/Listening.h"

using namespace Engine;

namespace {

class Video : public WorldTest {
public:
    Video() {
        // The sources go by track: the first track has none and stays silent, the second plays
        // through this object's own AudioSource. The white background tells the camera's empty
        // picture from the clip's colours.
        Load(
            R"([{"name": "Player", "components": {"Camera": {"background": "#ffffff"}, "AudioSource": {}, "VideoPlayer": {
                     "clip": "TestVideos/RedThenGreen.webm", "targetCamera": ".", "soundSources": [null, "."]}}}])");
        player = Find<VideoPlayer>("Player");
        player->EndReached.Join(player.Get(), [this] { ++ends; });
    }

    void PlayInto(std::shared_ptr<Texture> texture) {
        // Stopping first makes the next Play() begin at the start with the new output.
        player->Stop();
        player->output = VideoPlayer::Output::Texture;
        player->targetTexture = std::move(texture);
        player->Play();
        RunFrames();
    }

    /// The first letter of the colour at that share of the width and height; '.' for none, 'w' for white.
    static char ColourAt(const Picture& picture, float x, float y) {
        const Color c = picture.At(static_cast<int>(x * picture.width), static_cast<int>(y * picture.height));
        // Red counts 1, green 2 and blue 4, and the sum picks the letter: red with green is 3,
        // "y". Shares must stay below 1, or the point lies outside the picture.
        return ".rgybmcw"[(c.r > 0.5f) + 2 * (c.g > 0.5f) + 4 * (c.b > 0.5f)];
    }

    char Shown() const { return ColourAt(player->targetTexture->Read(), 0.5f, 0.3f); }

    Ref<VideoPlayer> player;
    int ends = 0;
};

TEST_F(Video, ShowsItsPicturesUprightAndOnTimeThenEnds) {
    // With game time standing still, the clip must still advance.
    Time::SetScale(0);
    PlayInto(std::make_shared<RenderTexture>(64, 32));
    EXPECT_EQ(Shown(), 'r');
    EXPECT_EQ(ColourAt(player->targetTexture->Read(), 0.5f, 0.95f), 'b');

    RunSeconds(0.3f);
    player->Pause();
    // The pause must not count: 0.3 + 0.1 seconds have been played at the next check, which is
    // still red. Had the second of waiting counted, the clip would be over.
    RunSeconds(1);
    player->Play();
    RunSeconds(0.1f);
    EXPECT_EQ(Shown(), 'r');
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(), 'g');
    EXPECT_EQ(ends, 0);

    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Video, EndsEachPassOfALoopAndMayBeRestartedFromItsEnd) {
    player->loop = true;
    PlayInto(std::make_shared<Texture>(Texture::Shape{64, 32}));
    RunSeconds(2.3f);
    // 2.3 seconds are two whole passes and the red start of a third.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Shown(), 'r');

    player->loop = false;
    // This handler joins the counting one, so the third end is still counted. It stops and
    // restarts the player from inside its own event, and the new pass is 0.3 seconds old at the
    // checks.
    player->EndReached.Join(player.Get(), [this] {
        player->Stop();
        player->Play();
    });
    RunSeconds(1);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Shown(), 'r');
}

TEST_F(Video, PlaysOnlyTheRoutedTrack) {
    player->Play();
    const Heard heard = Listen(*this);
    EXPECT_GT(heard.LevelAt(1000), 0.9);
    // The first track has no source, so nothing but the tone at 1000 may come through.
    EXPECT_LT(heard.LevelAt(400) + heard.LevelAt(1600), 0.05);
    player->Pause();
    EXPECT_LT(Listen(*this).Level(), 0.01);
    player->Play();
    EXPECT_GT(Listen(*this).LevelAt(1000), 0.9);
}

TEST_F(Video, FitsItsPictureInSixWays) {
    using enum VideoPlayer::Aspect;
    // The picture is twice as wide as high. For the strip of 400 by 50 the scales are 400 / 64 =
    // 6.25 and 50 / 32 = 1.5625: FitInside takes the smaller and gives 100 by 50, FitOutside the
    // larger and gives 400 by 200.
    const struct {
        VideoPlayer::Aspect aspect;
        Vec2 inSquare, inStrip;
    } cases[] = {{NoScaling, {64, 32}, {64, 32}},           {FitVertically, {400, 200}, {100, 50}},
                 {FitHorizontally, {200, 100}, {400, 200}}, {FitInside, {200, 100}, {100, 50}},
                 {FitOutside, {400, 200}, {400, 200}},      {Stretch, {200, 200}, {400, 50}}};
    for (const auto& [aspect, inSquare, inStrip] : cases) {
        EXPECT_EQ(VideoPlayer::FittedSize(aspect, {64, 32}, {200, 200}), inSquare);
        EXPECT_EQ(VideoPlayer::FittedSize(aspect, {64, 32}, {400, 50}), inStrip);
    }

    player->aspect = FitInside;
    PlayInto(std::make_shared<Texture>(Texture::Shape{100, 100}));
    std::string column;
    // Fitted inside, the picture is 100 by 50 and fills the heights from 0.25 to 0.75, so 0.2 and
    // 0.8 stay empty. The column at 0.02 shows that it reaches the sides.
    for (const float y : {0.2f, 0.3f, 0.7f, 0.8f}) column += ColourAt(player->targetTexture->Read(), 0.02f, y);
    EXPECT_EQ(column, ".rb.");
}

TEST_F(Video, CoversItsCameraUntilItStops) {
    player->output = VideoPlayer::Output::CameraCover;
    player->aspect = VideoPlayer::Aspect::NoScaling;
    player->Play();
    RunFrames();
    const Picture during = Screen::Capture();
    EXPECT_EQ(ColourAt(during, 0.5f, 0.5f), 'r');
    // Unscaled, the picture is 64 pixels wide in the middle, and this point beside it shows the
    // background.
    EXPECT_EQ(ColourAt(during, 0.3f, 0.5f), 'w');

    player->Stop();
    RunFrames();
    EXPECT_EQ(ColourAt(Screen::Capture(), 0.5f, 0.5f), 'w');
}

TEST_F(Video, ADamagedOneIsNamedAndStillEnds) {
    const std::string whole = *LoadBytes("TestVideos/RedThenGreen.webm");
    const size_t firstPicture = whole.find("\x1f\x43\xb6\x75");
    AddFile("Junk.webm", std::string(999, 'x'));
    // Everything before the mark stays whole and 20 bytes follow from it, so this file breaks off
    // later than the junk one, which is wrong from its first byte.
    AddFile("Cut.webm", whole.substr(0, firstPicture + 20));
    // Even with looping on, a damaged clip has to end once and not start over.
    player->loop = true;
    for (const std::string path : {"Junk.webm", "Cut.webm"}) {
        ends = 0;
        player->clip = LoadMedia<VideoClip>(path);
        player->Play();
        RunSeconds(0.2f);
        ExpectError(path);
        EXPECT_EQ(ends, 1) << path;
        EXPECT_FALSE(player->IsPlaying());
    }
}

}  // namespace
