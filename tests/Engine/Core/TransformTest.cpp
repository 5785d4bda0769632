/*
 * Checks world and local poses on a small hierarchy loaded from JSON: Table holds Box, which holds
 * Lid, and an inactive Shelf stands apart. The tests write a pose at one level and read it at
 * another, move Box between parents, and count the notices a watcher gets.
 */
#include "Engine/Core/SceneObject.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

class Transforms : public WorldTest {
protected:
    Transforms() {
        Load(R"([{"name": "Table", "position": [100, 0, 0], "rotation": [10, 90, 0], "scale": 0.3,
                  "children": [{"name": "Box", "position": [0, 0, 1], "children": [{"name": "Lid"}]}]},
                 {"name": "Shelf", "position": [0, 2, 0], "scale": 2, "active": false}])");
        table = Find<Transform>("Table");
        box = Find<Transform>("Box");
    }

    Ref<Transform> table, box;
};

TEST_F(Transforms, AWrittenWorldPoseReadsBackExactlyAndFollowsItsParent) {
    const Vec3 position{100.123f, 0.456f, 0.789f};
    const Quat rotation = Quat::Euler(12, 34, 56);
    box->SetPosition(position);
    box->SetRotation(rotation);
    // Box hangs under a turned parent of scale 0.3 at x = 100, so a world pose recomputed from
    // rounded local values could differ in its last bits. The comparison allows no such
    // difference.
    EXPECT_TRUE(Identical(box->Position(), position));
    EXPECT_TRUE(Identical(box->Rotation(), rotation));

    table->Translate({0, 1, 0}, Space::World);
    EXPECT_LT(Distance(Find<Transform>("Lid")->Position(), position + Vec3::Up), 1e-4f);
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndRefusesACycle) {
    const Vec3 corner = box->TransformPoint(Vec3::One);
    box->SetParent(Find<Transform>("Shelf"));
    EXPECT_LT(Distance(box->TransformPoint(Vec3::One), corner), 1e-4f);
    // Shelf is inactive, and that reaches Lid through its new grandparent.
    EXPECT_FALSE(Find("Lid")->IsActive());

    box->SetParent(Find<Transform>("Lid"));
    ExpectError("its own descendant");
    box->SetLocalPosition({1, 0, 0});
    box->SetParent(nullptr, Keep::LocalPose);
    // The refused call left Box under Shelf. Keeping the local pose while detaching turns the
    // local (1, 0, 0) into the world position.
    EXPECT_EQ(box->Position(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(Find("Lid")->IsActive());
}

TEST_F(Transforms, AWatcherHearsOfAnAncestorsMoveAndBadPosesAreRefused) {
    struct : TransformWatcher {
        void OnTransformChanged() override { ++changes; }
        int changes = 0;
    } watcher;
    box->Watch(watcher);
    table->SetLocalPosition({NAN, 0, 0});
    ExpectError("not finite");
    EXPECT_EQ(watcher.changes, 0);
    table->SetLocalScale({});
    EXPECT_EQ(watcher.changes, 1);
    // A scale of zero has no inverse, yet the result must stay finite.
    EXPECT_TRUE(IsFinite(box->InverseTransformPoint(Vec3::One)));
    // The watcher is a local object, so it must be taken off before it goes out of scope.
    box->Unwatch(watcher);
}

}  // namespace
