// The boat ride: standing on a deck makes the player a passenger and sets the boat off along its
// path; only a swim frees him; a player already carried by something else is left alone. And the
// kit's moving platform, which carries the player while he stands on it.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "platform/core/Debug.h"
#include "platform/kit/MovingPlatform.h"
#include "platform/kit/WaterZone.h"
#include "platform/nav/FlatNavSurface.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"

namespace {

// Checks whose child the player becomes, and whether the boat gets under way, as he is set down,
// jumps, walks off or enters water. The fixture lays out a flat nav surface, a boat whose path
// follower is switched off and a deck parented to the boat. The tests then build the player's
// world themselves, because his starting place differs. Boarding shows in two facts, the player's
// transform hanging under the deck and the follower being enabled. Frames have to run between
// placing him and looking at either.
class BoatRideTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        NavSurface::SetCurrent(&water);
        // A boat with a deck 40 cm high, waiting at the landing for its passenger.
        boat = GameObject::Create("Boat");
        boat->transform()->SetPosition({0, 0, 10});
        auto* agent = boat->AddComponent<NavMeshAgent>();
        agent->speed = 2.0f;
        agent->acceleration = 100.0f;
        GameObject* route = GameObject::Create("Boat Path");
        auto* path = route->AddComponent<WaypointPath>();
        path->points = {{0, 0, 10}, {60, 0, 10}};
        follower = boat->AddComponent<PathFollower>();
        follower->path = path;
        follower->startWhenEnabled = true;
        follower->loopType = PathLoopType::Once;
        // Switched off before the first frame. With startWhenEnabled set, enabling the follower is
        // what sends the boat off, so the tests read its departure from enabled().
        follower->SetEnabled(false);
        deck = PlayerScene::Block("Deck", {0, 0.2f, 10}, {4, 0.4f, 6}, "PlayerBoat");
        deck->transform()->SetParent(boat->transform(), true);
    }
    void TearDown() override
    {
        PlayerFixture::TearDown();
        // The surface is a member of this fixture, so the global pointer to it has to be dropped
        // before the fixture is destroyed.
        NavSurface::SetCurrent(nullptr);
    }

    // Half the deck's thickness, 0.2, leads up to its top; 1.02 more puts the body's centre there
    // with the feet, 1 m lower, 2 cm clear. Since the deck is the boat's child, its position is
    // right for a boat under way too.
    void StandOnDeck()
    {
        scene.walker->Teleport(deck->transform()->position() + Vector3(0, 0.2f + 1.02f, 0));
    }
    bool Passenger() const { return scene.player->transform()->parent() == deck->transform(); }

    FlatNavSurface water {0.0f};
    GameObject* boat = nullptr;
    GameObject* deck = nullptr;
    PathFollower* follower = nullptr;
};

TEST_F(BoatRideTest, StandingOnTheDeckCarriesThePlayerAndSetsTheBoatOff)
{
    BuildScene({0, 0.4f, 10});
    LogCapture log;
    Step(3);
    EXPECT_TRUE(Passenger());
    EXPECT_TRUE(follower->enabled());
    EXPECT_GE(log.Count("Player With Boat 22"), 1u);
    EXPECT_EQ(log.Count("Deck"), 1u) << "named once, when boarding";
    EXPECT_EQ(scene.walker->landingSound, "Landing_Wood");
    // At 2 m/s the boat covers at most 4 m in this time, so the 2.5 m asked for leaves room for a
    // late start.
    RunFor(2.0f);
    EXPECT_GT(scene.player->transform()->position().x, 2.5f) << "carried along";
    EXPECT_TRUE(scene.walker->grounded);
}

TEST_F(BoatRideTest, WithoutAWoodLandingSoundTheDeckIsJustGround)
{
    // Built without BuildScene, which would run the first frame before the landing sound could be
    // changed.
    scene = PlayerScene::Build({0, 0.4f, 10});
    scene.footsteps->woodLand = "";
    LogCapture log;
    Step(5);
    EXPECT_EQ(scene.player->transform()->parent(), nullptr);
    EXPECT_FALSE(follower->enabled());
    EXPECT_FALSE(log.Contains("Player With Boat 22"));
}

