/*
 * Runs small scenes frame by frame and checks the core services through what callers can observe:
 * singleton registration, timed updates, control locks, object ids and motions. Most tests load a
 * graph, call a manager through its Instance() and then step frames, since destruction and motion
 * take effect as frames run. Control locks tie the parts together, because a motion may hold flags
 * that the tests read back with IsFree. Errors the engine logs are claimed with ExpectError or
 * TakeErrors.
 */
#include "Engine/Content/Type.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/IdentifiableOptComponent.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "Support/GraphTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::Managers;
using KVT::General::Debugging::Logging;

namespace Testing {

class Counted : public KVT::General::DesingPatterns::MonoSingleton<Counted> {
public:
    // Counts Init calls on this one instance, so a value above 1 shows that the same object was
    // registered again.
    int inits = 0;

private:
    void Init() override { ++inits; }
};
ENGINE_TYPE(Counted, Behaviour);

// Reports each call to a callback, passing an empty string for the update and an apostrophe for
// the late update, so one string can record both order and phase.
struct Driven : Tracked, IUpdatedFromCoreTiming {
    explicit Driven(std::function<void(const char*)> step) : step(std::move(step)) {}
    void CoreTimingUpdate() override { step(""); }
    void CoreTimingLateUpdate() override { step("'"); }

    std::function<void(const char*)> step;
};

}  // namespace Testing

namespace {

using Testing::Counted;
using Testing::Driven;

class CoreManagers : public GraphTest {
protected:
    static Ref<SceneObject> Named(const std::string& id) {
        // The id is written through the type's field table, then resolved the way an asset
        // reference would be.
        ObjectID asset;
        asset.GetType().FindField("id")->Set(asset, id);
        return ObjectOf(asset);
    }
};

TEST_F(CoreManagers, DestroyingAnyInstanceOfASingletonClearsTheRegistration) {
    Load(R"([{"name": "First", "components": {"Counted": {}}}, {"name": "Second", "components": {"Counted": {}}}])");
    EXPECT_EQ(Counted::Instance(), Find<Counted>("First"));
    EXPECT_EQ(Find<Counted>("Second")->inits, 0);
    Destroy(Find("Second"));
    RunFrames();
    // Second was never the registered instance, yet destroying it clears the registration. The
    // next Instance() finds First again and runs its Init a second time.
    EXPECT_EQ(Counted::Instance()->inits, 2);
}

TEST_F(CoreManagers, OnlyTheDevelopmentLogTellsOfAMissingSingleton) {
    EXPECT_FALSE(Counted::Instance());
    Logging::SetDevelopmentLog(true);
    // Passing true keeps the lookup silent even with the development log on; the plain call below
    // logs the error.
    EXPECT_FALSE(Counted::Instance(true));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(Counted::Instance());
    ExpectError(" ) ERROR | Instance of Testing.Counted is not in scene.</size>");
}

TEST_F(CoreManagers, TheDriverCallsByPriorityAndOutlivesFailuresAndDeaths) {
    using Priority = CoreTimingManager::CoreTimingPriorityTableUpdate;
    LoadGraph("{}");
    std::string order;
    const auto noting = [&](std::string name) { return [&order, name](const char* phase) { order += name + phase; }; };
    Driven a(noting("a")), stage(noting("s")), newcomer(noting("n"));
    Driven camera([&](const char* phase) {
        // Leaves the late update alone, so the camera fails once, in the update, after it has
        // registered the newcomer at its own priority.
        if (*phase) return;
        CoreTimingManager::Instance()->Register(newcomer, Priority::CameraManager);
        throw std::runtime_error("jammed");
    });
    CoreTimingManager::Instance()->Register(a, Priority::LogicHandlers);
    // The temporary is destroyed at the end of this statement, before a frame runs, so "dead" must
    // not appear in the order.
    CoreTimingManager::Instance()->Register(*std::make_unique<Driven>(noting("dead")), Priority::StageManager);
    CoreTimingManager::Instance()->Register(stage, Priority::StageManager);
    CoreTimingManager::Instance()->Register(camera, Priority::CameraManager);
    RunFrames();
    // The camera goes first and throws, but n, added during that pass, still gets its turn, then s
    // and a. The late update repeats the same order.
    EXPECT_EQ(order, "nsan's'a'");
    ExpectError("jammed");
}

TEST_F(CoreManagers, ControlLocksNestAndAnnounceOnlyTheirEdges) {
    LoadGraph("{}");
    LogicControllerManager& controls = *LogicControllerManager::Instance();
    std::string heard;
    controls.FlagLock.Join(&controls, [&](Flags flag, Flags) { heard += fmt::format("+{}", static_cast<int>(flag)); });
    controls.FlagUnlock.Join(&controls,
                             [&](Flags flag, Flags) { heard += fmt::format("-{}", static_cast<int>(flag)); });
    controls.lockControl(Flags(67));
    // In two's complement -30 has bits 2, 32, 64 and 128 upwards set. Bits 2 and 64 now have two
    // holders, so only 32 is announced, and unlocking 67 afterwards frees just bit 1.
    controls.lockControl(Flags(-30));
    controls.unlockControl(Flags(67));
    EXPECT_EQ(heard, "+1+2+64+32-1");
    // Bit 128 was in the mask locked above, yet it does not count as locked, and 1 is free again.
    // The 3 below fails on bit 2, which still has a holder.
    EXPECT_TRUE(controls.CheckControl(Flags(128 + 1)));
    EXPECT_FALSE(controls.CheckControl(Flags(3)));

    // Flags are released from the lowest bit up: 2 is freed, 4 has no holder and throws, and 32 is
    // never reached, so it stays locked.
    EXPECT_THROW(controls.unlockControl(Flags(2 + 4 + 32)), std::logic_error);
    EXPECT_TRUE(IsFree(Flags(2)));
    EXPECT_FALSE(IsFree(Flags(32)));
}

TEST_F(CoreManagers, TheFirstToRegisterKeepsAnIdEvenWhileHidden) {
    LoadGraph("{}", R"(
        {"name": "First", "components": {"IdentifiableComponent": {"id": "Door", "deactivateAfterRegistration": true}}},
        {"name": "Second", "components": {"IdentifiableComponent": {"id": "Door"}}})");
    EXPECT_FALSE(Find("First")->ActiveSelf());
    // Removing the later claimant must not take the id away from the hidden first one.
    Destroy(Find("Second"));
    RunFrames();
    EXPECT_EQ(Named("Door"), Find("First"));
    Destroy(Find("First"));
    RunFrames();
    EXPECT_FALSE(Named("Door"));
}

class Motions : public GraphTest {
protected:
    Motions() {
        // An eighth of a second is exact in binary, so the expected positions follow from whole
        // steps: one step of a one-second move over 8 units is 1 unit.
        frameTime = 0.125f;
        LoadGraph("{}", R"({"name": "Box"}, {"name": "Goal", "position": [8, 0, 0], "rotation": [0, 90, 0]})");
        box = Find<Transform>("Box");
        RunFrames();
    }

