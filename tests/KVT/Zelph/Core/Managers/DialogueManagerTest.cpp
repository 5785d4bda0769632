/*
 * Plays a two-part dialogue in a small theatre scene and checks the signals, locks, voice and
 * subtitle it produces. The fixture marks the dialogue's signals on a trail, and TakeTrail returns
 * what has gathered since the last call, so each expectation covers just the latest step. A part
 * runs from its start signal through its voice to its end signal, then waits for a tap before the
 * next part or the finish. Tests move along that path with RunSeconds and Tap, or through graph
 * operations.
 */
#include "KVT/Zelph/Core/Managers/DialogueManager.h"

#include "Engine/Content/Resources.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::Managers;

namespace {

// Builds the dialogue and its speaker afresh for each test. The first part names all its signals
// and both lock sets; the second has only start and end signals, and names a "Line" that a dubbing
// folder can supply.
class Dialogue : public TheatreTest {
public:
    Dialogue() {
        AddFile("Talk.json", R"({"type": "DialogueDescriptor", "DialogueFinishedSignal": "done", "DialogueParts": [
            {"PartLocalKey": "CHRONICLE_3", "lipSyncID": "Keeper", "lipSyncData": {"voice": "Low.wav", "mouth": "9"},
             "PartStartSignal": "start1", "PartEndSignal": "end1", "PartForwardSignal": "forward1",
             "PartContinueSignal": "on1", "LockedFlagsInThisPart": "UseDiary", "LockedFlagsWaitingForContinue": "UsePowers"},
            {"PartLocalKey": "CHRONICLE_9", "lipSyncID": "Keeper", "dialogueDescriptor": "Line",
             "lipSyncData": {"voice": "High.wav"}, "PartStartSignal": "start2", "PartEndSignal": "end2"}]})");
        Open(R"({"template": "Templates/Dialogue"},
                {"name": "Keeper", "components": {"IdentifiableComponent": {"id": "Keeper"}, "LipSync": {}, "EyeController": {}}})",
             Marking({"done", "start1", "end1", "forward1", "on1", "start2", "end2"}));
    }

    static DialogueManager& Manager() { return *DialogueManager::Instance(); }
    static void Start() { Manager().StartDialogue(LoadAsset<DialogueDescriptor>(ActiveScene(), "Talk")); }

    void Tap() {
        mouse.Tap(Place::OfScreen({0.5f, 0.6f}));
        // Gives the tap a few frames to take effect before the caller reads the trail.
        RunFrames(4);
    }

    /// How far across the screen the subtitle's bright pixels reach; 0 when there are none.
    static float SubtitleReach() {
        const Picture screen = Screen::Capture();
        // Goes from the right edge inwards, so the first bright pixel found is the farthest one.
        // Only the sixth of the rows from y = 0 is searched, every second row, to keep the rest of
        // the scene out.
        for (int x = screen.width - 1; x > 0; --x) {
            for (int y = 0; y < screen.height / 6; y += 2) {
                if (screen.At(x, y).r > 0.7f) return static_cast<float>(x) / screen.width;
            }
        }
        return 0;
    }
};

TEST_F(Dialogue, PlaysLineByLineUnderItsLocks) {
    Start();
    RunSeconds(0.4f);
    // Starting again while the dialogue runs has no effect: the trail holds a single start1.
    Start();
    EXPECT_EQ(TakeTrail(), "start1");
    EXPECT_GT(Listen(*this).LevelAt(400), 0.9);
    EXPECT_FALSE(IsFree(Flags::UseDiary));
    EXPECT_EQ(Find<EyeController>("Keeper")->lookAtAmount, 1);

    RunSeconds(2);
    EXPECT_EQ(TakeTrail(), "end1");
    // The locks change hands when the voice ends: the flag held during the part is freed and the
    // one for the wait is taken.
    EXPECT_TRUE(IsFree(Flags::UseDiary) && !IsFree(Flags::UsePowers));
    // A press held this long is not a tap, so the dialogue keeps waiting.
    mouse.Hold(Place::OfScreen({0.5f, 0.6f}), 0.4f);
    RunFrames(4);
    EXPECT_EQ(TakeTrail(), "");

    Tap();
    EXPECT_EQ(TakeTrail(), "on1 start2");
    RunSeconds(1.1f);
    Tap();
    // The second part names neither a forward nor a continue signal, so only its end and the
    // dialogue's finish show up.
    EXPECT_EQ(TakeTrail(), "end2 done");
    EXPECT_TRUE(IsFree() && !Manager().DialogueInProgress());
}

TEST_F(Dialogue, ATapCutsALineShortUnlessForbidden) {
    Start();
    RunSeconds(0.3f);
    Manager().SetCanUseFForContDialogue(false);
    Tap();
    EXPECT_EQ(TakeTrail(), "start1");
    Manager().SetCanUseFForContDialogue(true);
    Tap();
    // Cutting a line sends the forward signal first and then the ordinary end signal, and the
    // voice falls silent.
    EXPECT_EQ(TakeTrail(), "forward1 end1");
    EXPECT_LT(Listen(*this).Level(), 0.01);
}

TEST_F(Dialogue, ACancelledOneReleasesItsLocksAndNeverFinishes) {
    Start();
    // Each part takes two taps, one to cut its voice and one to go on, so four taps finish both
    // parts. The cancelled runs below thus also show that a finished dialogue can start again.
    for (int tap = 0; tap < 4; ++tap) {
        RunSeconds(0.3f);
        Tap();
    }
    ASSERT_THAT(TakeTrail(), testing::EndsWith("done"));

    // The first run is cancelled while the voice plays, the second while waiting for a tap. The
    // trails must hold no "done", and both kinds of lock must be free.
    for (const auto& [seconds, trail] : {std::pair{0.5f, "start1"}, {1.5f, "start1 end1"}}) {
        Start();
        RunSeconds(seconds);
        Manager().CancelDialogue();
        RunFrames(2);
        EXPECT_EQ(TakeTrail(), trail);
        EXPECT_TRUE(IsFree() && !Manager().DialogueInProgress());
    }
}

