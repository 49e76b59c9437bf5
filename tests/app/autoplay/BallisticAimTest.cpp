// The bot's archery sums: a shot aimed with them lands where it was meant to, drop, drag and a
// moving target included.
#include <gtest/gtest.h>

#include "app/autoplay/BallisticAim.h"
#include "platform/core/Quaternion.h"

namespace {

// Where the arrow is when it has come as far across the ground as the point is.
Vector3 ArrivalNear(const ArrowFlight& flight, Vector3 origin, const AimSolution& aim)
{
    return ArrowPositionAfter(flight, origin, aim.direction, aim.flightTime);
}

TEST(BallisticAim, AnArrowAimedWithTheDropPassesThroughThePoint)
{
    struct Case {
        Vector3 target;
        float drag;
    };
    const Case cases[] = {
        {{0.0f, 1.5f, 10.0f}, 0.0f},
        {{30.0f, 1.5f, 30.0f}, 0.0f},
        {{0.0f, -6.0f, 70.0f}, 0.0f},
        {{-20.0f, 12.0f, 35.0f}, 0.0f},
        {{0.0f, 1.5f, 60.0f}, 0.3f},
    };
    const Vector3 origin(0.0f, 1.75f, 0.0f);
    for (const Case& c : cases) {
        ArrowFlight flight;
        flight.drag = c.drag;
        AimSolution aim = AimAt(flight, origin, c.target);
        ASSERT_TRUE(aim.reachable);
        EXPECT_LT(Vector3::Distance(ArrivalNear(flight, origin, aim), c.target), 0.03f)
            << c.target.x << " " << c.target.y << " " << c.target.z;
        // Aiming straight at it would have dropped short below it.
        if (Vector3::Distance(origin, c.target) > 30.0f) {
            EXPECT_GT(aim.direction.y, (c.target - origin).normalized().y + 0.01f);
        }
    }
}

TEST(BallisticAim, APointBeyondTheLongestFlightIsOutOfRange)
{
    ArrowFlight flight;
    flight.speed = 20.0f;
    EXPECT_FALSE(AimAt(flight, Vector3::zero(), {0.0f, 0.0f, 200.0f}).reachable);
}

TEST(BallisticAim, ALedShotMeetsATargetWhereItWillBe)
{
    ArrowFlight flight;
    const Vector3 origin(0.0f, 1.75f, 0.0f);
    const Vector3 start(-3.0f, 1.5f, 40.0f);
    const Vector3 velocity(4.0f, 0.0f, -1.0f);
    const float delay = 1.0f / 60.0f;
    AimSolution aim = AimAtMoving(flight, origin, start, velocity, Vector3::zero(), delay);
    ASSERT_TRUE(aim.reachable);
    const Vector3 there = start + velocity * (delay + aim.flightTime);
    EXPECT_LT(Vector3::Distance(ArrivalNear(flight, origin, aim), there), 0.05f);
    // Unled, the same shot would have passed well behind it.
    AimSolution unled = AimAt(flight, origin, start);
    EXPECT_GT(Vector3::Distance(ArrivalNear(flight, origin, unled), there), 1.0f);
}

TEST(BallisticAim, HeadingsMatchTheWorldsRotations)
{
    for (Vector3 angles :
        {Vector3(0.0f, 0.0f, 0.0f), Vector3(20.0f, 90.0f, 0.0f), Vector3(-35.0f, -150.0f, 0.0f)}) {
        const Vector3 forward = Quaternion::Euler(angles) * Vector3::forward();
        EXPECT_LT(Vector3::Distance(DirectionOf(angles.y, angles.x), forward), 1e-4f);
        EXPECT_NEAR(PitchOf(forward), angles.x, 1e-3f);
        EXPECT_NEAR(YawOf(forward), angles.y, 1e-3f);
    }
}

}  // namespace
