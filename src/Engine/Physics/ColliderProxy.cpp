/*
 * Mirrors one live collider in Bullet: an object with a pose, a shape grown by the skin, and a box
 * for the scene's tree. Changes only set flags and put the proxy on the scene's stale list;
 * Refresh later reads the collider anew and builds a Bullet shape only when the old one no longer
 * fits. Bullet's shapes are centred on their bounds, so the object's origin is the centre of the
 * bounds and not the transform's position.
 */
#include "Engine/Physics/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "Engine/Physics/Bullet.h"
#include "Engine/Physics/CollisionScene.h"
#include "Engine/Physics/SolverBody.h"

namespace Engine {
namespace {

constexpr float Skin = ColliderProxy::Skin;

std::unique_ptr<btCollisionShape> MakePrimitive(const Shape& shape) {
    const float radius = shape.Radius() + Skin;
    if (shape.kind == Shape::Kind::Sphere) return std::make_unique<btSphereShape>(radius);
    if (shape.kind == Shape::Kind::Capsule) {
        // Bullet measures a capsule between the centres of its round ends. Height 2 and radius 0.5
        // give an extent of 1 and a length of 2 * (1 - 0.5) = 1. The skin goes into the radius
        // alone, which moves the tips out as well.
        const float length = 2 * (shape.bounds.extents[shape.LongAxis()] - shape.Radius());
        if (shape.LongAxis() == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
        if (shape.LongAxis() == 1) return std::make_unique<btCapsuleShape>(radius, length);
        return std::make_unique<btCapsuleShapeZ>(radius, length);
    }
    // Bullet counts the margin as part of a box's half extents, so a flat side of extent 0 becomes
    // a core of 0 with a margin of one skin.
    auto box = std::make_unique<btBoxShape>(ToBullet(shape.bounds.extents + Vec3::One * Skin));
    box->setMargin(Skin);
    return box;
}

btVector3 Corner(const Shape& shape, size_t index) {
    return ToBullet((*shape.triangles)[index] * shape.scale - shape.bounds.center);
}

std::unique_ptr<btCollisionShape> MakeHull(const Shape& shape) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (size_t i = 0; i < shape.triangles->size(); ++i) hull->addPoint(Corner(shape, i), false);
    hull->optimizeConvexHull();
    hull->setMargin(Skin);
    // The points were added without updating the bounds, and the bounds include the margin, so
    // this comes last.
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btTriangleMesh> MakeMesh(const Shape& shape) {
    auto mesh = std::make_unique<btTriangleMesh>();
    // One or two corners left over at the end are dropped: 7 corners make 2 triangles.
    for (size_t i = 0; i + 2 < shape.triangles->size(); i += 3) {
        mesh->addTriangle(Corner(shape, i), Corner(shape, i + 1), Corner(shape, i + 2));
    }
    return mesh;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, CollisionScene& scene) : collider(collider), scene(scene) {
    collider.GetTransform().Watch(*this);
    scene.Add(*this);
    Invalidate();
}

ColliderProxy::~ColliderProxy() {
    ForgetMass();
    scene.Remove(*this);
    collider.GetTransform().Unwatch(*this);
}

void ColliderProxy::Invalidate() {
    // The flag keeps a proxy from being listed twice, however often it changes before the next
    // Refresh.
    if (!std::exchange(stale, true)) scene.NoteStale(*this);
}

void ColliderProxy::Regroup() {
    ungrouped = true;
    Invalidate();
}

SolverBody* ColliderProxy::ActiveBody() const {
    return body && body->solverBody && body->solverBody->IsEnlisted() ? body->solverBody.get() : nullptr;
}

bool ColliderProxy::IsStirring() const {
    return moved && (!ActiveBody() || ActiveBody()->IsStirring());
}

void ColliderProxy::Disturb() const {
    if (IsDynamic() && body->IsSleeping()) body->WakeUp();
}

btDbvtVolume ColliderProxy::Refresh() {
    stale = false;
    // Both the body that loses the collider and the one that gains it must forget their mass,
    // hence the call on either side of the change.
    if (std::exchange(ungrouped, false)) {
        ForgetMass();
        body = collider.Body();
        if (body && !body->IsLive()) body = {};
        ForgetMass();
    }

    const Transform& transform = collider.GetTransform();
    const bool slid = std::exchange(localPosition, transform.LocalPosition()) != localPosition;
    // A collider on the body's own object never shifts against the body, so only one on another
    // object matters here.
    if (slid && body && &body->GetTransform() != &transform) ForgetMass();

    const Shape before = std::exchange(shape, collider.GetShape());
    if (!bulletShape || !shape.Resembles(before)) Rebuild();

    btTransform pose = ToBullet(transform.Position(), transform.Rotation());
    // With the bounds centred 1 above an unrotated object at height 3, the origin is at height 4.
    pose.setOrigin(pose(ToBullet(shape.bounds.center)));
    object.setWorldTransform(pose);

    btVector3 min, max;
    // Two skins a side keep the boxes of two colliders overlapping up to a gap of 0.002, so a pair
    // lasts beyond the 0.0008 at which solids part.
    btTransformAabb(ToBullet(shape.bounds.extents), 2 * Skin, pose, min, max);
    return btDbvtVolume::FromMM(min, max);
}

void ColliderProxy::Rebuild() {
    if (shape.kind == Shape::Kind::Surface) {
        auto mesh = MakeMesh(shape);
        bulletShape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), false);
        bulletShape->setMargin(Skin);
        // The shape only points to the mesh, so the old mesh is let go after the old shape.
        bulletMesh = std::move(mesh);
    } else {
        bulletShape = shape.kind == Shape::Kind::Hull ? MakeHull(shape) : MakePrimitive(shape);
    }
    object.setCollisionShape(bulletShape.get());
    // Tells each pair that its collision algorithm was made for an earlier shape.
    ++shapeVersion;
    ForgetMass();
}

void ColliderProxy::ForgetMass() const {
    if (body) body->spread.reset();
}

}  // namespace Engine
