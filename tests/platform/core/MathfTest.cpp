// Scalar helpers: display rounding, angle wrapping, easing and the noise that animates scenery.
#include "platform/core/Mathf.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>

#include "platform/core/Random.h"

TEST(Mathf, RoundingHalvesGoToTheEvenNeighbourInAnyRoundingMode)
{
    struct Case {
        float value;
        int expected;
    };
    // 0.49999997 is the largest float below one half; adding 0.5 and taking the floor would
    // wrongly give 1, because the sum rounds up. 8388607.5 is the largest float that still has a
    // fraction. The last two rows lie outside the int range and are held at its ends.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {74.5f, 74},
        {75.5f, 76},
        {0.49999997f, 0},
        {0.50000006f, 1},
        {1.4999999f, 1},
        {-0.4f, 0},
        {3.7f, 4},
        {-3.7f, -4},
        {0.0f, 0},
        {8388607.5f, 8388608},
        {3e9f, INT_MAX},
        {-3e9f, INT_MIN},
    };
    // Display rounding must not depend on a mode that a library might have left changed.
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        // If a mode can't be set, the test stops here, since the cases would otherwise run in the
        // wrong mode and prove nothing.
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const Case& c : cases) {
            EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value << " in mode " << mode;
            // For the two rows outside the int range the table holds the clamped int, which is not
            // what rounding to a float gives.
            if (c.expected != INT_MAX && c.expected != INT_MIN) {
                // Negative zero compares equal to zero, so -0.5 may round to either.
                EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected))
                    << c.value << " in mode " << mode;
            }
        }
    }
    // The rounding mode belongs to the thread and would otherwise carry over into later tests.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, FloorAndCeilToInt)
{
    struct Case {
        float value;
        int floor, ceil;
    };
    // Floor goes towards minus infinity and ceil towards plus infinity. A plain cast drops the
    // fraction and would turn -0.5 into 0 and -1.1 into -1, which are wrong as floors.
    const Case cases[] = {{1.1f, 1, 2}, {-1.1f, -2, -1}, {-0.5f, -1, 0}, {2.0f, 2, 2}, {-2.0f, -2, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Mathf, SignCountsZeroAsPositive)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(Mathf, LerpClampsAndInverseLerpReadsBack)
{
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // The range may run downwards: (15 - 20) / (10 - 20) = 0.5. For 25 the same sum gives -0.5,
    // which is clamped to 0, and equal ends give 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 25), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    // The remaining distance of 2 is less than the step of 3, so the value lands on the target and
    // doesn't pass it.
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);
}

TEST(Mathf, AnglesTurnTheShortWayRound)
{
    struct Case {
        float a, b, delta;
    };
    // Results lie above -180 and up to 180, so a half turn reads +180 whichever way it is written.
    // Whole turns drop out: from -720 to 90 is 810, which leaves 90. One degree past the half
    // turn, 181 becomes -179.
    const Case deltas[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {0, 540, 180},
        {-720, 90, 90}, {90, 90, 0}, {0, 181, -179}};
    for (const Case& c : deltas)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;

    // Halfway from 350 over the short way of 20 degrees is 360, the same direction as 0; Repeat
    // brings either form to 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.25f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // Arriving gives the target as written, not 350 + 20.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, RepeatAndPingPongWrap)
{
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat jumps back to 0 at the length, while PingPong turns round there and has a period of
    // twice the length. At 2 they give 0 and 2; at 5.5, PingPong first takes off 4 and is then at
    // 1.5 on its way up.
    const Case cases[] = {
        {0, 2, 0, 0},
        {1, 2, 1, 1},
        {3, 2, 1, 1},
        {4, 2, 0, 0},
        {-1, 2, 1, 1},
        {2, 2, 0, 2},
        {5.5f, 2, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
    }
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10.0f);
    // The result is never negative for a positive length: -10 wraps to 350, where fmod would give
    // -10. A length of 0 gives 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350.0f);
    EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);
}

TEST(Mathf, ApproximatelyScalesWithTheValues)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The tolerance grows with the values: half a unit at a million is a relative difference of
    // 5e-7 and passes, while two units, 2e-6, do not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot)
{
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is passed by reference and carries the motion from one frame to the next,
        // so a caller must keep one variable for each value it smooths. 120 frames are 2 s, more
        // than six times the smoothing time.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);

    // The speed cap holds on every frame.
    value = 0.0f;
    velocity = 0.0f;
    // At 4 units a second, 30 calls of 0.1 s cover 12 units at most. The target of 100 stays far
    // away, so the cap is in force for the whole loop.
    for (int frame = 0; frame < 30; ++frame) {
        float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 4.0f, 0.1f);
        ASSERT_LE(next - value, 4.0f * 0.1f + 1e-4f);
        value = next;
    }

    // Paused: nothing moves and the velocity is kept for when play resumes.
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 2.0f);

    // A long frame would carry the spring past the target; it stops there instead.
    velocity = 50.0f;
    // At 50 units a second, half a second would carry the value far beyond the remaining distance
    // of 1. The velocity is cleared on arrival, so the next call starts from rest.
    EXPECT_EQ(Mathf::SmoothDamp(9.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.5f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, PerlinNoiseCoversZeroToOne)
{
    // The extremes start at the opposite ends of the range, so the first sample replaces both.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        for (int j = 0; j < 400; ++j) {
            // The uneven strides land at many different places within the cells, and the offsets
            // make the samples cover negative as well as positive coordinates.
            float n = Mathf::PerlinNoise(i * 0.173f - 30.0f, j * 0.131f - 20.0f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::fmin(lowest, n);
            highest = std::fmax(highest, n);
        }
    }
    // Neither squashed towards the middle nor clipped flat at the ends.
    EXPECT_LT(lowest, 0.15f);
    EXPECT_GT(highest, 0.85f);
    // At whole coordinates gradient noise is zero, and the scaling to 0..1 puts that in the
    // middle.
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
}

