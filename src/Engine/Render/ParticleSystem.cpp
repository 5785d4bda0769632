/*
 * Spawns, moves and draws small quads that face the camera. ParticleStepper steps the live systems
 * in the Layout phase; Step moves the old particles before it emits new ones, so a new one is
 * first shown at its start with age 0. Particles are kept in simulation space, the object's own or
 * the world's, and SimulationToWorld leads out of it for drawing, bounds and forces. Play, Stop
 * and Pause work through the flags `emitting` and `paused`, which Step reads.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Live.h"

namespace Engine {

/// Steps the live systems once all has moved. They have random numbers of their own, so that no decoration changes
/// how a run goes.
class ParticleStepper {
public:
    ParticleStepper() {
        Schedule(Phase::Layout, [] {
            if (Time::Delta() <= 0) return;
            for (ParticleSystem* system : Live<ParticleSystem>::All()) system->Step(Time::Delta());
        });
    }

    // Each system takes a seed from here when it is enabled and draws from its own generator
    // afterwards.
    Random seeds;
};

ENGINE_TYPE(WindZone, Component);
ENGINE_TYPE(ParticleSystem, Renderer);

void WindZone::Describe(Type<WindZone>& type) {
    type.Field("radius", &WindZone::radius).Field("strength", &WindZone::strength);
}

Vec3 WindZone::AccelerationAt(Vec3 point) const {
    const Vec3 inward = GetTransform().Position() - point;
    // The pull fades from full strength at the centre to nothing at the radius: with radius 4, a
    // point at distance 1 gets 0.75 of it. A negative strength pushes away.
    return inward.Normalized() * (strength * InverseLerp(radius, 0, inward.Length()));
}

void WindZone::OnEnable() {
    Live<WindZone>::Add(this);
}

void WindZone::OnDisable() {
    Live<WindZone>::Remove(this);
}

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
    type.Field("time", &Burst::time).AtLeast(0).Field("count", &Burst::count).AtLeast(0);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .AtLeast(0)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("rate", &ParticleSystem::rate)
        .AtLeast(0)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .AtLeast(0)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("box", &ParticleSystem::box)
        .Field("surface", &ParticleSystem::surface)
        .Field("simulation", &ParticleSystem::simulation)
        .Field("lifetime", &ParticleSystem::lifetime)
        .AtLeast(0)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("variation", &ParticleSystem::variation)
        .Field("color", &ParticleSystem::color)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("acceleration", &ParticleSystem::acceleration)
        .Field("drag", &ParticleSystem::drag)
        .Field("turbulence", &ParticleSystem::turbulence)
        .Field("wind", &ParticleSystem::wind)
        .Field("stretch", &ParticleSystem::stretch)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : FindAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    // Clearing `paused` as well lets the particles that are left live out their time.
    for (const auto& system : FindAllInChildren<ParticleSystem>()) system->emitting = system->paused = false;
}

void ParticleSystem::Pause() {
    // `emitting` stays as it was, so Play carries on in the middle of the cycle.
    for (const auto& system : FindAllInChildren<ParticleSystem>()) system->paused = true;
}

void ParticleSystem::Clear() {
    for (const auto& system : FindAllInChildren<ParticleSystem>()) system->particles.clear();
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {GetTransform().Position(), {}};
    Vec3 low = particles[0].position, high = low;
    for (const Particle& particle : particles) {
        low = Min(low, particle.position);
        high = Max(high, particle.position);
    }
    Bounds bounds = Bounds::FromMinMax(low, high).Transformed(SimulationToWorld());
    bounds.extents += Vec3::One * size;
    return bounds;
}

void ParticleSystem::Submit(const Camera& camera, std::vector<DrawCall>& calls) {
    if (particles.empty()) return;
    const Mat4 toWorld = SimulationToWorld();
    const Vec3 cameraRight = camera.GetTransform().Right(), ahead = camera.GetTransform().Forward();
    sprites.Clear();
    for (const Particle& particle : particles) {
        const float phase = particle.age / particle.lifetime;
        const float half = particle.size * sizeOverLife.Evaluate(phase) / 2;
        const Vec3 trail = ProjectOnPlane(toWorld.TransformVector(particle.velocity) * stretch, ahead);
        // A particle that does not move across the view has no trail to follow and lines up with
        // the camera.
        const Vec3 along = trail == Vec3::Zero ? cameraRight : trail.Normalized();
        const Vec3 right = along * half + trail / 2, up = Cross(ahead, along) * half;
        // Moving back by half the trail keeps the front edge half a size ahead of the particle:
        // with size 1 and a trail of 2 the quad runs from 2.5 behind to 0.5 ahead.
        const Vec3 center = toWorld.TransformPoint(particle.position) - trail / 2;
        const Color tint = color * colorOverLife.Evaluate(phase);
        sprites.AddQuad({center - right - up, {0, 0}, tint}, {center - right + up, {0, 1}, tint},
                        {center + right + up, {1, 1}, tint}, {center + right - up, {1, 0}, tint});
    }
    sprites.Changed();
    calls.push_back(DrawCall::Of(sprites, SharedMaterial().Get()));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Live<ParticleSystem>::Add(this);
    random.Seed(WorldLocal<ParticleStepper>().seeds.Bits());
    // A negative maximum would turn into a huge unsigned size.
    particles.reserve(std::max(maxParticles, 0));
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Live<ParticleSystem>::Remove(this);
    particles.clear();
    emitting = paused = false;
}

void ParticleSystem::Begin() {
    paused = false;
    // A system that is already emitting keeps its place in the cycle; a stopped one starts again
    // from zero.
    if (!std::exchange(emitting, true)) cycleTime = owed = 0;
}

void ParticleSystem::Step(float seconds) {
    if (paused) return;
    if (!particles.empty()) Move(seconds);
    if (!emitting) return;

    for (const Burst& burst : bursts) {
        // The window includes its start but not its end, so a burst on the border between two
        // steps goes off once, and one at time 0 goes off in the first step.
        if (burst.time >= cycleTime && burst.time < cycleTime + seconds) Emit(burst.count);
    }
    owed += std::max(rate, 0.f) * seconds;
    // Whole particles are emitted and the fraction is carried over: at rate 10 and steps of 0.016
    // s the seventh step reaches 1.12, emits one and keeps 0.12. What Emit turns away for want of
    // room is not owed again.
    Emit(FloorToInt(owed));
    owed = Repeat(owed, 1);
    cycleTime += seconds;
    if (cycleTime >= duration) {
        cycleTime = 0;
        // Without `loop` emission ends here, while particles already out go on moving in later
        // steps. A duration of 0 makes each step a whole cycle.
        emitting = loop;
    }
}

void ParticleSystem::Move(float seconds) {
    const bool local = simulation == Simulation::Local;
    const Mat4 toWorld = SimulationToWorld();
    const bool forced = wind != 0 || turbulence != 0 || acceleration != Vec3::Zero;
    // Strong drag or a long step brings a particle to rest; without the limit its velocity would
    // turn round.
    const float kept = std::max(0.f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        if (forced) {
            const Vec3 push = AccelerationAt(local ? toWorld.TransformPoint(particle.position) : particle.position);
            // Forces are worked out in the world, so a local system turns the push back into its
            // own space before adding it.
            particle.velocity += (local ? GetTransform().InverseTransformVector(push) : push) * seconds;
        }
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec3 ParticleSystem::AccelerationAt(Vec3 point) const {
    Vec3 sum = acceleration;
    if (turbulence != 0) {
        const Vec3 phase = point * 5 + Vec3::One * Time::Now();
        // Each component leaves out its own axis, so the field has no sources or sinks and stirs
        // particles without herding them together.
        sum += Vec3{std::sin(phase.y + 2 * phase.z), std::sin(phase.z - phase.x), std::sin(2 * phase.x - phase.y)} *
               turbulence;
    }
    if (wind == 0) return sum;
    for (const WindZone* zone : Live<WindZone>::All()) sum += zone->AccelerationAt(point) * wind;
    return sum;
}

void ParticleSystem::Emit(int count) {
    // Variation only takes away: with 0.2 a value comes out between 0.8 and 1 times itself.
    const auto varied = [&](float value) { return value * (1 - variation * random.Value()); };
    // A lifetime of 0 emits nothing, as Submit divides by the particle's lifetime.
    for (; count > 0 && ParticleCount() < maxParticles && lifetime > 0; --count) {
        Ray start = RandomStart();
        if (simulation == Simulation::World) {
            // A particle in world space is placed once, at birth, and does not follow later moves
            // of the system.
            start = {GetTransform().TransformPoint(start.origin), GetTransform().TransformDirection(start.direction)};
        }
        particles.push_back({start.origin, start.direction * varied(speed), 0, varied(lifetime), varied(size)});
    }
}

Ray ParticleSystem::RandomStart() {
    switch (shape) {
    case Shape::Point: break;
    case Shape::Sphere: {
        const Vec3 point = random.InsideUnitSphere();
        return {point * radius, point.Normalized()};
    }
    case Shape::Cone: {
        const Vec2 point = random.InsideUnitCircle();
        // One random point sets both place and slope: the centre goes straight along z, and the
        // rim leans out by `angle`.
        return {ToVec3(point * radius), ToVec3(point * std::tan(angle * DegToRad), 1).Normalized()};
    }
    case Shape::Box:
        return {Vec3{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * box};
    case Shape::Circle: {
        const Vec3 outward = ToVec3(random.InsideUnitCircle().Normalized());
        return {outward * radius, outward};
    }
    case Shape::Surface: return RandomStartOnSurface();
    }
    return {{}, random.OnUnitSphere()};
}

Ray ParticleSystem::RandomStartOnSurface() {
    // For a bound skin this call also bends the mesh to its present pose, so particles start where
    // it is now.
    const Mesh* mesh = surface ? surface->Surface() : nullptr;
    if (!mesh || mesh->indices.size() < 3) return {{}, random.OnUnitSphere()};
    const uint32_t* corners = &mesh->indices[size_t{3} * random.Range(0, static_cast<int>(mesh->indices.size() / 3))];
    const Vertex &a = mesh->vertices[corners[0]], &b = mesh->vertices[corners[1]], &c = mesh->vertices[corners[2]];
    const Vec3 onEdge = Lerp(b.position, c.position, random.Value());
    // The square root spreads points evenly: a quarter of the draws fall below 0.25, become less
    // than 0.5 and land in the quarter of the triangle next to `a`. Without it they would crowd
    // there.
    const Vec3 point = Lerp(a.position, onEdge, std::sqrt(random.Value()));
    const Mat4 toWorld = surface->SurfaceToWorld();
    // Goes by way of the world, since the surface has a transform of its own; the result is in the
    // system's space, as Emit expects.
    return {GetTransform().InverseTransformPoint(toWorld.TransformPoint(point)),
            GetTransform().InverseTransformDirection(toWorld.TransformVector(a.normal).Normalized())};
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return simulation == Simulation::Local ? GetTransform().LocalToWorld() : Mat4::Identity;
}

}  // namespace Engine
