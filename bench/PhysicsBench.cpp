/*
 * Sets the engine's physics against two yardsticks. The step benchmark runs the same grid of cubes
 * through the engine and through a bare Bullet world, so the ratio shows what the engine adds. The
 * ray benchmark compares the engine with itself, among many colliders and among few, to show how
 * the cost grows with their number.
 */
#include <btBulletDynamicsCommon.h>

#include <list>

#include "Engine/Physics/Raycast.h"
#include "Engine/Physics/Rigidbody.h"
#include "Ratio.h"

using namespace Engine;

namespace {

constexpr int Bodies = 200;
// Of the 200 cubes, those at 0, 20, 40 and so on up to 180 are kept spinning, which makes 10.
constexpr int AwakeEvery = 20;
constexpr float Side = 0.05f;

/// Far enough apart for Bullet not to keep a cube awake for its neighbour's sake.
Vec3 GridPlace(int index, int across) {
    // With 15 across, index 17 falls in column 2 of row 1, at {0.6, 0.025, 0.3}. Half a side of
    // height rests the cube on a floor whose top is at zero, and 0.25 is left between neighbours.
    constexpr float spacing = 0.3f;
    return {index % across * spacing, Side / 2, index / across * spacing};
}

Ref<SceneObject> AddBox(Vec3 position, Vec3 size) {
    const auto object = SceneObject::Create("Box");
    object->GetTransform().SetPosition(position);
    object->Add<BoxCollider>()->SetSize(size);
    return object;
}

/// Cubes on a floor, of which some are kept spinning.
class Cubes {
public:
    Cubes() {
        AddBox({0, -0.5f, 0}, {10, 1, 10});
        for (int i = 0; i < Bodies; ++i) bodies.push_back(AddBox(GridPlace(i, 15), Vec3::One * Side)->Add<Rigidbody>());
    }

    void Step() {
        for (int i = 0; i < Bodies; i += AwakeEvery) bodies[i]->SetAngularVelocity({0, 6, 0});
        world.RunFrame(Time::FixedStep);
    }

private:
    // Declared before the bodies and built before the constructor's own code, which creates
    // objects in it.
    World world{BenchOptions()};
    std::vector<Ref<Rigidbody>> bodies;
};

/// The same in Bullet's own world, with its own settings.
class BareCubes {
public:
    BareCubes() {
        // By default Bullet refreshes the bounds of sleeping bodies too, which would burden the
        // baseline with the 190 cubes at rest.
        world.setForceUpdateAllAabbs(false);
        Add(floorShape, 0, {0, -0.5f, 0});
        for (int i = 0; i < Bodies; ++i) cubes.push_back(&Add(cubeShape, 1, GridPlace(i, 15)));
    }

    void Step() {
        for (int i = 0; i < Bodies; i += AwakeEvery) {
            // In Bullet, setting a velocity does not wake a body that has gone to sleep.
            cubes[i]->activate();
            cubes[i]->setAngularVelocity({0, 6, 0});
        }
        // With no substeps allowed, Bullet takes one step of exactly the time given instead of
        // gathering time towards its own fixed step.
        world.stepSimulation(Time::FixedStep, 0);
    }

private:
    btRigidBody& Add(btCollisionShape& shape, btScalar mass, Vec3 position) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        // The world and the cubes keep pointers to the bodies, so they live in a list, which never
        // moves its elements. A mass of zero makes a body static, as the floor is.
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), {position.x, position.y, position.z}));
        world.addRigidBody(&body);
        return body;
    }

    // Bullet takes half extents, so this is the same 10 x 1 x 10 floor as in Cubes.
    btBoxShape floorShape{{5, 0.5, 5}};
    btBoxShape cubeShape{{Side / 2, Side / 2, Side / 2}};
    std::list<btRigidBody> bodies;
    std::vector<btRigidBody*> cubes;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last and so destroyed first, while the bodies, the solver and the dispatcher that
    // it points to still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

void PhysicsStep(benchmark::State& state) {
    Cubes ours;
    BareCubes bare;
    const auto run = [](auto& cubes) {
        for (int step = 0; step < 150; ++step) cubes.Step();
    };
    // One untimed run of each gives the cubes that are not spun 150 steps to come to rest.
    run(ours);
    run(bare);
    MeasureRatio(
        state, 2, [&] { run(ours); }, [&] { run(bare); });
}

double SecondsOfRaysAmong(int colliders, int across) {
    World world(BenchOptions());
    for (int i = 0; i < colliders; ++i) AddBox(GridPlace(i, across), Vec3::One * Side);
    double quickest = 1;
    for (int round = 0; round < 20; ++round) {
        quickest = std::min(quickest, SecondsOf([&] {
                                for (int i = 0; i < 1000; ++i) {
                                    const Vec3 eye{0, 3, -1};
                                    // Each ray aims at the centre of a box. Among 10 boxes each is
                                    // aimed at 100 times, among 1000 once.
                                    benchmark::DoNotOptimize(Raycast({eye, GridPlace(i % colliders, across) - eye}));
                                }
                            }));
    }
    return quickest;
}

void Rays(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // A hundred times the colliders may cost ten times as much. Each call destroys its world
        // before it returns, so the two never overlap.
        ReportRatio(state, 10, SecondsOfRaysAmong(1000, 32), SecondsOfRaysAmong(10, 3));
    }
}

BENCHMARK(PhysicsStep);
BENCHMARK(Rays)->Iterations(1);

}  // namespace