TEST(Mathf, PerlinNoiseIsSmoothAcrossCells)
{
    // Steps of a thousandth of a cell, crossing lattice lines on both axes, never jump.
    const float step = 1e-3f;
    for (float x = -2.0f; x < 2.0f; x += 0.0371f) {
        for (float y = -2.0f; y < 2.0f; y += 0.0413f) {
            float here = Mathf::PerlinNoise(x, y);
            // A change of 0.003 over a step of 0.001 allows a slope of 3 per cell, but no break at
            // a cell border.
            ASSERT_NEAR(Mathf::PerlinNoise(x + step, y), here, 3e-3f) << x << ", " << y;
            ASSERT_NEAR(Mathf::PerlinNoise(x, y + step), here, 3e-3f) << x << ", " << y;
        }
    }
    EXPECT_NEAR(Mathf::PerlinNoise(4.9999f, 0.3f), Mathf::PerlinNoise(5.0001f, 0.3f), 1e-3f);
}

TEST(Mathf, PerlinNoiseRepeatsAndIgnoresTheRandomSeed)
{
    for (float x : {0.3f, 17.25f, -3.6f, 101.9f}) {
        for (float y : {0.7f, -12.4f, 200.1f}) {
            float n = Mathf::PerlinNoise(x, y);
            // The pattern repeats every 256 cells along each axis. The tolerance is needed because
            // adding 256 to a float costs some of the low bits of its fraction.
            EXPECT_NEAR(Mathf::PerlinNoise(x + 256.0f, y), n, 1e-4f) << x << ", " << y;
            EXPECT_NEAR(Mathf::PerlinNoise(x, y - 256.0f), n, 1e-4f) << x << ", " << y;
        }
    }
    float before = Mathf::PerlinNoise(12.34f, 56.78f);
    // Seeding and drawing a number both change the random state, and the noise must come out
    // exactly the same afterwards.
    Random::InitState(99);
    Random::value();
    EXPECT_EQ(Mathf::PerlinNoise(12.34f, 56.78f), before);
    // Half a cell further the value must differ, so a function that returned a constant would not
    // pass.
    EXPECT_NE(Mathf::PerlinNoise(12.84f, 56.78f), before);
}
