// The agent on its own: it keeps to the ground's height, turns at its angular speed, goes
// around obstacles (or as near as it can get), chases a destination on the move without
// planning every frame, and the game's pause holds it.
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

TEST_F(NavMeshAgentTest, ChasesARunningTargetRoundAWallAsFastAsPlanningEveryFrameWould)
{
    // The target runs along the far side of a wall; the agent, twice as fast, must go round it.
    auto targetAt = [](int frame) { return Vector3 {-8.0f + 3.0f * frame / 60.0f, 0, 10}; };
    struct Run {
        int caughtAt = -1;  // the first frame within a metre of the target
        int plans = 0;      // made until then
    };
    auto chase = [&](bool planEveryFrame) {
        World::Get().Reset();
        ground.ClearObstacles();
        ground.AddBox(-6, 4, 6, 5);
        NavMeshAgent* agent = MakeAgent({0, 0, 0}, 6.0f);
        agent->radius = 0.4f;
        Run run;
        for (int frame = 0; frame < 480; ++frame) {
            if (planEveryFrame) agent->ResetPath();
            agent->SetDestination(targetAt(frame));
            Step(1);
            const Vector3 at = agent->transform()->position();
            EXPECT_FALSE(ground.IsBlocked(at, 0.3f)) << "frame " << frame;
            if (run.caughtAt < 0 && FlatDistance(at, targetAt(frame + 1)) < 1.0f) {
                run.caughtAt = frame;
                run.plans = agent->plansMade();
            }
        }
        return run;
    };
    const Run eager = chase(true);
    const Run chaser = chase(false);
    ASSERT_GE(eager.caughtAt, 0);
    ASSERT_GE(chaser.caughtAt, 0) << "caught up";
    EXPECT_LE(chaser.caughtAt, eager.caughtAt + 6) << "a tenth of a second later at most";
    // Planned again for every half metre the target ran, it would have planned some 15 times by then.
    EXPECT_LE(chaser.plans, 12);
}

TEST_F(NavMeshAgentTest, AWayThatWouldLeadAstrayIsPlannedAgainAtOnce)
{
    struct Case {
        const char* name;
        void (*change)(FlatNavSurface& ground, Vector3& destination);
        int withinFrames;  // after the change; 0: in the call that brought it
    };
    const Case cases[] = {
        // The destination steps round the end of a wall that stands beside it.
        {"destination behind a wall",
            [](FlatNavSurface& ground, Vector3& destination) {
                ground.AddBox(3.4f, 12, 3.6f, 30);
                destination.x += 1.5f;
            },
            0},
        // A cart is pushed across the way just ahead while the destination moves on, too little
        // to call for a plan: the agent's look ahead finds it long before it gets there.
        {"obstacle ahead",
            [](FlatNavSurface& ground, Vector3& destination) {
                ground.AddBox(-4, 2.2f, 4, 2.6f);
                destination.x += 0.05f;
            },
            8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        ground.ClearObstacles();
        NavMeshAgent* agent = MakeAgent({0, 0, 0});
        Vector3 destination {3, 0, 20};
        agent->SetDestination(destination);
        // Moving on a little every frame: the end of the way follows, nothing is planned.
        for (int frame = 0; frame < 12; ++frame) {
            destination.x -= 0.02f;
            agent->SetDestination(destination);
            Step(1);
        }
        ASSERT_EQ(agent->plansMade(), 1);
        c.change(ground, destination);
        agent->SetDestination(destination);
        int frames = 0;
        for (; agent->plansMade() == 1 && frames < 60; ++frames) {
            Step(1);
            agent->SetDestination(destination);
        }
        EXPECT_LE(frames, c.withinFrames);
        EXPECT_GT(agent->pathCorners().size(), 1u) << "round the obstacle";
        for (int frame = 0; frame < 600 && agent->hasPath(); ++frame) {
            Step(1);
            ASSERT_FALSE(ground.IsBlocked(agent->transform()->position(), 0.45f)) << "frame " << frame;
        }
        EXPECT_LT(FlatDistance(agent->transform()->position(), destination), 0.01f);
    }
}

}  // namespace
