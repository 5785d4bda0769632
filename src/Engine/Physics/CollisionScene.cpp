/*
 * Keeps a tree of collider boxes and a map of the pairs whose boxes overlap, and answers rays and
 * contact searches from them. Refresh takes changed proxies from the stale list, updates their
 * boxes and lists them as moved; FindContacts then tests only pairs with a moved member. Starts
 * and ends of touching gather in a list until Report, so listeners run outside the search. Pairs
 * are keyed by the proxies' serial numbers, which makes their order repeatable.
 */
#include "Engine/Physics/CollisionScene.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Bullet.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/SolverBody.h"

namespace Engine {
namespace {

// Bounds the walk through the tree. An infinite length times a direction component of 0 would be
// NaN.
constexpr float LongestRay = 1e6f;

/// Solids touch from the first gap on, and part only at the second, so that one which rocks does not chatter.
constexpr float TouchingGap = 1e-4f;
constexpr float PartingGap = 8e-4f;

/// The pools spill onto the heap, and the default ones take megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

/// Calls a function with each collider that a search of the tree finds.
template <class Visit>
struct Finder : btDbvt::ICollide {
    explicit Finder(Visit visit) : visit(visit) {}
    using ICollide::Process;
    // Refresh inserts each leaf with its proxy as data, which is what makes the cast valid.
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }

    Visit visit;
};

float FrictionOf(const Collider& collider) {
    // A negative friction counts as 0, since the root of a negative product would be NaN.
    return collider.Material() ? std::max(collider.Material()->friction, 0.f) : PhysicsMaterial::DefaultFriction;
}

float BouncinessOf(const Collider& collider) {
    return collider.Material() ? Clamp01(collider.Material()->bounciness) : 0;
}

void ApplyMaterials(btPersistentManifold& manifold, const Collider& a, const Collider& b) {
    // Written on each request, so a changed material counts for points that already exist.
    // Frictions of 0.6 and 0.15 give sqrt(0.09) = 0.3; bouncinesses of 0.2 and 0.5 give 0.5.
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        manifold.getContactPoint(i).m_combinedFriction = std::sqrt(FrictionOf(a) * FrictionOf(b));
        manifold.getContactPoint(i).m_combinedRestitution = std::max(BouncinessOf(a), BouncinessOf(b));
    }
}

/// Exact, and quicker than finding contact points, for which the skin of a box has corners.
float ConvexGap(const btCollisionObject& a, const btCollisionObject& b) {
    const auto* first = static_cast<const btConvexShape*>(a.getCollisionShape());
    const auto* second = static_cast<const btConvexShape*>(b.getCollisionShape());
    btGjkEpaSolver2::sResults cores;
    // The distance is between the cores, without margins. It fails when the cores themselves
    // overlap, which then counts as the deepest overlap.
    if (!btGjkEpaSolver2::Distance(first, a.getWorldTransform(), second, b.getWorldTransform(), {1, 0, 0}, cores)) {
        return -Infinity;
    }
    // Two balls of radius 0.5 have margins of 0.5005. With centres 1.2 apart this gives 1.2 -
    // 1.001 + 0.001 = 0.2, the gap without skins.
    return static_cast<float>(cores.distance - first->getMargin() - second->getMargin()) + 2 * ColliderProxy::Skin;
}

template <class Listener, class Call>
void Tell(const Collider& collider, Call call) {
    std::vector<Ref<Listener>> listeners = collider.GetAll<Listener>();
    // Listeners on the body's object follow the collider's own. When both are the same object they
    // would be told twice, so it is left out.
    if (const auto body = collider.Body(); body && &body->Owner() != &collider.Owner()) {
        std::ranges::copy(body->GetAll<Listener>(), std::back_inserter(listeners));
    }
    for (const auto& listener : listeners) Guard(listener, call);
}

}  // namespace

void CollisionScene::AlgorithmDeleter::operator()(btCollisionAlgorithm* algorithm) const {
    // The algorithm lives in memory that the dispatcher hands out, so it is destroyed in place and
    // the memory given back. The dispatcher must outlive the pairs, which the order of the scene's
    // members ensures.
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(algorithm);
}