TEST_F(BoatRideTest, APlayerCarriedBySomethingElseIsNotTakenAboard)
{
    BuildScene({0, 0, 0});
    GameObject* cart = GameObject::Create("Cart");
    scene.player->transform()->SetParent(cart->transform(), true);
    StandOnDeck();
    Step(5);
    EXPECT_EQ(scene.player->transform()->parent(), cart->transform());
    EXPECT_FALSE(follower->enabled());
}

TEST_F(BoatRideTest, BoardingAMovingBoatAgainDoesNotRestartItsWay)
{
    BuildScene({0, 0, 0});
    follower->SetEnabled(true);
    // At 2 m/s this takes the boat about 6 m along, far enough that a return to the start would
    // show in the position compared below.
    RunFor(3.0f);
    const float boatX = boat->transform()->position().x;
    ASSERT_GT(boatX, 4.0f);
    StandOnDeck();
    Step(3);
    EXPECT_TRUE(Passenger());
    EXPECT_EQ(follower->currentWaypoint, 1) << "still heading for the far end";
    EXPECT_GE(boat->transform()->position().x, boatX);
}

TEST_F(BoatRideTest, JumpingOnTheDeckOrOntoLandLeavesThePlayerAPassenger)
{
    BuildScene({0, 0.4f, 10});
    Step(3);
    ASSERT_TRUE(Passenger());
    // With the boat held still, further movement is the player's own and the deck's edge stays
    // near x = 2, so x beyond 3 means he has left it.
    follower->Stop();
    TouchControls::PressButton("Jump");
    // A jump that leaves the ground at 5 m/s lasts 2 * 5 / 9.81, about 1.02 s, so he is down again
    // by the end.
    RunFor(1.2f);
    EXPECT_TRUE(Passenger());
    // Off the side of the deck onto the landing.
    TouchControls::SetButton("Right", true);
    RunFor(1.5f);
    TouchControls::SetButton("Right", false);
    Step(5);
    EXPECT_GT(scene.player->transform()->position().x, 3.0f);
    EXPECT_TRUE(scene.walker->grounded);
    EXPECT_TRUE(Passenger()) << "only a swim frees him";
}

TEST_F(BoatRideTest, StartingToSwimWashesThePlayerOffTheBoat)
{
    BuildScene({0, 0.4f, 10});
    Step(3);
    ASSERT_TRUE(Passenger());
    follower->Stop();
    GameObject* lake = GameObject::Create("Lake");
    // The water fills y = 0 to 3 and x = 14 to 26, clear of the deck, and the teleport below drops
    // the player in its middle.
    lake->transform()->SetPosition({20, 1.5f, 10});
    auto* box = lake->AddComponent<BoxCollider>();
    box->size = {12, 3, 12};
    box->isTrigger = true;
    auto* zone = lake->AddComponent<WaterZone>();
    LogCapture log;
    scene.walker->Teleport({20, 1.02f, 10});
    const Vector3 where = scene.player->transform()->position();
    Step(3);
    EXPECT_EQ(scene.player->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("swim start"));
    EXPECT_TRUE(log.Contains("if boat is parent"));
    EXPECT_NEAR(zone->swimStartTime, Time::time, 0.05f);
    EXPECT_NEAR(scene.player->transform()->position().x, where.x, 0.05f) << "left where he is";
    EXPECT_TRUE(scene.walker->swimming);
    RunFor(3.0f);
    EXPECT_GT(scene.player->transform()->position().y, 1.5f) << "afloat near the surface";
}

TEST_F(BoatRideTest, AMovingPlatformCarriesThePlayerUntilHeStepsOff)
{
    BuildScene({0, 0, 0});
    GameObject* raft = PlayerScene::Block("Raft", {0, 0.15f, -10}, {4, 0.3f, 4});
    auto* platform = raft->AddComponent<MovingPlatform>();
    platform->travel = {0, 0, -20};
    platform->period = 20.0f;
    scene.walker->Teleport({0, 0.3f + 1.02f, -10});
    RunFor(2.0f);
    EXPECT_EQ(scene.player->transform()->parent(), raft->transform());
    EXPECT_LT(scene.player->transform()->position().z, -10.2f) << "carried with the raft";
    // Right leads across the raft's travel, over an edge 2 m away. Unlike the boat's deck, the
    // raft gives him up as soon as he stands on other ground.
    TouchControls::SetButton("Right", true);
    RunFor(1.5f);
    TouchControls::SetButton("Right", false);
    Step(5);
    EXPECT_EQ(scene.player->transform()->parent(), nullptr);
}

}  // namespace