TEST_F(Dialogue, APauseHoldsTheVoiceAlsoWhileThePanelOpens) {
    Start();
    // Pausing and resuming straight after the start falls before the first part begins, as the
    // empty trail shows.
    TogglePause();
    TogglePause();
    EXPECT_EQ(TakeTrail(), "");
    RunSeconds(0.5f);

    TogglePause();
    // A tap during the pause must not cut the line; the trail at the end still holds just start1.
    Tap();
    EXPECT_LT(Listen(*this, 1).Level(), 0.01);
    TogglePause();
    // The voice resumes from about the half second it had played, so neither the tap's frames nor
    // the listening moved it on.
    EXPECT_NEAR(Find<AudioSource>("Keeper")->Position(), 0.5, 0.05);
    EXPECT_GT(Listen(*this).LevelAt(400), 0.9);
    EXPECT_EQ(TakeTrail(), "start1");
}

TEST_F(Dialogue, TheSubtitleFollowsTheVoiceAndStaysWholeInAnotherLanguage) {
    // The results fit a fade that begins at 20 and is 10 wide: 25 is halfway, 127.5 rounded to
    // 128, and 30 is fully transparent.
    EXPECT_EQ(DialogueManager::CharAlpha(20, 10, 25), 128);
    EXPECT_EQ(DialogueManager::CharAlpha(20, 10, 30), 0);
    Start();
    RunSeconds(0.6f);
    EXPECT_THAT(SubtitleReach(), testing::FloatNear(0.45f, 0.1f));
    RunSeconds(1);
    EXPECT_GT(SubtitleReach(), 0.68);

    // The voice has ended by now, so the new language's text must appear whole instead of being
    // revealed from the start.
    LocalisationManager::Instance()->LanguagePackLoad("FR");
    RunFrames(2);
    EXPECT_THAT(Find<Text>("Subtitles/Text")->GetText(), testing::StartsWith("Elle"));
    EXPECT_GT(SubtitleReach(), 0.68);
}

TEST_F(Dialogue, GraphsStartSteerAndCancelIt) {
    // Builds the JSON of one graph node. Doubled braces are literal ones for fmt, and the value
    // defaults to false, which is what forbids the tap below.
    const auto steer = [](const char* operation, const char* value = "false") {
        return fmt::format(R"({{"type": "Dialogue", "dialogueOperation": "{}", "value": {}}})", operation, value);
    };
    Open(R"({"template": "Templates/Dialogue"},
            {"name": "Keeper", "components": {"IdentifiableComponent": {"id": "Keeper"}, "LipSync": {}}})",
         fmt::format(R"("graph": {{"on": {{"start1": {}, "end1": {}, "start2": {},
             "talk": {{"type": "Dialogue", "dialogueDescriptor": "Talk"}}, "forbid": {}, "forward": {}, "hush": {}}}}})",
                     Mark("start1"), Mark("end1"), Mark("start2"), steer("CanUseFForContDialogue"),
                     steer("FastForwardDialogue"), steer("CancelDialogue")));
    const auto signal = [&](const char* name) {
        Find<LogicHandler>("Stalls")->SendSignal(name);
        RunSeconds(0.4f);
        return TakeTrail();
    };
    EXPECT_EQ(signal("talk"), "start1");
    EXPECT_EQ(signal("forbid"), "");
    Tap();
    EXPECT_EQ(TakeTrail(), "") << "a tap may not cut it short";
    // The graph may cut the line although taps are forbidden. The forward signal is sent too but
    // has no mark in this graph, so only end1 is seen.
    EXPECT_EQ(signal("forward"), "end1");
    // Cancels during the wait after the first part, so start2 never comes.
    EXPECT_EQ(signal("hush"), "");
    EXPECT_TRUE(IsFree() && !Manager().DialogueInProgress());
}

TEST_F(Dialogue, NamedLinesComeFromTheFolderOfTheDubbingGroup) {
    AddFile("LipSync/Dubbed/0/Line.json", R"({"type": "LipSyncClip", "voice": "Low.wav"})");
    AddFile("Scenes/Dubbed.json", R"({"objects": [
        {"name": "Core", "components": {"CoreTimingManager": {}, "ComponentsManager": {}, "LogicControllerManager": {}}},
        {"template": "Theatre"}, {"template": "Templates/Dialogue", "with": {"dialogues": "Talk"}},
        {"name": "Keeper", "components": {"IdentifiableComponent": {"id": "Keeper"}}}]})");
    Load("Dubbed");
    RunFrames();
    const auto& parts = LoadAsset<DialogueDescriptor>(ActiveScene(), "Talk")->DialogueParts;
    // The clip in the folder named after the scene and group 0 replaces the part's own High.wav.
    EXPECT_EQ(parts[1].lipSyncData->Voice()->Name(), "Low");

    Manager().UpdateDialogueDescriptors(1);
    // Group 1 has no such file, so the named line loses its clip, while the first part names no
    // line and keeps its own.
    EXPECT_TRUE(parts[0].lipSyncData && !parts[1].lipSyncData);
    Start();
    // Three taps suffice here instead of four, because the second part has no voice to cut.
    for (int tap = 0; tap < 3; ++tap) {
        RunSeconds(0.3f);
        Tap();
    }
    EXPECT_FALSE(Manager().DialogueInProgress()) << "a line without a voice only waits for its tap";
}

}  // namespace