CollisionScene::CollisionScene(std::function<bool(const Rigidbody&, const Rigidbody&)> joined)
    : joined(std::move(joined)), configuration(SmallPools()) {
    // A hull that is given its points one step at a time rocks for ever.
    configuration.setConvexConvexMultipointIterations(4, 4);
}

void CollisionScene::Add(ColliderProxy& proxy) {
    // Serials are not reused. The proxy enters the tree only at its first Refresh.
    proxy.serial = nextSerial++;
}

void CollisionScene::Remove(ColliderProxy& proxy) {
    // The flags and the leaf tell where the scene still holds the proxy, so only those places are
    // searched.
    if (proxy.stale) std::erase(stale, &proxy);
    if (proxy.moved) std::erase(moved, &proxy);
    if (proxy.leaf) tree.remove(proxy.leaf);
    std::erase_if(pairs, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (pair.first != &proxy && pair.second != &proxy) return false;
        // Whatever rested against this collider must wake, or it would sleep on without its
        // support.
        if (pair.touching && pair.relation == Relation::Solid) pair.Disturb();
        return true;
    });
}

void CollisionScene::Ignore(LayerMask these, LayerMask those) {
    for (int layer = 0; layer < LayerCount; ++layer) {
        // Stored both ways, so that RelationOf can look from either side: ignoring 2 against 5
        // adds 5 to the mask of 2, and 2 to the mask of 5.
        if (these.Contains(layer)) ignored[layer] = ignored[layer] | those;
        if (those.Contains(layer)) ignored[layer] = ignored[layer] | these;
    }
}

std::vector<RaycastHit> CollisionScene::Raycast(const Ray& ray, LayerMask layers, float length) {
    // This empties the stale list but leaves the moved list to grow, so the next FindContacts
    // still tests what a ray has refreshed.
    Refresh();

    // Nearer than this, a ray starts on a surface as far as floats can tell.
    const float nearest = 1e-6f + ray.origin.Length() * 2e-7f;
    std::vector<std::pair<int, RaycastHit>> found;
    Finder finder([&](const ColliderProxy& proxy) {
        if (!layers.Contains(proxy.collider.Owner().Layer())) return;
        const Transform& transform = proxy.collider.GetTransform();
        const Quat toLocal = transform.Rotation().Inverse();
        // The ray is moved and turned but not scaled, because the shape already has the scale.
        // Distances are therefore the same as in the world.
        const auto hit = proxy.shape.Raycast({toLocal * (ray.origin - transform.Position()), toLocal * ray.direction});
        // Written as a negated condition so that a NaN distance is refused too.
        if (!hit || !(hit->distance > nearest && hit->distance <= length)) return;
        const Vec3 normal = transform.Rotation() * hit->normal;
        found.push_back({proxy.serial, {proxy.collider, ray.PointAt(hit->distance), normal, hit->distance}});
    });
    const btVector3 origin = ToBullet(ray.origin);
    btDbvt::rayTest(tree.m_root, origin, origin + ToBullet(ray.direction) * std::min(length, LongestRay), finder);

    // Hits at equal distances are ordered by serial, since the tree finds them in no useful order.
    std::ranges::sort(found, {}, [](const auto& entry) { return std::pair(entry.second.distance, entry.first); });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const auto& [serial, hit] : found) hits.push_back(hit);
    return hits;
}

void CollisionScene::FindContacts() {
    Refresh();
    if (moved.empty()) return;
    // New pairs come first, so that the loop below tests them in the same search.
    for (ColliderProxy* proxy : moved) AddPairs(*proxy);
    for (auto at = pairs.begin(); at != pairs.end();) {
        Pair& pair = at->second;
        at = (pair.first->moved || pair.second->moved) && !Update(pair) ? pairs.erase(at) : std::next(at);
    }
    // The flags stay set until all pairs are done, because IsStirring reads them during Update.
    for (ColliderProxy* proxy : moved) proxy->moved = false;
    moved.clear();
}

