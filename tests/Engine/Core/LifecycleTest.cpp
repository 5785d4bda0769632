/*
 * Records the callbacks that components receive and compares their order. A component writes a
 * line to a journal held by the world, then runs an action the test may have attached, which can
 * switch, destroy or fail something in the middle of a callback. Tests run a frame, take the
 * journal, which empties it, and compare it with the expected list. The last test does the same
 * for events, whose listeners join, leave and die during a call.
 */
#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A type of its own, so that WorldLocal can hold one journal for a world and drop it with that
// world.
struct Journal : std::vector<std::string> {};

/// Notes each callback as "Name.callback", then does what the test has hung on it.
class Witness : public Behaviour {
public:
    static void Describe(Type<Witness>& type) { type.Field("hidesOnWake", &Witness::hidesOnWake); }

    // Actions by the callback's bare name, such as "start", without the object's name.
    std::map<std::string, std::function<void()>> on;

private:
    // Writes before it acts, so the line stands even when the action throws, and lines caused by
    // the action come after it.
    void Note(const std::string& callback) {
        WorldLocal<Journal>().push_back(Name() + "." + callback);
        if (on.contains(callback)) on[callback]();
    }

    // An object that hides itself here is noted as woken but gets no enable and no start.
    void Wake() override {
        Note("wake");
        if (hidesOnWake) Owner().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedStep() override { Note("fixed"); }
    void FrameStep() override { Note("frame"); }
    void LateStep() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    bool hidesOnWake = false;
};

class LastWitness : public Witness {
public:
    // A higher order runs later, so this class follows plain Witnesses even when it comes first in
    // the scene.
    static void Describe(Type<LastWitness>& type) { type.ExecutionOrder(10); }
};

ENGINE_TYPE(Witness, Behaviour);
ENGINE_TYPE(LastWitness, Witness);

class ObjectLife : public WorldTest {
protected:
    // A frame as long as a fixed step holds exactly one of them, which makes the lists
    // predictable.
    ObjectLife() { frameTime = Time::FixedStep; }

    // Hands over the lines and leaves an empty journal, so the next call returns just what came
    // after.
    static std::vector<std::string> Heard() { return std::exchange(WorldLocal<Journal>(), {}); }

    // One frame gets wake, enable and start over with, and their lines are thrown away.
    void LoadAndSettle(const std::string& scene) {
        Load(scene);
        RunFrames();
        Heard();
    }
};

// A disabled component still wakes, while one on an inactive object hears nothing. Wake and enable
// come in pairs, object by object, during loading. Start waits for the first frame, and from then
// on a phase ends for A and Last before the next begins.
TEST_F(ObjectLife, CallbacksComeInOrder) {
    Load(R"([{"name": "Last", "components": {"LastWitness": {}}},
             {"name": "A", "components": {"Witness": {}}},
             {"name": "Off", "components": {"Witness": {"enabled": false}}},
             {"name": "Shy", "components": {"Witness": {"hidesOnWake": true}}},
             {"name": "Hidden", "active": false, "components": {"Witness": {}}}])");
    EXPECT_THAT(Heard(), ElementsAre("A.wake", "A.enable", "Off.wake", "Shy.wake", "Last.wake", "Last.enable"));
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A.start", "Last.start", "A.fixed", "Last.fixed", "A.frame", "Last.frame",
                                     "A.late", "Last.late"));
}

TEST_F(ObjectLife, WhatAStartActivatesStartsBeforeLaterOrders) {
    Load(R"([{"name": "Last", "components": {"LastWitness": {}}}, {"name": "A", "components": {"Witness": {}}},
             {"name": "B", "active": false, "components": {"Witness": {}}}])");
    Find<Witness>("A")->on["start"] = [&] { Find("B")->SetActive(true); };
    Heard();
    // Too short for a fixed step, so none appears in the list.
    frameTime = 0.001f;
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A.start", "B.wake", "B.enable", "B.start", "Last.start", "A.frame", "B.frame",
                                     "Last.frame", "A.late", "B.late", "Last.late"));
}

TEST_F(ObjectLife, SwitchingOffAndOnStepsOnceAFrameAndStartsOnce) {
    LoadAndSettle(R"([{"name": "A", "components": {"Witness": {}}}])");
    const auto witness = Find<Witness>("A");
    witness->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A.disable"));
    // Ends enabled after several switches. The component must not be entered twice for stepping,
    // nor start again.
    for (bool enabled : {true, false, true}) witness->SetEnabled(enabled);
    Heard();
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A.fixed", "A.frame", "A.late"));
}

