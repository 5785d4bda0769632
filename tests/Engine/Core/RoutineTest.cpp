/*
 * Drives coroutines through a simulated world and checks in which frame each one goes on. A test
 * starts routines on a Runner, advances the world with RunFrames and compares the runner's notes,
 * whose entries read name@frame, so that they record both the frame and the order within it. Where
 * the lifetime of a routine matters, a shared token held by it shows through its use count whether
 * the coroutine's storage is gone.
 */
#include "Engine/Core/Behaviour.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Runner : public Behaviour {
public:
    // Both parameters are taken by value because a coroutine keeps them in its own frame; a
    // reference could dangle by the time the wait is over.
    template <class Wait>
    Routine Await(Wait wait, std::string name) {
        co_await wait;
        Note(name);
    }

    Routine Twice() {
        co_await EndOfFrame{};
        Note("first");
        co_await EndOfFrame{};
        Note("second");
    }

    /// Holds a token, so that a test can tell when its frame has been freed.
    Routine Interrupt(std::function<void()> interruption, std::shared_ptr<int> token) {
        co_await NextFrame{};
        interruption();
        Note("ran on " + std::to_string(*token));
        co_await NextFrame{};
        Note("never");
    }

    Routine Nothing() { co_return; }

    Routine Fail() {
        co_await NextFrame{};
        throw std::runtime_error("slipped");
    }

    void Note(const std::string& name) { notes.push_back(fmt::format("{}@{}", name, Time::Frame())); }

    std::function<void()> onStep;
    std::vector<std::string> notes;

private:
    void FrameStep() override {
        // The callback is taken out of the field before it is called, so it runs in one frame only
        // and may itself set a new one.
        if (onStep) std::exchange(onStep, {})();
    }
};

class Routines : public WorldTest {
protected:
    Routines() { frameTime = 0.01f; }

    Ref<Runner> runner = SceneObject::Create("Runner")->Add<Runner>();
};

TEST_F(Routines, EachWaitResumesInItsFrame) {
    // The routines are started inside a frame step, so each of these waits begins in the middle of
    // frame 1.
    runner->onStep = [&] {
        runner->StartRoutine(runner->Await(Seconds{0.05f}, "seconds"));
        runner->StartRoutine(runner->Await(Seconds{0}, "zero"));
        runner->StartRoutine(runner->Await(NextFrame{}, "next"));
        runner->StartRoutine(runner->Await(AfterFixedStep{}, "fixed"));
        runner->StartRoutine(runner->Twice());
    };
    RunFrames(10);
    // With frames of 0.01 s, the 0.05 s begun in frame 1 are over in frame 6. A wait of zero
    // seconds still lasts until the next frame. The end of frame 1 is yet to come when Twice
    // starts, so its first note falls in frame 1 and its second in frame 2, after the other waits.
    EXPECT_THAT(runner->notes, ElementsAre("first@1", "fixed@2", "zero@2", "next@2", "second@2", "seconds@6"));
}

TEST_F(Routines, OnlyRealSecondsPassInAPauseAndDisablingStopsNothing) {
    Time::SetScale(0);
    runner->StartRoutine(runner->Await(Seconds{0.02f}, "game"));
    runner->StartRoutine(runner->Await(RealSeconds{0.02f}, "real"));
    runner->SetEnabled(false);
    RunFrames(10);
    // At a time scale of 0 the game clock stands still, while 0.02 real seconds pass in two frames
    // of 0.01 s.
    EXPECT_THAT(runner->notes, ElementsAre("real@2"));
}

TEST_F(Routines, OneThatIsStoppedFromWithinRunsOnToItsNextWait) {
    RoutineHandle handle;
    const std::function<void()> interruptions[] = {
        [&] { runner->StopRoutine(handle); },
        [&] { runner->StopAllRoutines(); },
        [&] { runner->Owner().SetActive(false); },
    };
    for (const auto& interruption : interruptions) {
        const auto token = std::make_shared<int>(7);
        handle = runner->StartRoutine(runner->Interrupt(interruption, token));
        RunFrames();
        EXPECT_FALSE(handle);
        // A count of one means that only the test still holds the token: the coroutine frame was
        // freed along with its copy.
        EXPECT_EQ(token.use_count(), 1);
        RunFrames();
        EXPECT_THAT(std::exchange(runner->notes, {}), ElementsAre(testing::StartsWith("ran on 7")));
    }
    // The last interruption left the owner inactive, so the start is refused and gives an empty
    // handle.
    EXPECT_FALSE(runner->StartRoutine(runner->Await(NextFrame{}, "inactive")));
}

TEST_F(Routines, AwaitingGoesOnWhenTheOtherEndsIsStoppedOrHadEnded) {
    const RoutineHandle ended = runner->StartRoutine(runner->Nothing());
    EXPECT_FALSE(ended);
    runner->StopRoutine(ended);
    const RoutineHandle finishing = runner->StartRoutine(runner->Await(Seconds{0.03f}, "inner"));
    const RoutineHandle endless = runner->StartRoutine(runner->Await(Seconds{99}, "never"));
    runner->StartRoutine(runner->Await(ended, "ended"));
    runner->StartRoutine(runner->Await(finishing, "finished"));
    runner->StartRoutine(runner->Await(endless, "stopped"));
    RunFrames(4);
    runner->StopRoutine(endless);
    RunFrames();
    // Awaiting a routine that has ended does not suspend, so that note is made during
    // StartRoutine, still in frame 0. The inner wait of 0.03 s ends in frame 3 and wakes its
    // waiter in the same frame. The stop comes after frame 4, and its waiter goes on in frame 5.
    EXPECT_THAT(runner->notes, ElementsAre("ended@0", "inner@3", "finished@3", "stopped@5"));
}

TEST_F(Routines, AFailureEndsTheRoutineAndDestructionFreesTheRest) {
    const auto token = std::make_shared<int>();
    const RoutineHandle failing = runner->StartRoutine(runner->Fail());
    RunFrames();
    ExpectError("Runner (Runner): slipped");
    EXPECT_FALSE(failing);

    runner->StartRoutine(runner->Interrupt([] {}, token));
    Destroy(runner);
    RunFrames(3);
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
