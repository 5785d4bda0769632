#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/Raycast.h"

namespace Engine {

/// All live colliders, each an object of its own: what rays hit, and which colliders touch. Only those that have
/// changed cost anything.
class CollisionScene {
public:
    /// Where two solid colliders meet, in the order of the manifold's own two objects.
    struct Contact {
        btPersistentManifold* manifold;
        const ColliderProxy* sides[2];
    };

    /// `joined` tells of bodies that must not collide.
    explicit CollisionScene(std::function<bool(const Rigidbody&, const Rigidbody&)> joined);

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void NoteStale(ColliderProxy& proxy) { stale.push_back(&proxy); }
    /// Colliders on one of these layers and on one of those never touch.
    void Ignore(LayerMask these, LayerMask those);

    /// The direction has length 1.
    std::vector<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float length);

    /// Tests the pairs of every collider that has moved, and wakes what it disturbs.
    void FindContacts();
    /// Those that involve a body which is awake. Valid until anything changes.
    const std::vector<Contact>& SolidContacts();
    /// Tells the listeners of every enter and exit found so far.
    void Report();

    btDispatcher& Dispatcher() { return dispatcher; }

private:
    enum class Relation { None, Trigger, Solid };

    struct AlgorithmDeleter {
        void operator()(btCollisionAlgorithm* algorithm) const;
        btDispatcher* dispatcher;
    };

    /// Two colliders whose bounds overlap.
    struct Pair {
        void Disturb() const {
            first->Disturb();
            second->Disturb();
        }

        ColliderProxy* first;
        ColliderProxy* second;
        Relation relation = Relation::None;
        bool touching = false;
        int shapeVersions = -1;
        std::unique_ptr<btCollisionAlgorithm, AlgorithmDeleter> algorithm;
        btManifoldArray manifolds;
    };

    struct Change {
        Ref<Collider> first, second;
        Relation relation;
        bool entered;
    };

    void Refresh();
    void AddPairs(ColliderProxy& proxy);
    /// False when the pair is no longer one.
    bool Update(Pair& pair);
    void SetTouching(Pair& pair, bool touching);
    /// Between the real surfaces: negative for an overlap, and infinite unless they are very near.
    float GapOf(Pair& pair);
    /// Brings the contact points up to date, and tells the least of their gaps.
    float FindPoints(Pair& pair);
    Relation RelationOf(const ColliderProxy& a, const ColliderProxy& b) const;
    static void Report(const Change& change, const Ref<Collider>& own, const Ref<Collider>& other);

    std::function<bool(const Rigidbody&, const Rigidbody&)> joined;
    std::array<LayerMask, LayerCount> ignored;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvt tree;
    int nextSerial = 0;
    int unbalancedLeaves = 0;
    std::vector<ColliderProxy*> stale;
    std::vector<ColliderProxy*> moved;
    std::map<std::pair<int, int>, Pair> pairs;
    std::vector<Contact> contacts;
    std::vector<Change> changes;
};

}  // namespace Engine
