/*
 * Checks rigid bodies, contacts, triggers, hinges and rays in small scenes built from code. Each
 * test runs at three sites that differ in position, rotation and scale; the helpers of the fixture
 * convert metres along the site's axes into world places and local sizes, so the same numbers hold
 * at each site. A frame lasts one physics step by default, so RunFrames counts steps. Many tests
 * wait for a body to fall asleep and then judge where it came to rest.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Raycast.h"
#include "Support/Near.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ContactLog : public Behaviour, public ITriggerListener, public ICollisionListener {
public:
    // Taking the lines also clears them, so each check sees only what was reported since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Collision& c) override { lines.push_back(c.own.Name() + " hits " + c.other.Name()); }
    void OnCollisionExit(const Collision& c) override { lines.push_back(c.own.Name() + " leaves " + c.other.Name()); }

    std::vector<std::string> lines;
};

ENGINE_TYPE(ContactLog, Behaviour);

struct Site {
    const char* name;
    Vec3 position, angles;
    float scale;
};

/// Every test runs at each site. Its lengths are metres along the site's axes, whatever the site's scale.
class Physics : public WorldTest, public testing::WithParamInterface<Site> {
protected:
    Physics() {
        // With frames as long as a physics step, RunFrames(n) makes n steps.
        frameTime = Time::FixedStep;
        site = SceneObject::Create("Site")->GetTransform();
        site->SetPose(GetParam().position, Quat::Euler(GetParam().angles));
        site->SetLocalScale(Vec3::One * GetParam().scale);
    }

    Vec3 At(Vec3 place) const { return site->Position() + Along(place); }
    Vec3 Along(Vec3 direction) const { return site->TransformDirection(direction); }
    // Sizes are set in local units, which the site's scale multiplies again. At scale 0.1, a side
    // of 0.02 m must be written as 0.2.
    Vec3 Local(Vec3 metres) const { return metres / GetParam().scale; }

    Ref<SceneObject> Empty(std::string name, Vec3 place, Ref<Transform> parent = {}) {
        // The new object hangs under the site unless another parent is given, and so takes on its
        // rotation and scale. The place is set in world space afterwards and counts from the site
        // in both cases.
        const auto object = SceneObject::Create(std::move(name), parent ? parent : site);
        object->GetTransform().SetPosition(At(place));
        return object;
    }

    Ref<BoxCollider> Box(std::string name, Vec3 place, Vec3 size, Ref<Transform> parent = {}) {
        const auto box = Empty(std::move(name), place, parent)->Add<BoxCollider>();
        box->SetSize(Local(size));
        return box;
    }

    /// A weightless cube without drag.
    Ref<Rigidbody> Cube(std::string name, Vec3 place, float side = 0.02f) {
        const auto body = Box(std::move(name), place, Vec3::One * side)->Owner().Add<Rigidbody>();
        body->SetUseGravity(false);
        body->SetAngularDrag(0);
        return body;
    }

    /// A level tray whose top is at the site's origin, and a die of 1 cm above it.
    Ref<Rigidbody> DieOverTray(float height) {
        // Only the turn about the vertical is kept, or the tray would slope at the tilted sites.
        // As this changes what At and Along return, it must come before anything is placed.
        site->SetRotation(Quat::Euler(0, GetParam().angles.y, 0));
        Box("Tray", {0, -0.005f, 0}, {0.1f, 0.01f, 0.1f});
        // The height is that of the die's centre, so 0.005 puts the 1 cm die right on the tray.
        const auto die = Cube("Die", {0, height, 0}, 0.01f);
        die->SetUseGravity(true);
        return die;
    }

    /// A flap 8 cm long, hinged at one end about the site's z axis.
    Ref<HingeJoint> Flap() {
        const auto box = Box("Flap", {}, {0.08f, 0.01f, 0.04f});
        // The box reaches from 0 to 8 cm along x, which leaves the object's own position at the
        // hinged end.
        box->SetCenter(Local({0.04f, 0, 0}));
        const auto hinge = box->Owner().Add<HingeJoint>();
        // A zero axis has no direction. The hinge must still work once a real axis follows.
        hinge->SetAxis(Vec3::Zero);
        hinge->SetAxis(Vec3::Forward);
        // Only the hinge was added; it brings its Rigidbody along.
        hinge->Get<Rigidbody>()->SetUseGravity(false);
        return hinge;
    }

    std::vector<std::string> Hits(Vec3 from, Vec3 direction, LayerMask layers = LayerMask::Everything()) const {
        std::vector<std::string> names;
        for (const auto& hit : RaycastAll({At(from), Along(direction)}, layers)) names.push_back(hit.collider->Name());
        return names;
    }

    bool FallsAsleep(Ref<Rigidbody> body) {
        return RunUntil([&] { return body->IsSleeping(); }, 8);
    }

    Ref<Transform> site;
};

INSTANTIATE_TEST_SUITE_P(, Physics,
                         testing::Values(Site{"Plain", {}, {}, 1},
                                         Site{"TiltedAndScaled", {1, 2, 3}, {20, 50, 10}, 0.1f},
                                         Site{"FarAway", {100, 1, -20}, {-15, 200, 5}, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_P(Physics, AMoveIsATeleportThatRespectsFrozenAxesAndReadsBackExactly) {
    const auto body = Cube("Slider", {});
    body->SetFrozen(Freeze::PositionY);
    body->Sleep();
    // The wanted place is 1 m higher, but with y frozen the body must stay at its old height while
    // x and z arrive.
    const Vec3 start = body->Position(), wanted = start + Vec3{0.0123f, 1, 0.0456f},
               reached{wanted.x, start.y, wanted.z};
    const Quat turned = Quat::Euler(11, 22, 33);
    body->MovePosition(wanted);
    body->MoveRotation(turned);
    EXPECT_FALSE(body->IsSleeping());
    // Zero steps check that the pose reads back before any physics has run; the later ones check
    // that no drift or speed follows from the teleport.
    for (int steps : {0, 1, 30}) {
        RunFrames(steps);
        EXPECT_THAT(body->GetTransform().Position(), IsExactly(reached));
        EXPECT_THAT(body->Rotation(), IsExactly(turned));
        EXPECT_THAT(body->Velocity(), IsExactly(Vec3::Zero));
    }
}

TEST_P(Physics, AForceActsForOneStepAndDragIsARate) {
    const auto body = Cube("Cube", {});
    body->SetMass(2);
    // Four frames now share a step, so the force has to wait for the next step and then act once.
    // 10 / 2 * 0.02 gives 0.1 m/s; acting in all five steps of this 0.1 s would give 0.5.
    frameTime = Time::FixedStep / 4;
    body->AddForce({10, 0, 0});
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(body->Velocity().x, 0.1f);

    frameTime = Time::FixedStep;
    body->SetDrag(5);
    RunFrames(2);
    // A drag of 5 per second takes 5 * 0.02 = 0.1 of the speed in each step.
    EXPECT_FLOAT_EQ(body->Velocity().x, 0.1f * 0.9f * 0.9f);

    body->SetFrozen(Freeze::RotationX | Freeze::RotationY);
    body->AddTorque(Along({100, 100, 100}));
    RunFrames();
    // So strong a torque on so small a cube would give a spin of thousands of radians per second,
    // so the 7 is an upper bound on it. The frozen axes are those of the body, not the world's.
    EXPECT_THAT(body->AngularVelocity(), IsWithin(1e-3f, Along({0, 0, 7})));
}

TEST_P(Physics, ASlowBodySleepsUntilItIsMovedOrPushed) {
    const auto body = Cube("Cube", {});
    body->SetVelocity({0.004f, 0, 0});
    // 18 steps are 0.36 s and 21 are 0.42 s, so a body has to be slow for a time between these two
    // before it sleeps.
    RunFrames(18);
    EXPECT_FALSE(body->IsSleeping());
    RunFrames(3);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_THAT(body->Velocity(), IsExactly(Vec3::Zero));

    // Writing a zero velocity does not wake a sleeping body, but moving its parent does.
    body->SetVelocity(Vec3::Zero);
    EXPECT_TRUE(body->IsSleeping());
    site->Translate({0, 1, 0});
    EXPECT_FALSE(body->IsSleeping());
    body->SetKinematic(true);
    ASSERT_TRUE(FallsAsleep(body));
    body->SetKinematic(false);
    body->Sleep();
    body->AddForce(Vec3::Up);
    EXPECT_FALSE(body->IsSleeping());
}

TEST_P(Physics, OnlyASlowSpinCountsAsRest) {
    const auto body = Cube("Wheel", {});
    for (auto [degreesPerSecond, sleeps] : {std::pair{4.f, false}, {2.f, true}}) {
        body->SetAngularVelocity(Along({0, degreesPerSecond * DegToRad, 0}));
        // 25 steps are half a second, longer than a resting body takes to fall asleep. The cube
        // has no angular drag, so the spin does not slow down by itself.
        RunFrames(25);
        EXPECT_EQ(body->IsSleeping(), sleeps);
    }
}

TEST_P(Physics, ABodyWithoutMassOrAnEnabledColliderStillFalls) {
    const auto die = DieOverTray(0.005f);
    die->SetMass(0);
    die->Get<Collider>()->SetEnabled(false);
    RunFrames(10);
    // Ten steps of 0.02 s under gravity give -1.962 m/s. An enabled collider would have kept the
    // die on the tray.
    EXPECT_NEAR(die->Velocity().y, -9.81f * 0.2f, 1e-3);
}

TEST_P(Physics, SolidsReportTheirMeetingAndPartingToBothSides) {
    const auto die = DieOverTray(0.005f);
    const auto onDie = die->Owner().Add<ContactLog>(), onTray = Find("Tray")->Add<ContactLog>();
    ASSERT_TRUE(FallsAsleep(die));
    die->MovePosition(At({0, 0.5f, 0}));
    RunFrames();
    // The die slept on the tray in between, and this must neither report a parting nor repeat the
    // meeting. The tray hears the same although it has no body of its own.
    EXPECT_THAT(onDie->Take(), ElementsAre("Die hits Tray", "Die leaves Tray"));
    EXPECT_THAT(onTray->Take(), ElementsAre("Tray hits Die", "Tray leaves Die"));
}

TEST_P(Physics, ADieLandsOnAThinTrayAndFallsWhenThatGoes) {
    // From 0.15 m the die arrives at about 1.7 m/s, some 3.4 cm per step. The tray is only 1 cm
    // thick, so testing for overlap at the end of each step could miss it.
    const auto die = DieOverTray(0.15f);
    const auto log = die->Owner().Add<ContactLog>();
    ASSERT_TRUE(FallsAsleep(die));
    EXPECT_THAT(die->Position(), IsWithin(0.001f, At({0, 0.005f, 0})));
    EXPECT_THAT(log->Take(), ElementsAre("Die hits Tray"));

    // Removing the support has to wake the sleeping die. No parting is reported when a collider is
    // disabled.
    Find<Collider>("Tray")->SetEnabled(false);
    RunFrames(10);
    EXPECT_LT(die->Position().y, At({}).y - 0.1f);
    EXPECT_THAT(log->Take(), IsEmpty());
}

TEST_P(Physics, MaterialsDecideWhetherThingsSlideAndBounce) {
    const auto die = DieOverTray(0.005f);
    const auto material = std::make_unique<PhysicsMaterial>();
    die->SetVelocity(Along({0.1f, 0, 0}));
    ASSERT_TRUE(FallsAsleep(die));
    // Default friction stops the die within 3 mm, while without friction it keeps its 0.1 m/s
    // below.
    EXPECT_THAT(die->Position(), IsWithin(0.003f, At({0, 0.005f, 0})));

    material->friction = 0;
    material->bounciness = 0.8f;
    die->Get<Collider>()->SetMaterial(*material);
    die->SetVelocity(Along({0.1f, 0, 0}));
    RunFrames(10);
    EXPECT_NEAR(die->Velocity().Length(), 0.1f, 0.005f);

    die->MovePosition(At({0, 0.05f, 0}));
    // A fall of 4.5 cm ends at about 0.94 m/s, so the die must bounce back with over two fifths of
    // that.
    EXPECT_TRUE(RunUntil([&] { return die->Velocity().y > 0.4f; }, 0.3f));
}

TEST_P(Physics, AKinematicBodyPushesWhatItSweepsAndIgnoresForces) {
    const auto pusher = Cube("Pusher", {}), cube = Cube("Cube", {0.05f, 0, 0}, 0.01f);
    pusher->SetKinematic(true);
    // A drag of 50 per second takes the whole speed in each step of 0.02 s, so the cube stays
    // where the pusher leaves it.
    cube->SetDrag(50);
    cube->Sleep();
    for (int step = 1; step <= 5; ++step) {
        pusher->AddForce({0, 100, 0});
        // Each move of 3 cm is longer than the 1 cm cube, so the pusher must act along its way and
        // not just where it arrives.
        pusher->MovePosition(At({0.03f * step, 0, 0}));
        RunFrames();
        EXPECT_THAT(pusher->Position(), IsExactly(At({0.03f * step, 0, 0})));
        EXPECT_THAT(pusher->Velocity(), IsExactly(Vec3::Zero));
    }
    // The pusher ends at 0.15 with its front face at 0.16, and half the cube's side adds 0.005.
    EXPECT_THAT(cube->Position(), IsWithin(0.004f, At({0.165f, 0, 0})));
}

TEST_P(Physics, AKinematicBodyThatItsParentCarriesCarriesWhatRestsOnIt) {
    site->SetRotation(Quat::Euler(0, GetParam().angles.y, 0));
    const Ref<Transform> carrier = Empty("Carrier", {})->GetTransform();
    // The kinematic body is never moved itself; only its parent is. The die does not hang under
    // the carrier, so it can follow only through friction.
    Box("Tray", {0, -0.005f, 0}, {0.1f, 0.01f, 0.1f}, carrier)->Owner().Add<Rigidbody>()->SetKinematic(true);
    const auto die = Cube("Die", {0, 0.005f, 0}, 0.01f);
    die->SetUseGravity(true);
    ASSERT_TRUE(FallsAsleep(die));
    for (int step = 1; step <= 60; ++step) {
        // One millimetre per step adds up to 6 cm, more than the 5 cm from the tray's centre to
        // its edge. A die left behind would lose its support.
        carrier->SetPosition(At({0.001f * step, 0, 0}));
        RunFrames();
    }
    EXPECT_THAT(die->Position(), IsWithin(0.003f, At({0.06f, 0.005f, 0}))) << "it rides on the tray, not left behind";
}

TEST_P(Physics, AStoppedHingedBodyStaysExactlyAsItWasWritten) {
    const auto hinge = Flap();
    const auto body = hinge->Get<Rigidbody>();
    body->AddTorque(Along({0.05f, 0.05f, 0.05f}));
    RunFrames(10);
    EXPECT_GT(hinge->Angle(), 2);
    // The torque acts about three axes, but the hinge lets only the turn about z through and holds
    // the pivot in place.
    EXPECT_THAT(body->Position(), IsWithin(1e-4f, At({})));

    const Quat written = site->Rotation() * Quat::Euler(0, 0, 45);
    body->MoveRotation(written);
    // The place is read after the turn, so the exact comparison below judges only the calls that
    // follow.
    const Vec3 place = body->Position();
    body->SetVelocity(Vec3::Zero);
    body->SetAngularVelocity(Vec3::Zero);
    // Each of these changes touches the body's state or its mass properties. None of them may
    // nudge a body at rest, not even in the last bit.
    body->SetKinematic(true);
    body->SetKinematic(false);
    body->SetFrozen(Freeze::RotationX);
    body->SetMass(0);
    body->SetCenterOfMass(Local({0.5f, 0, 0}));
    body->Get<Collider>()->SetEnabled(false);
    RunFrames(5);
    EXPECT_THAT(body->Rotation(), IsExactly(written));
    EXPECT_THAT(body->Position(), IsExactly(place));
    EXPECT_THAT(body->AngularVelocity(), IsExactly(Vec3::Zero));
    EXPECT_NEAR(hinge->Angle(), 45, 0.01);
}

TEST_P(Physics, AFlapFallsOntoItsLimitAndOnWhenThatIsLowered) {
    const auto hinge = Flap();
    const auto body = hinge->Get<Rigidbody>();
    hinge->SetUseLimits(true);
    body->SetUseGravity(true);
    // The flap first falls to -20 degrees. Lowering the limit must wake it so that it falls on,
    // and raising it to -10 must push the flap back up against gravity.
    for (float limit : {-20.f, -50.f, -10.f}) {
        hinge->SetLimits({limit, 90});
        ASSERT_TRUE(FallsAsleep(body));
        EXPECT_LT(Angle(body->Rotation(), site->Rotation() * Quat::Euler(0, 0, limit)), 0.1f) << limit;
        EXPECT_THAT(body->Position(), IsWithin(1e-4f, At({})));
    }
}

TEST_P(Physics, HingeLimitsSpanSeveralTurnsAndFollowAMovedParent) {
    const auto hinge = Flap();
    const auto body = hinge->Get<Rigidbody>();
    hinge->SetUseLimits(true);
    // 500 degrees are a full turn and 140 more. The rotation alone cannot tell 140 from 500, so
    // the hinge has to count turns, or the flap would spin on past its limit.
    hinge->SetLimits({0, 500});
    // The parent moves after the hinge was set up, and the pivot must come along.
    site->Translate({1, 0, 0});
    site->Rotate(Vec3{30, 40, 50});
    for (int step = 0; step < 100; ++step) {
        // Leaving the parent in the middle of the motion must lose neither the pivot nor the turns
        // counted so far.
        if (step == 20) body->GetTransform().SetParent({});
        body->AddTorque(Along({0, 0, 0.5f}));
        RunFrames();
    }
    EXPECT_LT(Angle(body->Rotation(), site->Rotation() * Quat::Euler(0, 0, 500)), 0.1f);
    EXPECT_THAT(body->Position(), IsWithin(2e-4f, At({})));
}

TEST_P(Physics, AHingeCarriesItsBodyWithTheConnectedOne) {
    const auto hinge = Flap();
    const auto frame = Cube("Frame", {});
    const auto body = hinge->Get<Rigidbody>();
    hinge->SetConnectedBody(frame);
    ASSERT_TRUE(FallsAsleep(body));
    // The cube and the flap overlap at the pivot, so a collision between them would push them
    // apart.
    EXPECT_THAT(body->Position(), IsWithin(1e-5f, At({}))) << "joined bodies must not collide";

    frame->SetVelocity(Along({0.2f, 0, 0}));
    RunFrames(10);
    // Both bodies have the default mass, so the 0.2 m/s of one is shared as 0.1 m/s each. The push
    // runs along the flap and through the pivot, so it causes no turn.
    EXPECT_THAT(body->Velocity(), IsWithin(0.005f, Along({0.1f, 0, 0})));
    EXPECT_THAT(body->Position(), IsWithin(1e-4f, frame->Position()));
}

TEST_P(Physics, AContactStopsAWheelThatIsPinnedByFrozenAxes) {
    const auto arm = Box("Arm", {}, {0.1f, 0.01f, 0.01f})->Owner().Add<Rigidbody>();
    arm->SetFrozen(Freeze::Position | Freeze::RotationX | Freeze::RotationY);
    Box("Peg", {0, 0.04f, 0}, Vec3::One * 0.01f);
    arm->SetAngularVelocity(Along({0, 0, 2}));
    ASSERT_TRUE(FallsAsleep(arm));
    // The top of the arm lies 5 mm off its middle line and meets the peg's lower corner at (0.005,
    // 0.035) after about 73.7 degrees.
    EXPECT_NEAR(Angle(arm->Rotation(), site->Rotation()), 74, 3);
    EXPECT_THAT(arm->Position(), IsExactly(At({})));
}

TEST_P(Physics, TriggersReportEachPairOnceToBothSidesAndTheBody) {
    const auto zone = Empty("Zone", {0.1f, 0, 0})->Add<SphereCollider>();
    zone->SetRadius(Local({0.02f}).x);
    zone->SetTrigger(true);
    // The wall lies inside the zone from the start. Neither has a body, so this pair must not be
    // reported.
    Box("Wall", {0.1f, 0, 0}, Vec3::One * 0.01f);
    const auto body = Empty("Cart", {})->Add<Rigidbody>();
    body->SetKinematic(true);
    const auto tip = Box("Tip", {}, Vec3::One * 0.01f, body->GetTransform());
    tip->SetTrigger(true);
    const auto inZone = zone->Owner().Add<ContactLog>(), onBody = body->Owner().Add<ContactLog>();
    // A disabled listener still hears of triggers.
    onBody->SetEnabled(false);
    const auto stepAt = [&](Vec3 place) {
        body->GetTransform().SetPosition(At(place));
        // 30 steps are long enough for the body to fall asleep inside the zone, which must not
        // lead to a second report.
        RunFrames(30);
    };

    // The tip's nearest corner is 1.5 cm away on both axes, so about 2.1 cm from the centre, just
    // outside the radius of 2 cm.
    stepAt({0.08f, 0.02f, 0});
    EXPECT_THAT(inZone->Take(), IsEmpty()) << "only the bounds overlap";
    stepAt({0.08f, 0, 0});
    EXPECT_THAT(inZone->Take(), ElementsAre("enter Tip"));
    EXPECT_THAT(onBody->Take(), ElementsAre("enter Zone"));

    tip->SetEnabled(false);
    RunFrames();
    tip->SetEnabled(true);
    RunFrames();
    stepAt({0.074f, 0, 0});
    // Disabling the tip reports no exit, but enabling it again reports a new entry. At 0.074 its
    // face is 2.1 cm from the centre, which gives the one exit.
    EXPECT_THAT(inZone->Take(), ElementsAre("enter Tip", "exit Tip"));

    // The tip goes back to a place where it was heard before, so only the layer can keep it
    // silent.
    tip->Owner().SetLayer(LayerNamed("InputArea"));
    stepAt({0.08f, 0, 0});
    EXPECT_THAT(inZone->Take(), IsEmpty());
}

TEST_P(Physics, MeshesAreHitFromTheFrontAndCarryAHull) {
    // The negative z scale mirrors the mesh and so reverses the winding of its triangles. The top
    // must still count as the front.
    Load(R"([{"name": "Table", "scale": [0.2, 0.02, -0.2], "components": {"MeshCollider": {"mesh": "Cube"}}},
             {"name": "Pebble", "position": [0.03, 0.05, 0], "scale": 0.02,
              "components": {"Rigidbody": {}, "MeshCollider": {"mesh": "Cube", "convex": true}}}])");
    const Vec3 origin = GetParam().position;
    // Loaded objects stand at the root and not under the site, so they are moved to its position
    // by hand.
    for (const char* name : {"Table", "Pebble"}) Find(name)->GetTransform().Translate(origin, Space::World);
    ASSERT_TRUE(FallsAsleep(Find<Rigidbody>("Pebble")));
    // The table's top is at 0.01 and the pebble is 2 cm high, so its centre rests at 0.02.
    EXPECT_THAT(Find<Rigidbody>("Pebble")->Position(), IsWithin(0.002f, origin + Vec3{0.03f, 0.02f, 0}));

    const auto hit = Raycast({origin + Vec3::Up, Vec3::Down});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsWithin(2e-5f, origin + Vec3{0, 0.01f, 0}));
    // This ray starts inside the table and meets the bottom only from behind, which is no hit.
    EXPECT_FALSE(Raycast({origin, Vec3::Down}));
}

TEST_P(Physics, RaysHitEachColliderOnceNearestFirstAndSeeEveryChange) {
    const auto far = Box("Far", {0, 0, 0.3f}, Vec3::One * 0.01f), near = Box("Near", {0, 0, 0.1f}, Vec3::One * 0.01f);
    near->SetTrigger(true);
    // The direction's length does not matter, and triggers are hit like solids.
    EXPECT_THAT(Hits({}, {0, 0, 5}), ElementsAre("Near", "Far"));
    EXPECT_THAT(Hits({0, 0, 0.1f}, Vec3::Forward), ElementsAre("Far"));
    // The ray starts right on the near face of the box, and this counts as inside.
    EXPECT_THAT(Hits({0, 0, 0.095f}, Vec3::Forward), ElementsAre("Far"));
    EXPECT_THAT(Hits({}, Vec3::Zero), IsEmpty());
    // The near face is 0.095 m away, just out of reach.
    EXPECT_FALSE(Raycast({At({}), Along(Vec3::Forward)}, LayerMask::Everything(), 0.09f));

    far->Owner().SetLayer(9);
    EXPECT_THAT(Hits({}, Vec3::Forward, LayerMask::Of(9)), ElementsAre("Far"));
    // Rays for every layer still pass over this one. No frame runs between these changes and the
    // rays, so each change must take effect at once.
    far->Owner().SetLayer(IgnoreRaysLayer);
    near->GetTransform().SetPosition(At({0.02f, 0, 0.1f}));
    EXPECT_THAT(Hits({}, Vec3::Forward), IsEmpty());
    // Its centre is 2 cm aside, so a box 5 cm wide reaches 5 mm past the ray, which the 1 cm box
    // missed.
    near->SetSize(Local(Vec3::One * 0.05f));
    EXPECT_THAT(Hits({}, Vec3::Forward), ElementsAre("Near"));
    near->SetEnabled(false);
    EXPECT_THAT(Hits({}, Vec3::Forward), IsEmpty());
}

TEST_P(Physics, RaysMeetShapesWhereTheirSurfacesAre) {
    // The box has no thickness, but it must be hit from above and from below.
    Box("Plane", {}, {200, 0, 200});
    const auto capsule = Empty("Capsule", {1, 1, 0})->Add<CapsuleCollider>();
    capsule->SetRadius(Local({0.01f}).x);
    capsule->SetHeight(Local({0.06f}).x);
    Empty("Ball", {2, 1, 0})->Add<SphereCollider>()->SetRadius(Local({0.05f}).x);

    const struct {
        Vec3 from, point, normal;
    } cases[] = {{{0.3f, 0.5f, 0}, {0.1f, 0, 0.2f}, Vec3::Up},
                 {{0.3f, -0.5f, 0}, {0.1f, 0, 0.2f}, Vec3::Down},
                 {{1, 1.1f, -0.2f}, {1, 1.015f, -0.01f}, Vec3::Back},
                 {{1, 2, 0}, {1, 1.03f, 0}, Vec3::Up},
                 {{2.03f, 2, 0}, {2.03f, 1.04f, 0}, {0.6f, 0.8f, 0}}};
    for (const auto& [from, point, normal] : cases) {
        const auto hit = Raycast({At(from), Along(point - from)});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsWithin(5e-5f, At(point)));
        EXPECT_THAT(hit->normal, IsWithin(5e-3f, Along(normal)));
    }
}

TEST_P(Physics, RefusesWhatIsNotFiniteAndSurvivesAZeroScale) {
    const auto die = DieOverTray(0.005f);
    die->AddForce({NAN, 0, 0});
    die->MoveRotation({0, Infinity, 0, 1});
    die->Get<BoxCollider>()->SetSize({1, NAN, 1});
    die->GetTransform().SetPosition({0, 0, NAN});
    // Each of the four calls reports one error and leaves the die as it was, so it still rests on
    // the tray below.
    EXPECT_EQ(TakeErrors().size(), 4u);
    RunFrames(5);
    EXPECT_THAT(die->Position(), IsWithin(3e-4f, At({0, 0.005f, 0})));

    die->Owner().Add<HingeJoint>();
    // Local sizes and hinge anchors cannot be converted back through a zero scale, but the pose
    // must stay finite.
    site->SetLocalScale(Vec3::Zero);
    RunFrames(5);
    EXPECT_TRUE(IsFinite(die->Position()));
}

TEST_P(Physics, ATumblingHeapRepeatsBitForBit) {
    const auto run = [&] {
        Restart();
        // Restart begins a new world, so the site has to be made again before anything hangs on
        // it.
        site = SceneObject::Create("Site")->GetTransform();
        site->SetPosition(GetParam().position);
        site->SetLocalScale(Vec3::One * GetParam().scale);
        std::vector<Ref<Rigidbody>> dice{DieOverTray(0.01f)};
        for (int i = 1; i < 5; ++i) {
            // Each die starts 1.5 cm higher than the last and 3 mm further aside, so they do not
            // overlap at first and topple as they land.
            dice.push_back(Cube("Die", {0.003f * i, 0.01f + 0.015f * i, 0}, 0.01f));
            dice.back()->SetUseGravity(true);
        }
        std::vector<float> trace;
        for (int step = 0; step < 40; ++step) {
            RunFrames();
            for (const auto& die : dice)
                trace.insert(trace.end(), {die->Position().x, die->Position().y, die->Rotation().z});
        }
        return trace;
    };
    // The floats are compared without tolerance, so a single different bit that changes a value in
    // any of the 40 steps fails the test.
    EXPECT_EQ(run(), run());
}

}  // namespace