const std::vector<CollisionScene::Contact>& CollisionScene::SolidContacts() {
    contacts.clear();
    for (auto& [serials, pair] : pairs) {
        if (pair.relation != Relation::Solid || (!pair.first->ActiveBody() && !pair.second->ActiveBody())) continue;
        for (int i = 0; i < pair.manifolds.size(); ++i) {
            btPersistentManifold& manifold = *pair.manifolds[i];
            if (manifold.getNumContacts() == 0) continue;
            ApplyMaterials(manifold, pair.first->collider, pair.second->collider);
            // Bullet may build a manifold with the two objects swapped. The sides follow the
            // manifold, since its points and normals do.
            const bool inOrder = manifold.getBody0() == &pair.first->object;
            contacts.push_back({&manifold, {inOrder ? pair.first : pair.second, inOrder ? pair.second : pair.first}});
        }
    }
    return contacts;
}

void CollisionScene::Report() {
    // The list is emptied before the first listener runs. Changes noted during a callback wait for
    // the next Report and do not disturb this loop.
    for (const Change& change : std::exchange(changes, {})) {
        Report(change, change.first, change.second);
        Report(change, change.second, change.first);
    }
}

void CollisionScene::Report(const Change& change, const Ref<Collider>& own, const Ref<Collider>& other) {
    // Checked anew for each side, so that what an earlier callback did to either collider counts.
    // Only the object being told has to be active.
    if (!own || !other || !own->Owner().IsActive()) return;
    if (change.relation == Relation::Trigger) {
        Tell<ITriggerListener>(*own, [&](ITriggerListener& listener) {
            change.entered ? listener.OnTriggerEnter(*other) : listener.OnTriggerExit(*other);
        });
    } else {
        const Collision collision{*own, *other};
        Tell<ICollisionListener>(*own, [&](ICollisionListener& listener) {
            change.entered ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
        });
    }
}

void CollisionScene::Refresh() {
    for (ColliderProxy* proxy : stale) {
        btDbvtVolume volume = proxy->Refresh();
        if (proxy->leaf) {
            tree.update(proxy->leaf, volume);
        } else {
            proxy->leaf = tree.insert(volume, proxy);
            ++unbalancedLeaves;
        }
        // Lists a proxy once, even if it is refreshed several times between two searches.
        if (!std::exchange(proxy->moved, true)) moved.push_back(proxy);
    }
    stale.clear();

    // A scene's colliders arrive in rows, which makes a lopsided tree.
    if (unbalancedLeaves > std::max(tree.m_leaves / 2, 32)) {
        // With 100 leaves this happens once more than 50 have been inserted since the last time,
        // and with 64 or fewer once more than 32 have.
        tree.optimizeTopDown(8);
        unbalancedLeaves = 0;
    }
}

void CollisionScene::AddPairs(ColliderProxy& proxy) {
    if (ignored[proxy.collider.Owner().Layer()] == LayerMask::Everything()) return;
    Finder finder([&](ColliderProxy& other) {
        // The search also finds the proxy itself, which drops out here because it shares its own
        // body.
        if (RelationOf(proxy, other) == Relation::None) return;
        const auto [first, second] =
            proxy.serial < other.serial ? std::pair(&proxy, &other) : std::pair(&other, &proxy);
        // The lower serial goes first, so 7 meeting 3 and 3 meeting 7 are both {3, 7}. An existing
        // pair keeps its contact points and its touching state.
        pairs.try_emplace({first->serial, second->serial}, first, second);
    });
    tree.collideTV(tree.m_root, proxy.leaf->volume, finder);
}