    static CustomCoroutinesManager& Mover() { return *CustomCoroutinesManager::Instance(); }

    const Curve linear = Curve::Linear(0, 0, 1, 1);
    Ref<Transform> box;
};

TEST_F(Motions, AMoveStepsAtOnceHoldsItsFlagsAndLandsExactly) {
    Mover().move(box, Find<Transform>("Goal"), 1, linear, true, Flags::Input);
    Mover().rotation(box, Find<Transform>("Goal"), 1, linear);
    // The call itself takes the first step, before any frame runs. Three more frames make four
    // steps, hence x = 4.
    EXPECT_FLOAT_EQ(box->Position().x, 1);
    RunFrames(3);
    EXPECT_FLOAT_EQ(box->Position().x, 4);
    EXPECT_FALSE(IsFree());
    // These frames run past the full second, so the checks below also show that the end pose is
    // not overshot.
    RunFrames(6);
    EXPECT_TRUE(Identical(box->Position(), {8, 0, 0}));
    EXPECT_EQ(box->Rotation(), Quat::Euler(0, 90, 0));
    EXPECT_TRUE(IsFree());
}

TEST_F(Motions, OnlyPositiveAnglesTurnAndTheFlagsChooseTheWay) {
    // The negative x angle is ignored, and the last flag turns y the other way. Turns of 270 and
    // -270 degrees end in different poses, so the final rotation is enough to tell the direction.
    Mover().rotationCustom(box, 0.5f, linear, -45, 270, 0, false, true);
    RunFrames(6);
    EXPECT_LT(Angle(box->Rotation(), Quat::Euler(0, -270, 0)), 0.01f);
}

TEST_F(Motions, NoDurationInAFrameOfNoTimeArrives) {
    Time::SetScale(0);
    RunFrames();
    // Both the duration and the frame's time are zero here, so progress cannot come from dividing
    // one by the other; the move has to arrive within the call.
    Mover().move(box, Vec3{1, 2, 3}, 0, linear, true, Flags::Input);
    EXPECT_EQ(box->Position(), (Vec3{1, 2, 3}));
    Mover().rotationCustom(box, 0, linear, 0, 0, 90);
    EXPECT_LT(Angle(box->Rotation(), Quat::Euler(0, 0, 90)), 0.01f) << "a turn, which sets no end pose, too";
    RunFrames(2);
    EXPECT_LT(Angle(box->Rotation(), Quat::Euler(0, 0, 90)), 0.01f) << "and no further";
}

TEST_F(Motions, StoppingKeepsTheFlagsButLosingTheObjectFreesThem) {
    // A stopped motion does not release its lock, so Input stays held to the end of the test.
    // UseDiary is used for the second move to tell the two apart.
    Mover().StopCustomCouritine(Mover().move(box, Vec3::One, 1, linear, true, Flags::Input));
    Mover().move(box, Vec3::One, 1, linear, true, Flags::UseDiary);
    Destroy(box->Owner());
    RunFrames(2);
    EXPECT_FALSE(IsFree(Flags::Input));
    EXPECT_TRUE(IsFree(Flags::UseDiary));
}

}  // namespace
