// The seeded generator: ranges as game code relies on them, and replays by seed.
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(Random, SameSeedReplaysTheSameSequence)
{
    // Reseeding inside the lambda puts the shared generator back at a known start, so a run
    // depends on its seed and not on earlier draws. The five kinds of draw are mixed so that one
    // taking numbers from elsewhere would break the replay.
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-5.0f, 5.0f));
            values.push_back(Random::value());
            values.push_back(Random::insideUnitSphere().x);
            values.push_back(Random::rotation().w);
        }
        return values;
    };
    // Compared float for float with no tolerance, since a replay has to repeat exactly.
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, IntRangeNeverReachesMax)
{
    Random::InitState(7);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        int n = Random::Range(0, 3);
        // These are ASSERTs because n indexes seen below: a draw of 3 would write past the array.
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        ++seen[n];
    }
    // Each value is due about 1000 of the 3000 draws, with a spread of about 26, so 900 allows for
    // chance but not for a lopsided range.
    for (int count : seen) EXPECT_GT(count, 900);
    for (int i = 0; i < 200; ++i) {
        int n = Random::Range(-3, -1);
        ASSERT_TRUE(n == -3 || n == -2) << n;
        ASSERT_EQ(Random::Range(0, 1), 0);
        // INT_MAX - INT_MIN does not fit in an int, so this range catches a width worked out in
        // signed arithmetic.
        ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    }
    // An empty or reversed int range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothBoundsInEitherOrder)
{
    Random::InitState(11);
    // Each starts at the opposite end of the range, so the first draw replaces both or equals
    // them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::fmin(lowest, v);
        highest = std::fmax(highest, v);
        // Bounds whose blend rounds awkwardly in float must still hold.
        float r = Random::Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        // Unlike the int form, reversed float bounds still span the range: 7 to 2 draws between 2
        // and 7.
        float swapped = Random::Range(7.0f, 2.0f);
        ASSERT_GE(swapped, 2.0f);
        ASSERT_LE(swapped, 7.0f);
    }
    // About 100 of 100000 draws should land within 0.001 of each end.
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1.0f - 1e-3f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, ShapesAreFilledEvenly)
{
    Random::InitState(5);
    const int samples = 20000;
    int sphereCore = 0;
    int discCore = 0;
    Vector3 directionSum;
    Vector3 rotatedSum;
    for (int i = 0; i < samples; ++i) {
        Vector3 inBall = Random::insideUnitSphere();
        ASSERT_LE(inBall.magnitude(), 1.0f + 1e-6f);
        if (inBall.magnitude() < 0.5f) ++sphereCore;

        Vector2 inDisc = Random::insideUnitCircle();
        ASSERT_LE(inDisc.magnitude(), 1.0f + 1e-6f);
        if (inDisc.magnitude() < 0.5f) ++discCore;

        Vector3 direction = Random::onUnitSphere();
        ASSERT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
        directionSum += direction;

        Quaternion q = Random::rotation();
        // Dot of a quaternion with itself is its squared length, so 1 means a pure rotation.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        rotatedSum += q * Vector3::forward();
    }
    // Uniform by volume and area: the inner half-radius holds an eighth of the ball and a quarter
    // of the disc. Points crowded at the centre would show here.
    EXPECT_NEAR(sphereCore / float(samples), 0.125f, 0.015f);
    EXPECT_NEAR(discCore / float(samples), 0.25f, 0.02f);
    // Even directions cancel out: the mean of 20000 unit vectors is about 1/sqrt(20000) = 0.007
    // long, so 0.03 leaves room for chance yet shows a lean to one side.
    EXPECT_LT((directionSum / float(samples)).magnitude(), 0.03f);
    EXPECT_LT((rotatedSum / float(samples)).magnitude(), 0.03f);
}
