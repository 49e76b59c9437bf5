// Rotations in the game's left-handed world, checked against angles worked out by hand.
#include "platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include "MathTestHelpers.h"

namespace {

const Vector3 Forward = Vector3::forward();
const Vector3 Right = Vector3::right();
const Vector3 Up = Vector3::up();

}  // namespace

TEST(Quaternion, EulerTurnsAxesTheLeftHandedWay)
{
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Forward, Right},      // yaw right
        {{0, -90, 0}, Forward, -Right},    //
        {{0, 180, 0}, Forward, -Forward},  //
        {{90, 0, 0}, Forward, -Up},        // positive pitch puts the nose down
        {{-90, 0, 0}, Forward, Up},        //
        {{0, 0, 90}, Right, Up},           // positive roll lifts the right wing
        {{0, 0, 90}, Up, -Right},          //
        {{90, 90, 0}, Up, Right},          // X before Y: up pitches to forward, then yaws right
        {{0, 90, 90}, Right, Up},          // Z before Y: right rolls to up, which yaw keeps
        {{90, 0, 90}, Right, Forward},     // Z before X: right rolls to up, then pitches forward
        {{0, 45, 0}, Forward, {0.70710678f, 0, 0.70710678f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.euler));
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(Quaternion, EulerComposesYawPitchRoll)
{
    Quaternion composed = Quaternion::AngleAxis(-70, Up) * Quaternion::AngleAxis(25, Right)
        * Quaternion::AngleAxis(40, Forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(25, -70, 40), composed));
    // Products apply right to left, as rotating a vector in two steps does.
    Vector3 v {0.3f, -1.2f, 2.0f};
    Quaternion a = Quaternion::Euler(10, 20, 30);
    Quaternion b = Quaternion::Euler(-40, 50, 5);
    EXPECT_TRUE(VectorNear((a * b) * v, a * (b * v)));
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(a) * (a * v), v));
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360)
{
    struct Case {
        Vector3 euler, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 720.5f, -360}, {0, 0.5f, 0}},
        {{89, 10, 30}, {89, 10, 30}},
        // Past the vertical the same orientation reads as a smaller pitch facing the other way.
        {{120, 0, 0}, {60, 180, 180}},
        // Straight up or down, roll folds into yaw: yaw - roll going down, yaw + roll going up.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 30}, {90, 330, 0}},
        {{-90, 0, 30}, {270, 30, 0}},
        {{-90, 20, 10}, {270, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.euler));
        EXPECT_TRUE(DegreesNear(Quaternion::Euler(c.euler).eulerAngles(), c.expected));
    }
}

TEST(Quaternion, EulerAnglesRebuildTheSameRotation)
{
    // A coarse sweep everywhere, and a fine one through the last degree before the vertical where
    // the read-back must switch to folding roll into yaw without losing accuracy.
    auto check = [](float x, float y, float z, float tolerance) {
        if (::testing::Test::HasFatalFailure()) return;  // one failure is enough to read
        Quaternion q = Quaternion::Euler(x, y, z);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(e[i], 0.0f);
            ASSERT_LT(e[i], 360.0f);
        }
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, tolerance)) << x << ", " << y << ", " << z;
    };
    for (float x = -180; x <= 180; x += 15)
        for (float y = -180; y <= 180; y += 30)
            for (float z = -180; z <= 180; z += 30) check(x, y, z, 1e-5f);
    for (float sign : {1.0f, -1.0f})
        for (float offset = 1.0f; offset > 1e-4f; offset *= 0.8f)
            for (float yz : {0.0f, 37.0f, 290.0f}) check(sign * (90 - offset), yz, 30 + yz, 1e-3f);
}

TEST(Quaternion, LookRotationFacesTheDirection)
{
    struct Case {
        Vector3 forward, expectedEuler;
    };
    const Case cases[] = {
        {Forward, {0, 0, 0}},
        {Right, {0, 90, 0}},
        {-Right, {0, 270, 0}},
        {-Forward, {0, 180, 0}},
        {{0, 1, 1}, {315, 0, 0}},  // up 45 degrees is a negative pitch
        {{1, 0, 1}, {0, 45, 0}},
        {{0, -3, 0}, {90, 0, 0}},  // straight down keeps the heading and no roll
        {Up, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.forward));
        Quaternion q = Quaternion::LookRotation(c.forward);
        EXPECT_TRUE(VectorNear(q * Forward, c.forward.normalized()));
        EXPECT_TRUE(DegreesNear(q.eulerAngles(), c.expectedEuler));
    }
}

