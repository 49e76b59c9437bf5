// The deer's actions, its phases from idle to flight, the paths it draws and the startle that a
// kill spreads to the deer around it.
#include <set>
#include <string>

#include "EngineFixture.h"
#include "characters/DeerController.h"
#include "combat/CharacterDamage.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using Action = DeerController::ArcherActions;

// Scene for one or more deer and a player who is nothing but a path object moved along the z axis.
// Tests set the player's distance, let time pass and read the deer's public fields.
class DeerControllerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Physics::Install();
        // A fixed seed makes the paths drawn at random the same in every run.
        Random::InitState(7);
        player = GameObject::Create("Player Path")->AddComponent<WaypointPath>();
        // 500 is far outside the 25 at which a deer takes flight by default, so no deer is
        // disturbed until a test moves the player closer.
        MovePlayer(500.0f);
    }

    // A deer standing at `at` with the player's path and `ownPaths` paths of its own.
    DeerController* Deer(const std::string& name = "Deer", Vector3 at = {}, int ownPaths = 3)
    {
        GameObject* body = GameObject::Create(name);
        body->transform()->SetPosition(at);
        body->layer = 13;
        // The startle of a kill passes over deer without this tag, as the last test shows.
        body->tag = "Flesh";
        body->AddComponent<BoxCollider>();
        // No ground here: a deer under gravity would fall out of the player's reach.
        body->AddComponent<Rigidbody>()->useGravity = false;
        body->AddComponent<NavMeshAgent>();
        body->AddComponent<PathFollower>();
        body->AddComponent<Animator>();
        auto* health = body->AddComponent<CharacterDamage>();
        health->IsOpponent = false;
        health->IsDeer = true;
        auto* deer = body->AddComponent<DeerController>();
        health->DeerControllerComponent = deer;
        // The player's path must go in first: index 0 stands for the player, and the deer's own
        // paths start at 1.
        deer->WaypointsContainer.emplace_back(player);
        for (int i = 1; i <= ownPaths; ++i) {
            auto* path
                = GameObject::Create(name + " Path " + std::to_string(i))->AddComponent<WaypointPath>();
            path->points = {{0, 0, 0}, {5, 0, 0}};
            deer->WaypointsContainer.emplace_back(path);
        }
        return deer;
    }

    void MovePlayer(float distance) { player->transform()->SetPosition({0, 0, distance}); }
    static int Response(const DeerController& deer)
    {
        return deer.GetComponent<Animator>()->GetInteger("Response");
    }
    static bool Kinematic(const DeerController& deer) { return deer.GetComponent<Rigidbody>()->isKinematic; }
    // The three flags together tell the phase. In the order idle, petrolling, runFromPlayer: true
    // false false is the first idling, false true true the wait before wandering, false false true
    // the wandering, all false the flight, and false true false the wait after a flight.
    static void ExpectFlags(const DeerController& deer, bool idle, bool petrolling, bool runFromPlayer)
    {
        EXPECT_EQ(deer.Idle, idle);
        EXPECT_EQ(deer.Petrolling, petrolling);
        EXPECT_EQ(deer.RunFromPlayer, runFromPlayer);
    }

    WaypointPath* player = nullptr;
};

TEST_F(DeerControllerTest, EachActionWritesItsResponseAndMovement)
{
    struct Case {
        Action action;
        int response;
        bool halted;
        bool kinematic;
    };
    // Run and HornAttack share response 3 and differ in whether the follower is halted. Idle alone
    // makes the body kinematic, and as it comes first, Walk has to undo both the halt and the
    // kinematic state.
    const Case cases[] = {
        {Action::Idle, 1, true, true},
        {Action::Walk, 2, false, false},
        {Action::Run, 3, false, false},
        {Action::GetHit, 5, true, false},
        {Action::HornAttack, 3, true, false},
        {Action::Death, 6, true, false},
    };
    DeerController* deer = Deer();
    Step();
    auto* follower = deer->GetComponent<PathFollower>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        deer->ArcherAction = c.action;
        // Called directly rather than through a frame, so the deer's own phases cannot replace the
        // action under test.
        deer->ArcherAllStatesFunc();
        EXPECT_EQ(Response(*deer), c.response);
        EXPECT_EQ(deer->AnimationIndex, c.response);
        EXPECT_EQ(follower->isHalted(), c.halted);
        EXPECT_EQ(Kinematic(*deer), c.kinematic);
    }
    deer->ArcherAction = Action::Walk;
    deer->ArcherAllStatesFunc();
    EXPECT_EQ(deer->ArcherSteps, deer->WalkSteps);
}