// Destroying B during the frame step still lets C finish its frame and late steps. Inside the
// destroy callback C's reference is valid, but searches no longer find it. A, doomed in that
// callback, goes in the same frame.
TEST_F(ObjectLife, DestructionWaitsForTheLateStepsAndHidesTheTreeFirst) {
    LoadAndSettle(R"([{"name": "A", "components": {"Witness": {}}},
                      {"name": "B", "children": [{"name": "C", "components": {"Witness": {}}}]}])");
    const auto killer = Find<Witness>("A"), victim = Find<Witness>("C");
    killer->on["frame"] = [&] { Destroy(Find("B")); };
    victim->on["destroy"] = [&] {
        EXPECT_TRUE(victim);
        EXPECT_THAT(SceneObject::FindAllAnywhere<Witness>(), ElementsAre(killer));
        Destroy(killer->Owner());
    };
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A.fixed", "C.fixed", "A.frame", "C.frame", "A.late", "C.late", "C.disable",
                                     "C.destroy", "A.disable", "A.destroy"));
    EXPECT_FALSE(victim);
    EXPECT_FALSE(killer);
}

TEST_F(ObjectLife, ADoomedComponentIsNoLongerFoundAndADelayCountsGameTime) {
    LoadAndSettle(R"([{"name": "A", "components": {"Witness": {}}}])");
    const auto object = Find("A");
    const auto witness = object->Get<Witness>();
    // The reference holds until the frame ends, though the object stops finding the component at
    // once.
    Destroy(witness);
    EXPECT_TRUE(witness);
    EXPECT_FALSE(object->Get<Witness>());

    Destroy(object, 1);
    // Two seconds at scale 0 do not count towards the delay of one second, but they do complete
    // the component's destruction, which had no delay.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_FALSE(witness);
    ASSERT_TRUE(object);
    Time::SetScale(1);
    RunSeconds(1.1f);
    EXPECT_FALSE(object);
}

TEST_F(ObjectLife, AFailingCallbackIsLoggedAndCostsNobodyElseTheirTurn) {
    LoadAndSettle(R"([{"name": "Room", "children": [{"name": "A", "components": {"Witness": {}}}]},
                      {"name": "B", "components": {"Witness": {}}}])");
    // Using an empty Ref throws. The message gives the scene, the object's path and the component,
    // and B still gets its turn.
    Find<Witness>("A")->on["frame"] = [] { Ref<Transform>()->Position(); };
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Test: Room/A (Witness): used an empty reference to Transform"));
    EXPECT_THAT(Heard(), testing::Contains("B.frame"));
}

TEST_F(ObjectLife, QuittingComesBeforeDestructionAndStaticsEndWithTheWorld) {
    LoadAndSettle(R"([{"name": "A", "components": {"Witness": {}}}])");
    std::vector<std::string> last;
    // Copied from inside the last callback, because the journal ends together with the world that
    // Restart replaces.
    Find<Witness>("A")->on["destroy"] = [&] { last = WorldLocal<Journal>(); };
    Restart();
    EXPECT_THAT(last, ElementsAre("A.quit", "A.disable", "A.destroy"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ObjectLife, NoFixedStepRunsAtTimeScaleZeroAndALongFrameIsClamped) {
    LoadAndSettle(R"([{"name": "A", "components": {"Witness": {}}}])");
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A.frame", "A.late"));
    EXPECT_EQ(Time::Delta(), 0);
    Time::SetScale(1);
    // A frame of 60 seconds would bring a long run of fixed steps. Fewer than 20 lines, with frame
    // and late among them, show that the time was cut.
    world->RunFrame(60);
    EXPECT_LT(Heard().size(), 20u);
}

TEST_F(ObjectLife, AnEventCallsASnapshotAndSkipsTheDead) {
    struct Counter : Tracked {
        void Add(int amount) { total += amount; }
        int total = 0;
    };
    Event<int> event;
    Counter first, second, latecomer;
    auto dead = std::make_unique<Counter>();
    // Runs first and changes the list while it is being called. Second is still called with 1,
    // having been there at the start, while the latecomer waits for the next Raise. Leaving twice
    // does no harm, the destroyed listener is skipped, and the exception is logged without
    // stopping the others.
    event.Join(&first, [&](int) {
        event.Leave(&second, &Counter::Add);
        event.Leave(&second, &Counter::Add);
        event.Join(&latecomer, &Counter::Add);
        dead.reset();
        throw std::runtime_error("oops");
    });
    event.Join(dead.get(), &Counter::Add);
    event.Join(&second, &Counter::Add);

    event.Raise(1);
    ExpectError("oops");
    // Otherwise this handler would run again and throw once more. The second Raise then reaches
    // the latecomer alone, so its total is 10 and second stays at 1.
    event.LeaveAll(&first);
    event.Raise(10);
    EXPECT_EQ(second.total, 1);
    EXPECT_EQ(latecomer.total, 10);
}

}  // namespace
