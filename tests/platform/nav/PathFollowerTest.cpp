// The path follower as the characters use it: waypoints in order for each loop kind,
// walking to the path first, the assigning sequence, and halting without losing the route.
#include <gtest/gtest.h>

#include "NavTestSupport.h"

namespace {

// Walks an agent along a path of three waypoints and watches which waypoint the follower is
// heading for. Tests set the follower's options first, hand it the path with SetPath, then run
// frames and compare the waypoints reached with the expected order. The agent gets up to speed
// almost at once, so arrival times follow from distance divided by speed.
class PathFollowerTest : public NavFixture {
protected:
    void SetUp() override
    {
        NavFixture::SetUp();
        // Three waypoints 4 m apart: a second's walk between neighbours at 4 m/s.
        line = MakePath({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {0, 0, 10});
        agent = MakeAgent({0, 0, 0});
        follower = agent->gameObject()->AddComponent<PathFollower>();
    }

    // Runs frames and lists each waypoint as it is reached, checking the character is on it.
    std::vector<int> Reached(float seconds)
    {
        std::vector<int> reached;
        // The end is measured in game time, and the small slack below keeps rounding in the summed
        // frame times from adding an extra frame.
        float end = Time::time + seconds;
        while (Time::time < end - 1e-4f) {
            int before = follower->currentWaypoint;
            bool wasFollowing = follower->isFollowing();
            Step(1);
            // A waypoint counts as reached when the follower turns to another one or stops
            // following. The second check is needed for the end of a Once path, where there may be
            // no further waypoint to turn to.
            if (follower->currentWaypoint == before && follower->isFollowing() == wasFollowing) continue;
            // The index from before the frame is the waypoint just arrived at; the current one is
            // already the next target.
            reached.push_back(before);
            EXPECT_NEAR(FlatDistance(Position(), line->WaypointPosition(before)), 0.0f, 0.01f) << before;
        }
        return reached;
    }

    Vector3 Position() const { return agent->transform()->position(); }

    WaypointPath* line = nullptr;
    NavMeshAgent* agent = nullptr;
    PathFollower* follower = nullptr;
};

TEST_F(PathFollowerTest, ReachesEachWaypointInOrderForEveryLoopKind)
{
    struct Case {
        PathLoopType loop;
        std::vector<int> reached;  // in 6.5 s, starting on waypoint 0
        bool stillFollowing;
    };
    // Neighbours take 1 s each. Loop also walks the 8 m from waypoint 2 back to 0, so it arrives
    // at 1, 2, 4, 5 and 6 s, while PingPong arrives once a second. Ending at 6.5 s keeps every
    // arrival well away from the cut-off.
    const Case cases[] = {
        {PathLoopType::Once, {1, 2}, false},
        {PathLoopType::Loop, {1, 2, 0, 1, 2}, true},
        {PathLoopType::PingPong, {1, 2, 1, 0, 1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loop));
        World::Get().Reset();
        // Resetting the world drops the last case's objects, so line, agent and follower must be
        // pointed at new ones before they are used again.
        SetUp();
        follower->loopType = c.loop;
        follower->SetPath(line);
        EXPECT_NEAR(FlatDistance(Position(), line->WaypointPosition(0)), 0.0f, 1e-4f)
            << "appears on the path";
        EXPECT_EQ(Reached(6.5f), c.reached);
        EXPECT_EQ(follower->isFollowing(), c.stillFollowing);
        if (c.loop == PathLoopType::Once) {
            EXPECT_NEAR(FlatDistance(Position(), line->WaypointPosition(2)), 0.0f, 0.01f)
                << "ends on the last";
        }
    }
}

TEST_F(PathFollowerTest, MoveToPathFirstWalksToTheStartWaypointBeforeGoingOn)
{
    follower->startWaypointIndex = 1;
    follower->moveToPathFirst = true;
    follower->SetPath(line);
    Step(1);
    // The start is 10.77 m away and one frame at 4 m/s covers only a few centimetres, so more than
    // 10 m must be left.
    EXPECT_GT(FlatDistance(Position(), line->WaypointPosition(1)), 10.0f) << "walks, does not appear there";
    // 10.77 m to waypoint 1 at 4 m/s, then one more second to waypoint 2.
    EXPECT_EQ(Reached(3.0f), (std::vector<int> {1}));
    // Waypoint 1 is reached after about 2.7 s and waypoint 2 after about 3.7 s, so each falls
    // inside its own window.
    EXPECT_EQ(Reached(1.0f), (std::vector<int> {2}));
}

TEST_F(PathFollowerTest, AssigningAPathAsTheCharactersDoStartsItOnceFromTheStartWaypoint)
{
    // The scene gave the follower a home path and switched it off; a controller now hands
    // it another one the way every character does.
    WaypointPath* home = MakePath({{0, 0, 0}, {4, 0, 0}}, {-30, 0, 0});
    follower->path = home;
    follower->startWhenEnabled = true;
    follower->SetEnabled(false);
    Step(2);
    agent->isStopped = true;

    // Switching on with startWhenEnabled set could start the home path on the next frame. SetPath
    // follows within the same frame and has to take its place.
    follower->SetEnabled(true);
    agent->isStopped = false;
    follower->startWhenEnabled = true;
    follower->moveToPathFirst = true;
    follower->startWaypointIndex = 2;
    // The options are set before this call because it acts on them at once: the next line already
    // expects waypoint 2, with no frame run.
    follower->SetPath(line);
    EXPECT_EQ(follower->currentWaypoint, 2);
    EXPECT_NEAR(FlatDistance(Position(), {0, 0, 0}), 0.0f, 1e-4f) << "it has not jumped anywhere";

    Step(1);
    EXPECT_EQ(follower->path.get(), line);
    EXPECT_EQ(follower->currentWaypoint, 2) << "the switch-on did not start the old path after SetPath";
    EXPECT_NEAR(FlatDistance(agent->destination(), line->WaypointPosition(2)), 0.0f, 1e-4f);
    // At an acceleration of 1000 a single frame is enough to reach 4 m/s, so this also shows that
    // the agent is no longer held.
    EXPECT_GT(agent->velocity().magnitude(), 3.9f);
}

TEST_F(PathFollowerTest, HaltingKeepsTheRouteAndReleasingGoesOnToTheSameWaypoint)
{
    struct Case {
        const char* name;
        void (*halt)(PathFollower&);
        void (*release)(PathFollower&);  // null: the halt ends by itself
    };
    const Case cases[] = {
        {"Pause(0) until Resume", [](PathFollower& f) { f.Pause(0.0f); },
            [](PathFollower& f) { f.Resume(); }},
        {"Stop, then Resume", [](PathFollower& f) { f.Stop(); }, [](PathFollower& f) { f.Resume(); }},
        {"ChangeSpeed(0), then 2", [](PathFollower& f) { f.ChangeSpeed(0.0f); },
            [](PathFollower& f) { f.ChangeSpeed(2.0f); }},
        {"Pause(1.2)", [](PathFollower& f) { f.Pause(1.2f); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        SetUp();
        follower->SetPath(line);
        // Half a second at 4 m/s puts the character midway between waypoints 0 and 1 when the halt
        // comes.
        RunFor(0.5f);
        c.halt(*follower);
        Step(2);  // ChangeSpeed(0) slows at the agent's acceleration
        Vector3 held = Position();
        RunFor(1.0f);
        EXPECT_NEAR(FlatDistance(Position(), held), 0.0f, 1e-4f) << "stands still";
        EXPECT_EQ(follower->currentWaypoint, 1);
        EXPECT_TRUE(follower->isFollowing());
        if (c.release) c.release(*follower);
        // Pause(1.2) has used up about 1.03 s by now, so it ends by itself inside this half second
        // and leaves some 0.3 s of walking, over 1 m.
        RunFor(0.5f);
        EXPECT_GT(FlatDistance(Position(), held), 0.5f) << "moves on";
        std::vector<int> next = Reached(2.0f);
        ASSERT_FALSE(next.empty());
        EXPECT_EQ(next.front(), 1) << "towards the waypoint it was walking to";
    }
}

TEST_F(PathFollowerTest, WaypointsMayBeChildrenOrderedByTheirNumbers)
{
    GameObject* object = GameObject::Create("Children Path");
    auto* path = object->AddComponent<WaypointPath>();
    // Created in reverse and named so that sorting as text would put 10 before 2; only the order
    // by number gives x = 10, 20, 30.
    for (auto [name, x] : {std::pair {"Waypoint 10", 30.0f}, {"Waypoint 2", 20.0f}, {"Waypoint 1", 10.0f}}) {
        GameObject* waypoint = GameObject::Create(name, object);
        waypoint->transform()->SetLocalPosition({x, 0, 0});
    }
    ASSERT_EQ(path->Count(), 3);
    EXPECT_EQ(path->WaypointPosition(0).x, 10.0f);
    EXPECT_EQ(path->WaypointPosition(1).x, 20.0f);
    EXPECT_EQ(path->WaypointPosition(2).x, 30.0f);
    object->transform()->SetPosition({0, 0, 5});
    EXPECT_EQ(path->WaypointPosition(2).z, 5.0f) << "waypoints move with their path";
}

}  // namespace
