/*
 * Plays short text scripts on a small scene and checks what reaches the object played on, and what
 * message a script gives when it cannot go on. Dial turns pointer events into running sums that
 * the tests read back. Begin builds the scene anew, so objects have to be looked up again after
 * it. FailureOf starts with Begin and turns a ScriptFailure into its text, or gives an empty
 * string if the script ran through.
 */
#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerHandlers.h"
#include "Support/PlayTest.h"

using namespace Engine;

namespace {

/// Adds up how far the pointer has gone round it and along with it, and complains when it is asked to.
struct Dial : Behaviour, IPotentialDragHandler, IDragHandler {
    // A press sets a new starting point, so the way from the end of an earlier drag is not
    // counted.
    void OnInitializePotentialDrag(PointerEvent& event) override { last = Arm(event); }
    void OnDrag(PointerEvent& event) override {
        // Has to come before the next line, which moves last on. Signed steps are added, so the
        // sum can pass 360.
        turned += SignedAngle(last, Arm(event), Vec3::Back);
        moved += Arm(event) - std::exchange(last, Arm(event));
    }
    void FrameStep() override {
        if (Input::TypedText() == "fail now") Log::Error("the dial has jammed");
        if (Input::KeyDown(Key::Escape)) World::Current().RequestQuit();
    }
    Vec3 Arm(const PointerEvent& event) const {
        return GetTransform().InverseTransformPoint(event.currentHit.worldPosition);
    }

    Vec3 last, moved;
    float turned = 0;
};

ENGINE_TYPE(Dial, Behaviour);

class Scripts : public PlayTest {
public:
    Scripts() { Begin(); }

    void Begin() {
        Restart();
        Load(R"([
            {"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}, "PhysicsRayCaster": {}, "EventSystem": {}}},
            {"name": "Big dial", "position": [0.1, 0, 0.5], "components": {"Dial": {}, "BoxCollider": {"size": [0.2, 0.2, 0]}}},
            {"name": "Hidden", "active": false}, {"name": "Behind", "position": [0, 0, -1]}])");
    }

    std::string FailureOf(std::string_view script) {
        Begin();
        std::string failure;
        try {
            Play(script);
        } catch (const ScriptFailure& error) {
            failure = error.what();
        }
        TakeErrors();
        return failure;
    }
};

TEST_F(Scripts, TurnAndDragFollowAPointOfTheObject) {
    for (const char* device : {"mouse", "finger"}) {
        Begin();
        const auto dial = Find<Dial>("Big dial");
        // Angles are taken about Back, so the turn about z counts down: 400 - 30 = 370.
        Play(fmt::format("use {} # Either will do.\n\nturn \"Big dial\" 400\nturn \"Big dial\" 30 about z", device));
        EXPECT_NEAR(dial->turned, 370, 0.5f);
        // Turning has moved the pointer as well, so this sum starts afresh.
        dial->moved = {};
        Play(R"(drag "Big dial"@-0.05,0,0 by 0.1,0.02,0 in 0.2)");
        EXPECT_LT(Distance(dial->moved, {0.1f, 0.02f, 0}), 1e-3f);
    }
}

TEST_F(Scripts, WhatIsCoveredCannotBePlayed) {
    // Additive keeps the dial in the scene. The lid at z 0.3 lies in front of the dial at 0.5 and
    // is wider, so it takes the pointer.
    Load(R"([{"name": "Lid", "position": [0, 0, 0.3], "components": {"BoxCollider": {"size": [1, 1, 0]}}}])",
         LoadMode::Additive);
    Play("turn \"Big dial\" 90");
    EXPECT_EQ(Find<Dial>("Big dial")->turned, 0);
}

TEST_F(Scripts, AFailureNamesItsLine) {
    // Comment lines count towards the line number. An error logged during a command is laid to
    // that command, unless an expect error follows; then that line fails if the text differs.
    for (auto [script, failure] : std::initializer_list<std::pair<const char*, const char*>>{
             {"wait 1000\njump", "script:2: jump: unknown command \"jump\""},
             {"expect actve Hidden", "unknown condition \"actve\". Did you mean \"active\"?"},
             {"wait soon", "\"soon\" is not a number"},
             {"tap 1,2 3", "\"3\" is a word too many"},
             {"type \"open", "a quote is not closed"},
             {"tap Nothing", "there is no object \"Nothing\""},
             {"tap Hidden", "there is no active object \"Hidden\""},
             {"tap Behind", "\"Behind\" is not on the screen"},
             {"# Never.\nuntil active Hidden within 0.1",
              "script:2: until active Hidden within 0.1: not so; it is inactive"},
             {"type \"fail now\"\nwait 1", "script:1: type \"fail now\": unexpected error: the dial has jammed"},
             {"type \"fail now\"\nexpect error rusted", "script:2: expect error rusted: not so"},
             {"key Escape\nwait 1", "script:1: key Escape: the game has quit"},
             {"expect quit", "the game is running"}}) {
        EXPECT_THAT(FailureOf(script), testing::HasSubstr(failure));
    }
}

TEST_F(Scripts, WhatIsExpectedIsNoFailure) {
    // The last script passes because quit ends it: tap Nothing would fail if it were reached.
    for (const char* script : {"type \"fail now\"\nexpect error jammed\nwait 0.1", "key Escape\nuntil quit",
                               "expect not active Hidden\nquit\ntap Nothing"}) {
        EXPECT_EQ(FailureOf(script), "");
    }
}

}  // namespace
