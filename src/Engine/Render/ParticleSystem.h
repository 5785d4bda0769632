#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/MeshRenderer.h"

namespace Engine {

/// Air that pulls the particles within its reach toward its object.
class WindZone final : public Component {
public:
    static void Describe(Type<WindZone>& type);

    /// In metres a second squared; it fades to nothing at the radius.
    Vec3 AccelerationAt(Vec3 point) const;

    float radius = 5;
    float strength = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Emits sprites that face the camera, in game time. Play, Stop, Pause and Clear reach the systems below it too.
class ParticleSystem final : public Renderer {
public:
    enum class Shape { Point, Sphere, Cone, Box, Circle, Surface };
    enum class Simulation { Local, World };

    struct Burst {
        static void Describe(Type<Burst>& type);

        float time = 0;  ///< Seconds into each cycle.
        int count = 0;
    };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts a cycle, or goes on after a pause.
    void Play();
    /// Emits no more; living particles run out.
    void Stop();
    void Pause();
    void Clear();

    bool IsEmitting() const { return emitting && !paused; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;

    float duration = 5;  ///< Seconds of one cycle.
    bool loop = true;
    bool playOnEnable = true;
    float rate = 10;  ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 200;

    Shape shape = Shape::Point;  ///< Cones and boxes emit along z; a circle lies across z and emits outward.
    float radius = 0.1f;         ///< Of a sphere, a circle or a cone's base.
    float angle = 25;            ///< Degrees from a cone's axis to its side.
    Vec3 box = Vec3::One;
    Ref<ShapeRenderer> surface;
    Simulation simulation = Simulation::Local;  ///< Local particles move along with the object.

    float lifetime = 2;   ///< Seconds.
    float speed = 1;      ///< Metres a second.
    float size = 0.1f;    ///< Metres across.
    float variation = 0;  ///< Up to this share is taken off each particle's lifetime, speed and size.
    Color color = Color::White;
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(0, 1, 1);

    Vec3 acceleration;     ///< In world space.
    float drag = 0;        ///< A rate.
    float turbulence = 0;  ///< Metres a second squared.
    float wind = 0;        ///< How much the wind zones count.
    float stretch = 0;     ///< Seconds of its path that a particle is drawn along.

private:
    friend class ParticleStepper;

    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void Step(float seconds);
    void Move(float seconds);
    Vec3 AccelerationAt(Vec3 point) const;
    void Emit(int count);
    Ray RandomStart();
    Ray RandomStartOnSurface();
    Mat4 SimulationToWorld() const;

    std::vector<Particle> particles;
    Mesh sprites;
    Random random;
    float cycleTime = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has left over.
    bool emitting = false;
    bool paused = false;
};

}  // namespace Engine
