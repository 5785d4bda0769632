/*
 * Runs an Animator and a ClipPlayer on one small scene, a box with a lid, and checks the lid's
 * pose, the current state and the events raised. The fixture loads the scene before each test; a
 * test then sets parameters or plays a state, and runs frames for that to take effect.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Receives the clips' events, which call its methods by the names given in Describe.
class Chime : public Behaviour {
public:
    static void Describe(Type<Chime>& type) {
        type.Method("Ring", &Chime::Ring, "note").Method("Vanish", &Chime::Vanish);
    }

    void Ring(int note) { notes.push_back(note); }
    void Vanish() { Owner().SetActive(false); }

    std::vector<int> notes;
};

// Keeps its count in the animator's own parameter, where a test can read it and where it is reset
// with the rest.
class CountsEntries : public StateBehaviour {
    void OnStateEnter(Animator& animator, int) override {
        animator.SetInteger("Entries", animator.GetInteger("Entries") + 1);
    }
};

ENGINE_TYPE(Chime, Behaviour);
ENGINE_TYPE(CountsEntries, StateBehaviour);

class Animation : public WorldTest {
protected:
    // An eighth of a second is exact in binary, so times add up without rounding and poses can be
    // compared for equality.
    Animation() {
        frameTime = 0.125f;
        Load(R"({"assets": {
          "Shut": {"type": "AnimationClip", "tracks": {"Lid:Transform.localPosition.y": [[0, 0]]}},
          "Wide": {"type": "AnimationClip", "tracks": {"Lid:Transform.localPosition.y": [[0, 8]]}},
          "Flip": {"type": "AnimationClip", "tracks": {"Lid:Transform.localEulerAngles.x": [[0, 0], [2, 180]],
                                                       "Lid:SceneObject.active": [[0, true], [2, false]]}},
          "Peal": {"type": "AnimationClip", "loop": true, "length": 0.5, "events": [[0, "Ring", 1], [0.25, "Ring", 2]]},
          "Gone": {"type": "AnimationClip", "events": [[0.25, "Vanish"]]}},
          "objects": [{"name": "Box", "children": [{"name": "Lid", "position": [3, 1, 0]}], "components": {
            "Chime": {}, "ClipPlayer": {"clips": ["Flip", "Peal"]},
            "Animator": {"controller": {
              "parameters": {"Open": false, "Go": "trigger", "Entries": 0},
              "states": {
                "Closed": {"clip": "Shut", "transitions": {"to": "Opened", "when": {"Open": true}, "duration": 0.5}},
                "Opened": {"clip": "Wide", "behaviours": {"type": "CountsEntries"}},
                "Flip": {"clip": "Flip", "transitions": {"to": "Closed"}},
                "Gone": {"clip": "Gone"}},
              "anyState": {"to": "Flip", "when": {"Go": true}},
              "layers": [{"weight": 0, "states": {"Lift": {"clip": "Wide"}}}]}}}}]})");
        animator = Find<Animator>("Box");
        lid = Find<Transform>("Lid");
    }

    Ref<Animator> animator;
    Ref<Transform> lid;
};

TEST_F(Animation, ATransitionBlendsWhileTheSourceIsStillCurrent) {
    animator->SetBool("Open", true);
    // A parameter that the controller lacks is ignored.
    animator->SetBool("NoSuchThing", true);
    EXPECT_FALSE(animator->IsInTransition());
    // Two frames are 0.25 s of the 0.5 s transition, so the lid is halfway between 0 and 8. The
    // clips have no track for x, which stays 3.
    RunFrames(2);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_EQ(lid->LocalPosition(), (Vec3{3, 4, 0}));
    RunFrames(2);
    EXPECT_TRUE(animator->IsInState("Opened"));
    EXPECT_EQ(lid->LocalPosition().y, 8);
    EXPECT_EQ(animator->GetInteger("Entries"), 1);
}

TEST_F(Animation, ATriggerIsUsedOnceAndAnExitTimeLeadsOn) {
    animator->SetTrigger("Go");
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Flip"));
    EXPECT_FALSE(animator->GetBool("Go"));
    // The way from Flip to Closed has no condition and is taken as the two-second clip ends. The
    // clip's last key hides the lid, and Shut has no track that would show it again.
    RunSeconds(2);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FALSE(lid->Owner().ActiveSelf());
}

TEST_F(Animation, PlayingAtATimeShowsJustThatPose) {
    for (float phase : {0.25f, 0.75f, 0.9f, 0.1f}) {
        // The phase is a share of the clip, so 0.25 turns the lid 45 degrees. The next frame must
        // show that pose without moving on, as one frame's advance would add 11.25 degrees. The
        // last phase goes backwards.
        animator->Play("Flip", 0, phase);
        RunFrames();
        EXPECT_LT(Angle(lid->LocalRotation(), Quat::Euler(180 * phase, 0, 0)), 0.01f) << phase;
    }
}

TEST_F(Animation, ALayerIsLaidOverByItsWeight) {
    for (float weight : {0.25f, 1.f, 0.f}) {
        // The base layer holds the lid at 0 and this one at 8, so a weight of 0.25 gives 2, and 0
        // gives the base pose back.
        animator->SetLayerWeight(1, weight);
        RunFrames();
        EXPECT_EQ(lid->LocalPosition().y, 8 * weight);
    }
}

TEST_F(Animation, OnlyUnscaledTimeRunsInAPause) {
    Time::SetScale(0);
    animator->SetBool("Open", true);
    RunSeconds(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
    animator->unscaledTime = true;
    RunSeconds(1);
    EXPECT_TRUE(animator->IsInState("Opened"));
}

TEST_F(Animation, DeactivationResetsEvenFromAnEvent) {
    animator->SetInteger("Entries", 5);
    // No transition leads to Gone. Its event at 0.25 s deactivates the box while the animator is
    // still running the clip.
    animator->Play("Gone");
    RunSeconds(1);
    ASSERT_FALSE(animator->Owner().ActiveSelf());
    animator->Owner().SetActive(true);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_EQ(animator->GetInteger("Entries"), 0);
}

TEST_F(Animation, AClipPlayerRaisesEventsEachRoundAndEndsAClipThatDoesNotLoop) {
    const auto player = Find<ClipPlayer>("Box");
    player->Play("Peal");
    // Eight frames are one second, two rounds of the half-second clip. The third round's first
    // note, due just at the end, is not yet raised.
    RunFrames(8);
    EXPECT_THAT(Find<Chime>("Box")->notes, ElementsAre(1, 2, 1, 2));
    player->Play("Flip");
    // A quarter of a second beyond the clip's end, the lid still holds its last key.
    RunSeconds(2.25f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_LT(Angle(lid->LocalRotation(), Quat::Euler(180, 0, 0)), 0.01f);
}

}  // namespace