TEST(Quaternion, LookRotationKeepsUpWhereItCan)
{
    // Up leaning to the right is a roll to the right, which is negative about +Z.
    EXPECT_TRUE(DegreesNear(Quaternion::LookRotation(Forward, {1, 1, 0}).eulerAngles(), {0, 0, 315}));
    // The length of the up hint does not matter.
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation({1, 0, 2}, {0, 5, 0}), Quaternion::LookRotation({1, 0, 2})));
    EXPECT_TRUE(SameRotation(
        Quaternion::LookRotation({1, 0, 2}, {0, 1e-4f, 0}), Quaternion::LookRotation({1, 0, 2})));
    // Nothing to look along: no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, LookRotationWithUpAlongTheViewStillFacesTheView)
{
    const Vector3 views[] = {Up, -Up, {0.1f, 0.995f, 0}, {-0.05f, -0.999f, 0.02f}, Right, {1, 0, 1}};
    for (Vector3 view : views) {
        SCOPED_TRACE(Describe(view));
        for (Vector3 hint : {view, -view, Vector3::zero()}) {
            Quaternion q = Quaternion::LookRotation(view, hint);
            EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
            EXPECT_TRUE(VectorNear(q * Forward, view.normalized()));
        }
    }
}

TEST(Quaternion, SlerpTakesTheShortArc)
{
    Quaternion quarterTurn = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(
        Quaternion::Slerp(Quaternion::identity(), quarterTurn, 0.5f), Quaternion::Euler(0, 45, 0)));
    // 270 degrees to the right is 90 to the left: halfway is 45 to the left.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 270, 0), 0.5f),
        Quaternion::Euler(0, -45, 0)));
    // The same rotation written with the opposite sign still takes the short way.
    Quaternion negated {-quarterTurn.x, -quarterTurn.y, -quarterTurn.z, -quarterTurn.w};
    EXPECT_TRUE(SameRotation(
        Quaternion::Slerp(Quaternion::identity(), negated, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Clamped at the ends; the unclamped form carries on turning.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarterTurn, 2.0f), quarterTurn));
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::identity(), quarterTurn, -1.0f), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(
        Quaternion::SlerpUnclamped(Quaternion::identity(), quarterTurn, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Rotations a hair apart blend without dividing by a vanishing sine.
    Quaternion close = Quaternion::Euler(0, 0.01f, 0);
    Quaternion mid = Quaternion::Slerp(Quaternion::identity(), close, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 0.005f, 0)));
}

TEST(Quaternion, AngleIsTheShortestTurnBetween)
{
    struct Case {
        Quaternion a, b;
        float degrees;
    };
    Quaternion q = Quaternion::Euler(10, 20, 30);
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 270, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 180, 0), 180},
        {Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, -30, 0), 60},
        // Two quarter turns about square axes: cos(half) = cos45 * cos45 = 0.5.
        {Quaternion::Euler(90, 0, 0), Quaternion::Euler(0, 90, 0), 120},
        {q, {-q.x, -q.y, -q.z, -q.w}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f) << Describe(c.b);
}

TEST(Quaternion, AngleAxisNormalisesTheAxis)
{
    EXPECT_TRUE(VectorNear(Quaternion::AngleAxis(90, {0, 2, 0}) * Forward, Right));
    EXPECT_TRUE(VectorNear(Quaternion::AngleAxis(-90, Up) * Forward, -Right));
    // A third of a turn about the diagonal cycles the axes.
    EXPECT_TRUE(VectorNear(Quaternion::AngleAxis(120, {1, 1, 1}) * Right, Up));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToRotationTurnsTheLeastNeeded)
{
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Forward, Right},
        {Up, Forward},
        {{1, 1, 0}, {0, 0, 5}},
        {Right, Right * 3.0f},
        {Forward, -Forward},
        {Right, -Right},
        {Up, -Up},
        {{1, 2, 3}, {-1, -2, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.from) + " -> " + Describe(c.to));
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(VectorNear(q * c.from.normalized(), c.to.normalized()));
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
}

TEST(Quaternion, RotateTowardsStepsAndLands)
{
    Quaternion target = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(
        Quaternion::RotateTowards(Quaternion::identity(), target, 30), Quaternion::Euler(0, 30, 0)));
    // A step larger than the gap lands on the target exactly.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), target, 200), target);
    EXPECT_EQ(Quaternion::RotateTowards(target, target, 5), target);
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 0), Quaternion::identity()));
}