TEST_F(DeerControllerTest, UndisturbedDeerIdlesWaitsWandersThenFleesAndWaitsAgain)
{
    DeerController* deer = Deer();
    Step();
    ExpectFlags(*deer, true, false, false);
    EXPECT_EQ(Response(*deer), 1);

    // The idle phase lasts twice a flight; the player walking up meanwhile changes nothing.
    MovePlayer(10.0f);
    // A flight lasts 45 s, so idling takes 90 s: after 89 s nothing has changed, and the further
    // 1.5 s below passes the end.
    RunFor(89.0f, 0.25f);
    ExpectFlags(*deer, true, false, false);
    // The player leaves before the phase ends, since the next one has RunFromPlayer set and a
    // player at 10 would start a flight.
    MovePlayer(500.0f);
    RunFor(1.5f, 0.25f);
    ExpectFlags(*deer, false, true, true);
    EXPECT_EQ(Response(*deer), 1);
    // The first of its own paths is already assigned, although the deer still stands.
    EXPECT_EQ(deer->GetComponent<PathFollower>()->path.get(), deer->WaypointsContainer[1].get());

    // The wait before wandering is again 90 s, tested just short of its end and just past it.
    RunFor(89.0f, 0.25f);
    ExpectFlags(*deer, false, true, true);
    RunFor(1.5f, 0.25f);
    ExpectFlags(*deer, false, false, true);
    EXPECT_EQ(Response(*deer), 2);
    EXPECT_EQ(deer->ArcherSteps, deer->WalkSteps);

    // 20 is inside the default distance of 25, so a single frame turns the walk into a flight.
    MovePlayer(20.0f);
    Step();
    ExpectFlags(*deer, false, false, false);
    EXPECT_EQ(Response(*deer), 3);
    EXPECT_FLOAT_EQ(deer->delay, 45.0f);

    // Once the flight time is out with the player away, the deer runs on and waits to wander.
    MovePlayer(500.0f);
    // 44.5 s stays within the 45 s flight and one more second passes it.
    RunFor(44.5f, 0.25f);
    ExpectFlags(*deer, false, false, false);
    RunFor(1.0f, 0.25f);
    ExpectFlags(*deer, false, true, false);
    EXPECT_EQ(Response(*deer), 3);
}

TEST_F(DeerControllerTest, DrawnPathIsNeverThePlayersTheLastOrTheCurrent)
{
    DeerController* deer = Deer("Deer", {}, 4);  // paths 1..4 of its own; 4 is the last
    Step();
    // With the player this close, a deer whose RunFromPlayer is set flees, and each flight draws a
    // new path.
    MovePlayer(1.0f);
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        const int before = deer->WaypointsContainerIndex;
        // A flight clears this flag, so it is raised again to force the next draw.
        deer->RunFromPlayer = true;
        Step();
        ASSERT_NE(deer->WaypointsContainerIndex, before);
        drawn.insert(deer->WaypointsContainerIndex);
    }
    // The container holds indices 0 to 4. Without the player's 0 and the last, 4, three remain,
    // and leaving out the current one makes two candidates a draw; sixty draws are ample to meet
    // all three.
    EXPECT_EQ(drawn, (std::set<int> {1, 2, 3}));
}

TEST_F(DeerControllerTest, DeathPlaysOnceAndEndsEveryOtherReaction)
{
    DeerController* deer = Deer();
    Step();
    deer->GetComponent<CharacterDamage>()->hitPoints = 0.0f;
    Step();
    EXPECT_EQ(deer->ArcherAction, Action::Death);
    EXPECT_EQ(Response(*deer), 6);
    EXPECT_EQ(deer->ArcherSteps, 0.0f);
    // Not applied again: a later write to the animator stays.
    deer->GetComponent<Animator>()->SetInteger("Response", 0);
    MovePlayer(1.0f);
    // A living deer would flee under these conditions and clear the flag; finding it still set
    // afterwards shows that no flight began.
    deer->RunFromPlayer = true;
    Step(3);
    EXPECT_EQ(Response(*deer), 0);
    EXPECT_TRUE(deer->RunFromPlayer);
}

TEST_F(DeerControllerTest, KillStartlesTheDeerWithinRadiusForGood)
{
    DeerController* killed = Deer("Killed", {0, 0, 0});
    DeerController* near = Deer("Near", {6, 0, 0});
    DeerController* far = Deer("Far", {30, 0, 0});
    // As far from the kill as the near deer, so only the missing tag can explain why it is spared.
    DeerController* untagged = Deer("Untagged", {-6, 0, 0});
    untagged->gameObject()->tag = "Untagged";
    Step();
    LogCapture log;
    killed->GetComponent<CharacterDamage>()->hitPoints = 0.0f;
    // Called directly, so the effects on the neighbours can be read before any deer has had a
    // frame to react.
    killed->DetectNearDeersFunc();
    EXPECT_TRUE(log.Contains("Near"));
    // The search around the kill finds the dead deer as well, yet it must go on to Death below and
    // not run.
    EXPECT_TRUE(log.Contains("Killed"));
    EXPECT_FALSE(log.Contains("Far"));
    EXPECT_EQ(near->MoveFromPlayerDistance, 1000.0f);
    EXPECT_TRUE(near->RunFromPlayer);
    EXPECT_EQ(far->MoveFromPlayerDistance, 25.0f);
    EXPECT_EQ(untagged->MoveFromPlayerDistance, 25.0f);

    // Even an idle deer runs at once, and with the player inside 1000 never wanders again.
    Step();
    EXPECT_EQ(near->ArcherAction, Action::Run);
    EXPECT_EQ(killed->ArcherAction, Action::Death);
    // 200 s covers more than four flights of 45 s. The player, at 500, is within the new distance
    // of 1000 each time one ends, so the deer keeps running.
    RunFor(200.0f, 0.25f);
    EXPECT_EQ(near->ArcherAction, Action::Run);
}
