/*
 * Checks BezierPath by itself and then the Spline components that build on such curves in a scene.
 * Places on a BezierPath are given by the length travelled along it, and ClosestTo answers with
 * both a position and that length. The scene test uses ratios from 0 to 1 instead, and a cursor
 * that places and turns another object.
 */
#include "Engine/Splines/Spline.h"

#include "Support/WorldTest.h"

using namespace Engine;

namespace {

using Splines = WorldTest;

/// A quarter circle of radius 1 about the origin, within 0.03 %.
BezierPath Quarter() {
    // A point has a position and two handles, given as offsets from it. Halfway, x = y = (1 + 3 +
    // 3 * 0.5523) / 8 = 0.7071, which is on the circle.
    return BezierPath({{{1, 0, 0}, {}, {0, 0.5523f, 0}}, {{0, 1, 0}, {0.5523f, 0, 0}, {}}});
}

TEST(BezierPath, GoesByLength) {
    const BezierPath path = Quarter();
    EXPECT_NEAR(path.Length(), Pi / 2, 1e-3f);
    for (float along : {0.f, 0.2f, 0.9f, 1.5f}) {
        // With radius 1, the length travelled equals the angle in radians.
        const Vec3 radial{std::cos(along), std::sin(along), 0};
        EXPECT_LT(Distance(path.PositionAt(along), radial), 1e-3f);
        EXPECT_LT(Distance(path.TangentAt(along), {-radial.y, radial.x, 0}), 5e-3f);
        // Moving the query outwards and off the plane leaves the nearest point where it was.
        EXPECT_NEAR(path.ClosestTo(radial * 1.5f + Vec3::Forward).distance, along, 2e-3f);
    }
    // Lengths past the end stop at the end.
    EXPECT_TRUE(Identical(path.PositionAt(99), {0, 1, 0}));
    EXPECT_TRUE(Identical(path.ClosestTo({-1, 2, 0}).position, {0, 1, 0}));
}

TEST(BezierPath, FindsCornersAndSurvivesHavingNoLength) {
    // Without handles the parts are straight. The repeated point adds a part of length 0, so the
    // whole is 1 + 0 + 3 = 4 long, and length 2 lies 1 up the last part.
    const BezierPath bend({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, {{1, 3, 0}}});
    EXPECT_EQ(bend.PositionAt(2), (Vec3{1, 1, 0}));
    EXPECT_EQ(bend.ClosestTo({2, -1, 0}).position, (Vec3{1, 0, 0}));
    // The nearest point is (1, 2, 0). Its distance is the way along the path, 1 + 2 = 3, not the
    // gap of 1.
    EXPECT_NEAR(bend.ClosestTo({0, 2, 0}).distance, 3, 1e-4f);

    const BezierPath point({{Vec3::One}});
    EXPECT_EQ(point.PositionAt(std::nanf("")), Vec3::One);
    EXPECT_EQ(point.TangentAt(0), Vec3::Zero);
    EXPECT_EQ(point.ClosestTo({}).position, Vec3::One);
    EXPECT_EQ(BezierPath().ClosestTo(Vec3::One).position, Vec3::Zero);
}

TEST_F(Splines, FollowTheirPointsAndCarryCursors) {
    Load(R"([{"name": "Rider"}, {"name": "Track", "position": [100, 0, 0], "scale": 0.1,
        "components": {"Spline": {}, "SplineCursor": {"ratio": 0.5, "objectToMove": "Rider", "objectToTurn": "Rider"}},
        "children": [{"name": "A", "components": {"SplinePoint": {"handleOut": [0, 1, 0]}}},
                     {"name": "B", "position": [2, 0, 0], "components": {"SplinePoint": {}}}]}])");
    const Ref<Transform> rider = Find<Transform>("Rider");
    RunFrames();
    // B lies 2 * 0.1 = 0.2 from A, so half way is 100.1. The handle of A has no effect until its
    // control type changes below.
    EXPECT_LT(Distance(rider->Position(), {100.1f, 0, 0}), 1e-4f);
    EXPECT_LT(Angle(rider->Forward(), Vec3::Right), 0.1f);

    Find<SplinePoint>("A")->controlType = SplinePoint::ControlType::Symmetrical;
    // No frame is run in between, so the spline must notice the change when it is asked.
    EXPECT_LT(Angle(Find<Spline>("Track")->TangentAtRatio(0), Vec3::Up), 0.1f);
    EXPECT_NEAR(Find<Spline>("Track")->TangentAtRatio(1).Length(), 1, 1e-4f);

    Find<Spline>("Track")->SetEnds({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(Find<Spline>("Track")->PositionAtRatio(1), (Vec3{4, 5, 6}));
}

}  // namespace
