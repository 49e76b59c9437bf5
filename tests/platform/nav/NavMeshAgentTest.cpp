// The agent on its own: it keeps to the ground's height, turns at its angular speed, goes
// around obstacles (or as near as it can get), and the game's pause holds it.
#include <gtest/gtest.h>

#include <cmath>

#include "NavTestSupport.h"

namespace {

class NavMeshAgentTest : public NavFixture { };

TEST_F(NavMeshAgentTest, KeepsToTheGroundHeightAsItWalks)
{
    FlatNavSurface hills([](float x, float z) { return 0.3f * x + std::sin(z); });
    NavSurface::SetCurrent(&hills);
    NavMeshAgent* agent = MakeAgent({0, 5, 0});
    agent->SetDestination({10, 0, 6});
    for (int frame = 0; frame < 240 && agent->hasPath(); ++frame) {
        Step(1);
        Vector3 at = agent->transform()->position();
        ASSERT_NEAR(at.y, 0.3f * at.x + std::sin(at.z), 1e-4f) << "frame " << frame;
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {10, 0, 6}), 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, TurnsToFaceItsWayAtItsAngularSpeed)
{
    NavMeshAgent* agent = MakeAgent({0, 0, 0}, 1.0f);
    agent->angularSpeed = 90.0f;
    agent->SetDestination({-20, 0, 0});  // due left of a character facing +Z
    RunFor(0.5f);
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 315.0f, 1.6f);
    RunFor(0.5f);
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 270.0f, 0.01f);
    RunFor(0.5f);
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 270.0f, 0.01f) << "and holds its heading";
}

TEST_F(NavMeshAgentTest, GoesAroundObstaclesWithoutEnteringThem)
{
    // A wall across the way with a gap at one end, and a tree in the gap's approach.
    ground.AddBox(-10, 4, 6, 5);
    ground.AddPillar(8, 2, 0.6f);
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->radius = 0.4f;
    EXPECT_TRUE(agent->SetDestination({0, 0, 10}));
    for (int frame = 0; frame < 600 && agent->hasPath(); ++frame) {
        Step(1);
        ASSERT_FALSE(ground.IsBlocked(agent->transform()->position(), 0.39f)) << "frame " << frame;
    }
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {0, 0, 10}), 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationEndsAsNearAsTheGroundAllows)
{
    ground.AddBox(-3, 8, 3, 12);
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    EXPECT_FALSE(agent->SetDestination({0, 0, 10}));
    EXPECT_TRUE(agent->pathPartial());
    RunFor(5.0f);
    EXPECT_FALSE(agent->hasPath());
    Vector3 at = agent->transform()->position();
    EXPECT_FALSE(ground.IsBlocked(at, agent->radius * 0.99f));
    EXPECT_LT(FlatDistance(at, {0, 0, 8}), 1.5f) << "at the box's near side";
}

TEST_F(NavMeshAgentTest, GamePauseHoldsItAndStoppingStandsItStill)
{
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->SetDestination({0, 0, 20});
    RunFor(0.5f);
    Vector3 walked = agent->transform()->position();
    Time::timeScale = 0.0f;
    RunFor(1.0f);
    EXPECT_EQ(agent->transform()->position(), walked);
    Time::timeScale = 1.0f;
    agent->isStopped = true;
    RunFor(1.0f);
    EXPECT_EQ(agent->transform()->position(), walked);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_NEAR(agent->remainingDistance(), 18.0f, 0.1f) << "the way is kept";
    agent->isStopped = false;
    RunFor(0.5f);
    EXPECT_NEAR(agent->remainingDistance(), 16.0f, 0.1f);
}

}  // namespace
