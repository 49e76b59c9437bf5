// A soldier's behaviour: the three distance bands and their latches, the hit reaction, the alert
// that reaches soldiers and villagers around, and the death (the prisoners' guard opening the map).
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "characters/OpponentController.h"
#include "characters/VillagerController.h"
#include "combat/CharacterDamage.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace {

using Action = OpponentController::ArcherActions;
using Type = OpponentController::OpponentType;

// Drives a soldier by moving the player around it. The player is the single waypoint of the
// Pursuit path, so moving that path's object changes the distance the soldier reacts to. Soldier()
// gives each body two paths, Pursuit at index 0 and its own home at index 1, and runs one frame so
// the controller has started. Tests then place the player or damage the soldier, step, and read
// back the action, the animator's integer and the engagement distance.
class OpponentControllerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Physics::Install();
        pursuit = GameObject::Create("Pursuit")->AddComponent<WaypointPath>();
        pursuit->points = {Vector3::zero()};
        // At 2000 the player is beyond even the engagement distance of 1000 that an alert sets, so
        // a soldier stays at its post until a test brings the player closer.
        PlacePlayer({2000.0f, 0.0f, 0.0f});
    }

    // A soldier standing at its post (the home path's only waypoint) at `at`.
    OpponentController* Soldier(
        const std::string& name, Type type, Action action = Action::LookingAround, Vector3 at = {})
    {
        GameObject* body = GameObject::Create(name);
        body->transform()->SetPosition(at);
        body->tag = "Opponent";
        body->layer = 13;
        body->AddComponent<BoxCollider>();
        body->AddComponent<NavMeshAgent>();
        body->AddComponent<PathFollower>();
        body->AddComponent<Animator>();
        auto* health = body->AddComponent<CharacterDamage>();
        auto* soldier = body->AddComponent<OpponentController>();
        // Damage reports to the behaviour through this link. The opposite one,
        // CharacterDamageComponent, is not assigned here, yet tests use it once the first frame
        // has run.
        health->OpponentControllerComponent = soldier;
        auto* home = GameObject::Create(name + " Home")->AddComponent<WaypointPath>();
        home->transform()->SetPosition(at);
        home->points = {Vector3::zero()};
        // The order counts: index 0 is the pursuit path, which the close band is expected to
        // select.
        soldier->WaypointsContainer = {pursuit, home};
        soldier->OpponentCategory = type;
        soldier->ArcherAction = action;
        // Paths, category and action must be in place before this frame, the controller's first.
        Step();
        return soldier;
    }

    void PlacePlayer(Vector3 at) { pursuit->transform()->SetPosition(at); }
    // The player this far along x from where the soldier stands now; one frame runs.
    void PlayerAt(OpponentController* soldier, float distance)
    {
        // Measured from the soldier's present position, as it may have moved in earlier frames: a
        // soldier at x = 0.3 asked for 10 puts the player at 10.3.
        PlacePlayer(soldier->transform()->position() + Vector3 {distance, 0.0f, 0.0f});
        Step();
    }

    WaypointPath* pursuit = nullptr;
};

// The close band is entered below the near-attack distance less one metre and left above the full
// distance, so a player hovering at the edge does not make the soldier flicker between actions.
// For a swordsman (3 m) the steps 20, 10, 2.5, 1.9, 2.8, 3.5 give far, middle, middle, close,
// close, middle. For an archer (6 m) the last four are 5.5, 4.9, 5.8, 6.5.
TEST_F(OpponentControllerTest, BandsApplyOnceOnEntryAndTheCloseBandWaitsAMetreInsideWhenApproached)
{
    struct Case {
        Type type;
        Action middle;
        float middleSteps;
        Action close;
    };
    for (const Case& c : {Case {Type::SwordMan, Action::Run, 2.0f, Action::SwordFighting},
             Case {Type::ArcherMan, Action::WalkArrowFiring, 1.0f, Action::IdleArrowFiring}}) {
        // Each type starts in a new world; SetUp runs again so that `pursuit` points to a path
        // made after the reset.
        World::Get().Reset();
        SetUp();
        OpponentController* soldier = Soldier("Soldier", c.type);
        const float near = c.type == Type::SwordMan ? 3.0f : 6.0f;
        SCOPED_TRACE(static_cast<int>(c.type));

        // 20 is within 25, the engagement distance that the alert test finds on a soldier nobody
        // has alerted.
        PlayerAt(soldier, 20.0f);
        EXPECT_EQ(soldier->ArcherAction, Action::Run) << "far band";
        EXPECT_FALSE(soldier->MoveToPlayer);

        PlayerAt(soldier, 10.0f);
        EXPECT_EQ(soldier->ArcherAction, c.middle);
        EXPECT_FLOAT_EQ(soldier->ArcherSteps, c.middleSteps);
        EXPECT_EQ(soldier->AnimationIndex, static_cast<int>(c.middle));
        EXPECT_FLOAT_EQ(soldier->MoveToPlayerDistance, 24.0f) << "the engagement distance shrinks";

        // Inside the near-attack distance but not a metre inside it: still the middle band.
        soldier->AnimationIndex = -1;
        PlayerAt(soldier, near - 0.5f);
        EXPECT_EQ(soldier->ArcherAction, c.middle);
        // The -1 is a marker: applying the middle band again would have overwritten it with the
        // action's number.
        EXPECT_EQ(soldier->AnimationIndex, -1) << "staying in a band repeats nothing";

        PlayerAt(soldier, near - 1.1f);
        EXPECT_EQ(soldier->ArcherAction, c.close);
        EXPECT_EQ(
            soldier->GetComponent<Animator>()->GetInteger("OpponentController"), static_cast<int>(c.close));
        EXPECT_EQ(soldier->WaypointsContainerIndex, 0);

        // Left only beyond the full near-attack distance.
        PlayerAt(soldier, near - 0.2f);
        EXPECT_EQ(soldier->ArcherAction, c.close);
        PlayerAt(soldier, near + 0.5f);
        EXPECT_EQ(soldier->ArcherAction, c.middle);
    }
}

