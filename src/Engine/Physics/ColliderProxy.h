#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

class btTriangleMesh;

namespace Engine {

class CollisionScene;

/// A live collider as Bullet's collision detection sees it. Changes are only noted until something asks.
class ColliderProxy final : private TransformWatcher {
public:
    /// Bullet's shapes are larger by this much all round. It only finds contacts that overlap, and a body which is not
    /// held just before it touches drops 4 mm in the next step. This also gives flat shapes a thickness.
    static constexpr float Skin = 5e-4f;

    ColliderProxy(Collider& collider, CollisionScene& scene);
    ~ColliderProxy();

    /// The pose, size or layer has changed.
    void Invalidate();
    /// So may have the body, or the part that either plays in a contact.
    void Regroup();

    const btCollisionObject& Object() const { return object; }
    bool IsDynamic() const { return body && !body->IsKinematic(); }
    /// Null unless the body takes part in this step.
    SolverBody* ActiveBody() const;
    /// Whether it has just moved, and by more than a body does on its way to sleep.
    bool IsStirring() const;
    /// Wakes the body if it is a dynamic one.
    void Disturb() const;

private:
    friend class CollisionScene;

    void OnTransformChanged() override { Invalidate(); }
    void OnReparented() override { Regroup(); }

    /// Catches up with the collider, and tells what space it takes.
    btDbvtVolume Refresh();
    void Rebuild();
    void ForgetMass() const;

    Collider& collider;
    CollisionScene& scene;
    Ref<Rigidbody> body;
    Shape shape;
    std::unique_ptr<btTriangleMesh> bulletMesh;
    std::unique_ptr<btCollisionShape> bulletShape;
    btCollisionObject object;
    btDbvtNode* leaf = nullptr;
    Vec3 localPosition;

    int serial = 0;  ///< Orders whatever would otherwise depend on addresses.
    int shapeVersion = 0;
    bool stale = false;
    bool ungrouped = true;
    bool moved = false;  ///< Since the last search for contacts.
};

}  // namespace Engine
