/*
 * Pins down the conventions of the math types with values that can be worked out by hand: rotation
 * order, wrapping, rounding, interpolation and projection. Many cases sit where a plain formula
 * breaks, such as parallel directions, zero vectors, zero time or NaN. Comparisons are exact where
 * a result has to land on its target.
 */
#include "Engine/Math/Math.h"

#include "Support/Near.h"

using namespace Engine;

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
    EXPECT_EQ(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right);
    EXPECT_EQ(Quat::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down);
    // About z, right turns to up; about x, up turns to forward; about y, forward turns back to
    // right.
    EXPECT_EQ(Quat::Euler(90, 90, 90) * Vec3::Right, Vec3::Right);

    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, 380, -170}, {350, 20, 190}},
                                           {{-1e-5f, 45, 1e-5f}, {0, 45, 0}},
                                           {{90, 50, 20}, {90, 30, 0}},
                                           {{-90, 50, 20}, {270, 70, 0}}};
    for (auto [written, read] : cases) EXPECT_THAT(Quat::Euler(written).EulerAngles(), IsWithin(1e-3f, read));
}

TEST(Math, LookingAndTurningSurviveDegenerateDirections) {
    // Up and down are parallel to the usual up direction, and a half turn leaves the axis open, so
    // both need an axis picked for them.
    for (Vec3 forward : {Vec3{1, 2, 3}, Vec3::Up, Vec3::Down, Vec3::Back}) {
        EXPECT_EQ(Quat::LookRotation(forward) * Vec3::Forward, forward.Normalized());
        EXPECT_EQ(Quat::FromTo(forward, -forward) * forward, -forward);
    }
    // A right direction without a vertical part means that the view does not roll.
    EXPECT_NEAR((Quat::LookRotation({1, 2, 3}) * Vec3::Right).y, 0, 1e-6);
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero), Quat::Identity);
    EXPECT_THAT((Vec3{1e-6f}.Normalized()), IsExactly(Vec3::Zero));
}

TEST(Math, RotationsBlendTheShortWayAndLandExactly) {
    const Quat from = Quat::Euler(0, 350, 0), to = Quat::Euler(0, 30, 0);
    EXPECT_EQ(Angle(from, from), 0);
    // In float the cosine of so small an angle rounds to 1, so an arc cosine alone would give 0
    // here.
    EXPECT_NEAR(Angle(from, Quat::Euler(0, 350.01f, 0)), 0.01, 1e-3);
    // The short way from 350 to 30 degrees is 40 degrees through 0, so half of it ends at 10. A
    // step of 41 degrees would overshoot and must stop at the target itself.
    EXPECT_EQ(Lerp(from, to, 0.5f), Quat::Euler(0, 10, 0));
    EXPECT_EQ(RotateTowards(from, to, 10), Quat::Identity);
    EXPECT_THAT(RotateTowards(from, to, 41), IsExactly(to));
    EXPECT_NEAR(SignedAngle(Vec3::Forward, {-1, 1, 0}, Vec3::Up), -90, 1e-4);
}

TEST(Math, WrapsByFloorAndRoundsHalfToEven) {
    // The floor of -0.25 is -1, which gives 0.75, where a remainder by truncation would give
    // -0.25.
    EXPECT_EQ(Repeat(-0.25f, 1), 0.75f);
    EXPECT_EQ(PingPong(1.25f, 1), 0.75f);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // The plain difference is -180, and the half turn is reported with a positive sign.
    EXPECT_EQ(DeltaAngle(180, 0), 180);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Math, SmoothDampArrivesWithoutOvershootingAndRestsInZeroTime) {
    float value = 0, velocity = 0;
    // 200 steps of 0.02 s make 4 s, twenty times the smoothing time. The velocity carries over
    // from call to call.
    for (int i = 0; i < 200; ++i) ASSERT_LE(value = SmoothDamp(value, 1, velocity, 0.2f, 0.02f), 1);
    EXPECT_NEAR(value, 1, 1e-4);
    velocity = 3;
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 0.2f, 0), 0);
    EXPECT_EQ(velocity, 3);
}

TEST(Math, CurvesAreHermiteAndFlatOutsideTheirKeys) {
    const Curve overshooting{{{0, 0, 0, 8}, {2, 1}, {3, 5}}};
    // Halfway between two keys the value is their mean plus span * (out - in) / 8: at time 1 that
    // is 0.5 + 2 * 8 / 8 = 2.5, above both keys.
    for (auto [time, value] : {std::pair{-1.f, 0.f}, {1.f, 2.5f}, {2.f, 1.f}, {2.5f, 3.f}, {9.f, 5.f}, {NAN, 0.f}}) {
        EXPECT_FLOAT_EQ(overshooting.Evaluate(time), value) << time;
    }
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
}

TEST(Math, MatricesComposeInvertAndProject) {
    const Mat4 matrix = Mat4::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {1, 1, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    EXPECT_EQ(matrix.TransformPoint(Vec3::Forward), (Vec3{3, 2, 3}));
    EXPECT_EQ(matrix.Inverse() * matrix, Mat4::Identity);
    // At depth 10 a view of 90 degrees reaches 10 up and, at aspect 2, 20 sideways, so this point
    // is a corner of the far plane.
    EXPECT_EQ(Mat4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), Vec3::One);
}

TEST(Math, RandomNumbersRepeatAndFillTheirRange) {
    Random first(7), second(7);
    int counts[5] = {};
    for (int i = 0; i < 1000; ++i) {
        const int value = first.Range(-2, 2);
        ASSERT_EQ(value, second.Range(-2, 2));
        ++counts[value + 2];
    }
    EXPECT_THAT(counts,
                testing::ElementsAre(testing::Gt(200), testing::Gt(200), testing::Gt(200), testing::Gt(200), 0));
}
