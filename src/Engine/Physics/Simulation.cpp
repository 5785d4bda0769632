#include "Engine/Physics/Simulation.h"

#include <algorithm>
#include <list>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/SolverBody.h"

namespace Engine {
namespace {

/// A step is cut up until nothing travels further at once, or a falling die would pass through a tray.
constexpr float LongestTravel = 0.005f;
constexpr int MostParts = 16;

/// How deep solids may rest in one another without being pushed apart.
constexpr float Slop = 5e-5f;

/// The "physics" section of the project.
struct PhysicsSettings {
    struct Exemption {
        static void Describe(Type<Exemption>& type) {
            type.Field("layers", &Exemption::layers).Field("with", &Exemption::with);
        }

        LayerMask layers, with;
    };

    static void Describe(Type<PhysicsSettings>& type) {
        type.Field("gravity", &PhysicsSettings::gravity).Field("noContact", &PhysicsSettings::noContact);
    }

    Vec3 gravity{0, -9.81f, 0};
    std::vector<Exemption> noContact;
};

/// What cannot be read is logged with its place, and the rest is used.
PhysicsSettings ReadPhysicsSettings() {
    PhysicsSettings read;
    if (const Json* section = ProjectSettings().Find("physics")) {
        Attempt(*section, [&] { ReadRecord(*section, read); });
    }
    return read;
}

void CheckPhysicsSettings() {
    ReadPhysicsSettings();
}

}  // namespace

ENGINE_CONTENT_CHECK(CheckPhysicsSettings);

Simulation::Simulation() : colliders([this](const Rigidbody& a, const Rigidbody& b) { return AreJoined(a, b); }) {
    settings.m_numIterations = 20;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_linearSlop = 2 * ColliderProxy::Skin + Slop;
    settings.m_leastSquaresResidualThreshold = 1e-14;

    // Every overlap is undone by position alone. By default that starts at 4 cm, and anything less becomes speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_splitImpulseTurnErp = 1;
    settings.m_erp2 = 0.6;

    // Well above what gravity adds in a step, or a bouncy thing would never lie still.
    settings.m_restitutionVelocityThreshold = 0.5;

    ReadSettings();
    Schedule(Phase::Physics, [this] { Step(); });
}

void Simulation::ReadSettings() {
    const PhysicsSettings read = ReadPhysicsSettings();
    gravity = read.gravity;
    for (const auto& [layers, with] : read.noContact) colliders.Ignore(layers, with);
}

bool Simulation::AreJoined(const Rigidbody& a, const Rigidbody& b) const {
    return std::ranges::any_of(hinges, [&](const HingeJoint* hinge) {
        return (hinge->body == &a && hinge->connectedBody == &b) || (hinge->body == &b && hinge->connectedBody == &a);
    });
}

void Simulation::Step() {
    std::erase_if(awake, [](SolverBody* body) { return body->Dismiss(); });
    FollowHinges();
    const int parts = Begin();
    for (int part = 1; part <= parts; ++part) {
        colliders.FindContacts();
        if (!awake.empty()) Advance(Time::FixedStep / parts, static_cast<float>(part) / parts);
    }
    colliders.FindContacts();
    for (SolverBody* body : awake) body->End();
    colliders.Report();
}

// Here and below, moving one body can wake others, so `awake` is walked by index.
int Simulation::Begin() {
    float travel = 0;
    for (SolverBody* body : awake) travel = std::max(travel, body->Begin());

    // Placing a parent would shift a child that had already been placed.
    std::ranges::stable_sort(awake, {}, &SolverBody::Depth);
    for (size_t i = 0; i < awake.size(); ++i) awake[i]->Sweep(0);
    return Clamp(CeilToInt(travel / LongestTravel), 1, MostParts);
}

void Simulation::Advance(float seconds, float shareDone) {
    for (SolverBody* body : awake) body->Load(gravity, seconds);
    Solve(seconds);
    for (size_t i = 0, loaded = awake.size(); i < loaded; ++i) {
        awake[i]->Sweep(shareDone);
        awake[i]->Integrate(seconds);
    }
    MendHinges();
}

void Simulation::Solve(float seconds) {
    const auto orGround = [&](SolverBody* body) -> btRigidBody& { return body ? *body : ground; };

    std::list<HingeConstraint> joints;
    std::vector<btTypedConstraint*> constraints;
    for (const HingeJoint* hinge : hinges) {
        SolverBody *own = Dynamic(hinge->body), *other = Dynamic(hinge->connectedBody);
        if (own || other) constraints.push_back(&joints.emplace_back(*hinge, orGround(own), orGround(other), seconds));
    }

    // The contacts were found between colliders. For as long as the solver runs they are between their bodies.
    const auto& contacts = colliders.SolidContacts();
    std::vector<btPersistentManifold*> manifolds;
    for (const auto& [manifold, sides] : contacts) {
        manifold->setBodies(&orGround(sides[0]->ActiveBody()), &orGround(sides[1]->ActiveBody()));
        manifolds.push_back(manifold);
    }
    if (constraints.empty() && manifolds.empty()) return;

    std::vector<btCollisionObject*> bodies(awake.begin(), awake.end());
    for (int index = 0; btCollisionObject * body : bodies) body->setWorldArrayIndex(index++);
    settings.m_timeStep = seconds;
    solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                      settings, nullptr, &colliders.Dispatcher());

    for (const auto& [manifold, sides] : contacts) manifold->setBodies(&sides[0]->Object(), &sides[1]->Object());
}

void Simulation::FollowHinges() {
    const auto stirs = [](const Ref<Rigidbody>& body) {
        return body && body->solverBody && body->solverBody->IsStirring();
    };
    const auto rouse = [](const Ref<Rigidbody>& body) {
        if (body && body->IsSleeping() && !body->IsKinematic()) body->WakeUp();
    };
    for (HingeJoint* hinge : hinges) {
        if (stirs(hinge->connectedBody)) rouse(hinge->body);
        if (stirs(hinge->body)) rouse(hinge->connectedBody);
        if (hinge->body && !hinge->body->IsSleeping()) hinge->Follow();
    }
}

void Simulation::MendHinges() {
    for (HingeJoint* hinge : hinges) {
        SolverBody *own = Dynamic(hinge->body), *other = Dynamic(hinge->connectedBody);
        if (!own && !other) continue;
        const Transform& transform = hinge->GetTransform();
        if (const auto correction = hinge->Correction()) {
            const auto [position, rotation] = *correction;
            if (own) {
                own->Correct(position, rotation);
            } else {
                const Quat back = transform.Rotation() * rotation.Inverse();
                other->Correct(transform.Position() + back * (hinge->connectedBody->Position() - position),
                               (back * hinge->connectedBody->Rotation()).Normalized());
            }
        }
        hinge->mount.localPosition = transform.LocalPosition();
    }
}

SolverBody* Simulation::Dynamic(const Ref<Rigidbody>& body) {
    return body && body->solverBody && body->solverBody->IsDynamic() ? body->solverBody.get() : nullptr;
}

}  // namespace Engine
