// Points and directions: the left-handed cross product and the edge cases game code leans on.
#include <gtest/gtest.h>

#include "MathTestHelpers.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

TEST(Vector3, CrossFollowsTheLeftHandedAxes)
{
    // Right, up and forward follow one another in a cycle. Swapping the operands of a cross
    // product flips its sign, so the order matters in each line.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3, AngleIsUnsignedAndSafeOnZero)
{
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90},
        {Vector3::forward(), {0, 0, -3}, 180},
        {{1, 1, 0}, Vector3::up() * 4.0f, 45},
        {Vector3::up(), Vector3::up(), 0},
        {Vector3::zero(), Vector3::up(), 0},
    };
    // Length cancels out: (1, 1, 0) with (0, 4, 0) gives 4 / (1.414 * 4), the cosine of 45. A zero
    // vector has no direction and reads as 0 degrees, where a plain division by its length would
    // give NaN.
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-3f) << Describe(c.a);
}

TEST(Vector3, StepsAndClampsLandExactly)
{
    // A step of 5 over a gap of 2 stops on the target.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 2}, 5), Vector3(0, 0, 2));
    // The gap is 5 long, so a step of 1 covers a fifth of it.
    EXPECT_TRUE(VectorNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1), {0.6f, 0.8f, 0}));
    // Length 5 cut to 2.5 halves each component; the shorter vector below passes through as it is.
    EXPECT_TRUE(VectorNear(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0, 0}, 2.5f), Vector3(0.3f, 0, 0));
    // A length this small counts as zero, so rounding noise is not blown up into a unit direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    // The normal need not be unit length: dot 10 over squared length 25 is 0.4, and 0.4 * 5 takes
    // the whole 2 off y.
    EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
    // Projecting onto zero would divide by a squared length of 0, so the answer is defined as
    // zero.
    EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::zero()), Vector3::zero());
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise)
{
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(static_cast<Vector3>(Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST(Vector4, PointsAndDirectionsByW)
{
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
    // The cast drops w and does not divide by it, so 4 leaves the other components as they are.
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    // Lerp clamps its factor, so 3 acts as 1.
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), Vector4::one(), 3.0f), Vector4::one());
}