bool CollisionScene::Update(Pair& pair) {
    const bool near = Intersect(pair.first->leaf->volume, pair.second->leaf->volume);
    const Relation relation = near ? RelationOf(*pair.first, *pair.second) : Relation::None;
    // The old touch must end while the pair still has its old relation. A solid that becomes a
    // trigger thus reports a collision exit, and then perhaps a trigger enter.
    if (relation != pair.relation) SetTouching(pair, false);
    pair.relation = relation;
    if (relation == Relation::None) return false;

    const float gap = GapOf(pair);
    // At a gap of 0.0005, solids that touch go on touching, while solids that do not are still
    // apart. A trigger needs a real overlap.
    SetTouching(pair, gap < (relation == Relation::Trigger ? 0 : pair.touching ? PartingGap : TouchingGap));
    // A finite gap means that contact points exist, so a sleeper is woken by a stirring neighbour
    // even just before they touch.
    if (relation == Relation::Solid && IsFinite(gap)) {
        if (pair.first->IsStirring()) pair.second->Disturb();
        if (pair.second->IsStirring()) pair.first->Disturb();
    }
    return true;
}

void CollisionScene::SetTouching(Pair& pair, bool touching) {
    if (std::exchange(pair.touching, touching) == touching) return;
    changes.push_back({pair.first->collider, pair.second->collider, pair.relation, touching});
    // A body may have lost what held it up, so both are woken.
    if (pair.relation == Relation::Solid && !touching) pair.Disturb();
}

float CollisionScene::GapOf(Pair& pair) {
    const btCollisionObject &a = pair.first->object, &b = pair.second->object;
    const bool convex = a.getCollisionShape()->isConvex() && b.getCollisionShape()->isConvex();
    // Solids go through the contact points even when convex, because SolidContacts hands those
    // out.
    return convex && pair.relation == Relation::Trigger ? ConvexGap(a, b) : FindPoints(pair);
}

float CollisionScene::FindPoints(Pair& pair) {
    const auto wrap = [](const btCollisionObject& object) {
        return btCollisionObjectWrapper(nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1,
                                        -1);
    };
    const btCollisionObjectWrapper first = wrap(pair.first->object), second = wrap(pair.second->object);

    const int shapeVersions = pair.first->shapeVersion + pair.second->shapeVersion;
    // Versions only grow, so their sum differs after either shape is rebuilt. It starts at -1,
    // which makes the first call create the algorithm.
    if (std::exchange(pair.shapeVersions, shapeVersions) != shapeVersions) {
        // The manifolds belong to the old algorithm and go with it, so they are forgotten first.
        pair.manifolds.resize(0);
        pair.algorithm = {dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS),
                          {&dispatcher}};
    }

    // Points from earlier steps steady a solid, but a trigger must be exact.
    for (int i = 0; pair.relation == Relation::Trigger && i < pair.manifolds.size(); ++i)
        pair.manifolds[i]->clearManifold();

    btManifoldResult result(&first, &second);
    pair.algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    // Bullet appends to this array, so the last search's entries must go.
    pair.manifolds.resize(0);
    pair.algorithm->getAllContactManifolds(pair.manifolds);

    btScalar distance = Infinity;
    for (int i = 0; i < pair.manifolds.size(); ++i) {
        for (int point = 0; point < pair.manifolds[i]->getNumContacts(); ++point) {
            distance = std::min(distance, pair.manifolds[i]->getContactPoint(point).getDistance());
        }
    }
    // Bullet measures between the skins: a real gap of 0.0002 reads as -0.0008, and two skins
    // bring it back. Without any points the result stays infinite.
    return static_cast<float>(distance) + 2 * ColliderProxy::Skin;
}

CollisionScene::Relation CollisionScene::RelationOf(const ColliderProxy& a, const ColliderProxy& b) const {
    // Two colliders without a body also compare equal here, so static ones never pair up.
    if (a.body == b.body || ignored[a.collider.Owner().Layer()].Contains(b.collider.Owner().Layer()))
        return Relation::None;
    // Comes before the test for joined bodies, so triggers still report between those.
    if (a.collider.IsTrigger() || b.collider.IsTrigger()) return Relation::Trigger;
    if (a.body && b.body && joined(*a.body, *b.body)) return Relation::None;
    return a.IsDynamic() || b.IsDynamic() ? Relation::Solid : Relation::None;
}

}  // namespace Engine