TEST_F(OpponentControllerTest, AHitHoldsHitForThreeTenthsOfASecondThenResumesTheInterruptedAction)
{
    OpponentController* soldier = Soldier("Soldier", Type::SwordMan);
    ASSERT_EQ(soldier->ArcherAction, Action::LookingAround);
    soldier->CharacterDamageComponent->ApplyDamage(10.0f, {}, {}, nullptr, false, false);
    EXPECT_EQ(soldier->ArcherAction, Action::Hit);
    EXPECT_EQ(soldier->AnimationIndex, 5);

    int frames = 0;
    // The cap ends the loop if the soldier never leaves Hit; 60 frames would then read as 1.0 s
    // and miss the 0.3 s expected below.
    while (soldier->ArcherAction == Action::Hit && frames < 60) {
        Step();
        ++frames;
    }
    // 0.3 s is 18 frames, and a tolerance of one and a half frames accepts 17 to 19, so rounding
    // in the countdown does not matter.
    EXPECT_NEAR(frames / 60.0f, 0.3f, 1.5f / 60.0f);
    EXPECT_EQ(soldier->ArcherAction, Action::LookingAround);
    EXPECT_EQ(soldier->HurtDelay, 0.0f) << "set to 0 on resuming";
}

// The colliders sit at 0, 5, 8 and 12 from the soldier that was hit, so the radius has to fall
// between 8 and 12.
TEST_F(OpponentControllerTest, TheAlertReachesSoldiersAndVillagersWithinTheRadiusOnly)
{
    OpponentController* hit = Soldier("Hit", Type::SwordMan);
    OpponentController* near = Soldier("Near", Type::ArcherMan, Action::LookingAround, {8, 0, 0});
    OpponentController* far = Soldier("Far", Type::ArcherMan, Action::LookingAround, {12, 0, 0});
    GameObject* villager = GameObject::Create("Villager Ali");
    villager->tag = "Villager";
    auto* walker = villager->AddComponent<VillagerController>();
    // The collider is on a child while the tag and controller are on its parent, so the alert has
    // to climb from the collider it finds to reach the villager.
    GameObject* part = GameObject::Create("Body", villager);
    part->transform()->SetPosition({0, 0, 5});
    part->AddComponent<BoxCollider>();
    Step();

    LogCapture log;
    hit->DetectNearArchersFunc();
    EXPECT_FLOAT_EQ(hit->MoveToPlayerDistance, 1000.0f) << "its own collider is in the sphere";
    EXPECT_FLOAT_EQ(near->MoveToPlayerDistance, 1000.0f);
    EXPECT_FLOAT_EQ(far->MoveToPlayerDistance, 25.0f);
    EXPECT_EQ(walker->VillagerAction, VillagerController::VillagerActions::Run);
    EXPECT_EQ(log.Count("Villager : Villager Ali"), 1u);
}

TEST_F(OpponentControllerTest, DeathWritesThirteenOnceAndTheGuardsDeathShowsTheMapTrigger)
{
    GameObject* prisoner = GameObject::Create("Villager Mazloom Prisoners Beaten");
    auto* villager = prisoner->AddComponent<VillagerController>();
    GameObject* trigger = GameObject::Create("Map Trigger");
    trigger->SetActive(false);
    villager->ShowMapTriggerObject = trigger;
    // No reference joins the guard to the prisoner here; their names are the only tie the test
    // gives them, so changing either can break it.
    OpponentController* guard = Soldier("Sword Man Zalim", Type::SwordMan, Action::Walk);

    // Hit points are emptied directly, without ApplyDamage, so the death has to come from the
    // soldier's own frame noticing them.
    guard->CharacterDamageComponent->hitPoints = 0.0f;
    Step();
    EXPECT_EQ(guard->ArcherAction, Action::Death);
    EXPECT_EQ(guard->GetComponent<Animator>()->GetInteger("OpponentController"), 13);
    EXPECT_TRUE(guard->PathFollowerInstance->isHalted());
    EXPECT_TRUE(trigger->activeSelf());

    // Another marker: a dead soldier that applied its death again would put 13 back.
    guard->AnimationIndex = 0;
    Step();
    EXPECT_EQ(guard->AnimationIndex, 0) << "applied once";
}

}  // namespace
