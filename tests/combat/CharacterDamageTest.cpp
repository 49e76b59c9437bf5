// Blows on characters: the 32-fold blow while the player holds a blade, the hurt reactions, one
// payout and one count per death, the beaten prisoner's death failing the mission, and the
// completion that a kill schedules once the level's target is reached.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/ArrowObject.h"
#include "platform/core/Debug.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Strikes characters and then reads the outcome from the character, its controller, the mission
// and the log. A blow lowers hitPoints; a survivor gets a hurt reaction, while a death pays coins,
// may raise the mission's count and, once the level's target is met, schedules a completion. That
// completion comes seconds later, so the tests look just before and just after its time with
// RunFor. Some effects are there as soon as Strike returns and others only after a Step, and the
// order of the checks keeps the two apart.
class CharacterDamageTest : public CombatFixture { };

TEST_F(CharacterDamageTest, ABladeInThePlayersHandMakesEveryBlowThatDoesNotKillThirtyTwoFold)
{
    CharacterDamage* soldier = Character("Sword Man");
    CharacterDamage* villager = Character("Villager", false, true);
    HoldSword();
    LogCapture log;
    // The blow of 5 is less than the 100 points left, so it becomes 5 * 32 = 160 and leaves 100 -
    // 160 = -60.
    Strike(soldier, 5, true);
    EXPECT_FLOAT_EQ(soldier->hitPoints, -60.0f);
    EXPECT_EQ(log.Count("death 1"), 1u) << "dead in the same call";
    EXPECT_TRUE(SlowMotionOn()) << "the back-stab slows the world";

    // An enemy's arrow on a villager is multiplied the same: only the player's hand counts.
    Strike(villager, 5);
    EXPECT_FLOAT_EQ(villager->hitPoints, -60.0f);
}

TEST_F(CharacterDamageTest, ABlowEqualToWhatIsLeftKillsAsItIs)
{
    CharacterDamage* soldier = Character("Archer Man");
    HoldSword();
    // A blow of 100 already kills, so it is not multiplied: the points end at 0 and not at 100 -
    // 3200 = -3100, and the world is not slowed.
    Strike(soldier, 100, true);
    EXPECT_EQ(soldier->hitPoints, 0.0f);
    EXPECT_FALSE(SlowMotionOn());
}

TEST_F(CharacterDamageTest, AHitSetsTheHurtReactionAndTheVillagersBarLosesTheBlowAsItCame)
{
    CharacterDamage* soldier = Character("Archer Man");
    OpponentController& archer = *soldier->OpponentControllerComponent;
    archer.ArcherAction = OpponentController::ArcherActions::WalkArrowFiring;
    // The player still holds the bow here, so the blow stays 10 and the archer lives to react.
    // With the sword it would be 320 and kill.
    Strike(soldier, 10, true);
    EXPECT_EQ(archer.ArcherAction, OpponentController::ArcherActions::Hit);
    // The action that the blow interrupted is kept beside the new one.
    EXPECT_EQ(archer.ArcherActionStoreRunTime, OpponentController::ArcherActions::WalkArrowFiring);
    EXPECT_FLOAT_EQ(archer.HurtDelay, 0.6f);

    CharacterDamage* villager = Character("Villager", false, true);
    VillagerController& walker = *villager->VillagerControllerComponent;
    auto* bar = GameObject::Create("Bar")->AddComponent<Slider>();
    bar->maxValue = 100.0f;
    bar->SetValue(100.0f);
    walker.Health = bar;
    HoldSword();
    // The points lose 3 * 32 = 96, which the villager survives with 4, but the bar loses only the
    // plain 3 and shows 97.
    Strike(villager, 3);
    EXPECT_FLOAT_EQ(bar->value, 97.0f);
    EXPECT_EQ(walker.VillagerAction, VillagerController::VillagerActions::Hit);
    EXPECT_EQ(walker.VillagerActionStoreRunTime, VillagerController::VillagerActions::Walk);
    EXPECT_FLOAT_EQ(walker.HurtDelay, 0.6f);
}

TEST_F(CharacterDamageTest, EachDeathPaysAndCountsOnceAndTheDeadTakeNoMoreBlows)
{
    CharacterDamage* soldier = Character("Sword Man");
    CharacterDamage* deer = Character("Deer", true);
    Strike(soldier, 150, true);
    EXPECT_EQ(mission->PlayerCoin, 50);
    EXPECT_EQ(mission->EnemyCounter, 0) << "soldiers do not count towards the hunt";
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 50);
    EXPECT_FALSE(soldier->OpponentControllerComponent->ArcherAgent->enabled());
    EXPECT_FALSE(soldier->GetComponent<PathFollower>()->enabled());

    // Put in by hand, so that a hurt reaction to the next blow would show as Hit in its place.
    soldier->OpponentControllerComponent->ArcherAction = OpponentController::ArcherActions::Death;
    Strike(soldier, 150, true);
    EXPECT_EQ(mission->PlayerCoin, 50);
    EXPECT_EQ(soldier->OpponentControllerComponent->ArcherAction, OpponentController::ArcherActions::Death)
        << "no hurt reaction for the dead";

    Strike(deer, 150, true);
    Strike(deer, 150, true);
    // The total goes from 50 to 150, so the deer adds 100 once although it was struck twice.
    EXPECT_EQ(mission->PlayerCoin, 150);
    EXPECT_EQ(mission->EnemyCounter, 1);
    EXPECT_FALSE(deer->GetComponent<BoxCollider>()->enabled());
}

TEST_F(CharacterDamageTest, OnlyTheBeatenPrisonerByNameFailsTheMission)
{
    struct Case {
        const char* name;
        const char* tag;
        bool fails;
        // The log line expected, or null when neither of the two may appear.
        const char* line;
    };
    // Name and tag are both needed: the second case changes only the name, the third only the tag,
    // and neither shows the failed panel.
    for (Case c : {Case {"Villager Mazloom Prisoners Beaten", "MazloomVillager", true, "Level Failed"},
             Case {"Villager Mazloom Prisoner", "MazloomVillager", false, "Villager Dead"},
             Case {"Villager Mazloom Prisoners Beaten", "Villager", false, nullptr}}) {
        SCOPED_TRACE(std::string(c.name) + " tagged " + c.tag);
        // Each case needs new panels, because a failed panel shown by the first case would still
        // be active in the next.
        SetUp();
        CharacterDamage* prisoner = Character(c.name, false, true);
        prisoner->gameObject()->tag = c.tag;
        LogCapture log;
        Strike(prisoner, 150);
        EXPECT_EQ(failed->activeSelf(), c.fails);
        EXPECT_EQ(log.Contains("Level Failed"), c.line && std::string(c.line) == "Level Failed");
        EXPECT_EQ(log.Contains("Villager Dead"), c.line && std::string(c.line) == "Villager Dead");
        TearDown();
    }
}

TEST_F(CharacterDamageTest, TheKillThatReachesTheTargetCompletesThreeSecondsLater)
{
    CharacterDamage* first = Character("Deer", true);
    CharacterDamage* second = Character("Deer", true);
    Strike(first, 150, true);
    // Longer than the three seconds of a completion, so one wrongly scheduled by the first kill
    // would have shown by now.
    RunFor(5.0f);
    EXPECT_FALSE(completed->activeSelf()) << "one of two";
    Strike(second, 150, true);
    RunFor(2.9f);
    EXPECT_FALSE(completed->activeSelf());
    EXPECT_FALSE(completeTask->activeSelf()) << "no task panel in between";
    // 2.9 and 0.2 make 3.1 seconds since the second kill, so the two checks enclose the
    // three-second mark.
    RunFor(0.2f);
    EXPECT_TRUE(completed->activeSelf());
}

TEST_F(CharacterDamageTest, OnTheTrainingLevelTheTaskPanelShowsAtTheKillAndCompletionFollowsInTenSeconds)
{
    MainMenue::LevelNo = 1;
    // The fixture gives level 1 a target of 2; with 1, this single deer reaches it.
    mission->TotalLevelEnemies[1] = 1;
    CharacterDamage* deer = Character("Deer", true);
    Strike(deer, 150, true);
    EXPECT_TRUE(completeTask->activeSelf());
    RunFor(9.9f);
    EXPECT_FALSE(completed->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(completed->activeSelf());
    // The task panel gives way to the completed panel; the two are not left open together.
    EXPECT_FALSE(completeTask->activeSelf());
}

TEST_F(CharacterDamageTest, WithATargetOfZeroAnyDeathSchedulesACompletion)
{
    // The fixture's target for level 3 is 0, which a count of 0 already meets, so a villager's
    // death that is not the player's doing is enough.
    MainMenue::LevelNo = 3;
    CharacterDamage* villager = Character("Villager", false, true);
    Strike(villager, 150);
    RunFor(3.1f);
    EXPECT_TRUE(completed->activeSelf());
}

TEST_F(CharacterDamageTest, ACompletionWaitingOnACharacterWhoseObjectIsGoneDoesNotHappen)
{
    mission->TotalLevelEnemies[2] = 1;
    CharacterDamage* deer = Character("Deer", true);
    // The body goes after one second, before the three-second completion is due, and the waiting
    // completion goes with it.
    deer->bodyStayTime = 1.0f;
    Strike(deer, 150, true);
    RunFor(4.0f);
    EXPECT_FALSE(completed->activeSelf());
}

TEST_F(CharacterDamageTest, ADeadBodyInTheCharactersPlaceReleasesItsArrowsAndStillCompletes)
{
    mission->TotalLevelEnemies[2] = 1;
    GameObject* corpse = GameObject::Create("Dead Deer");
    GameObject::Create("Head", corpse);
    corpse->MarkAsTemplate();
    CharacterDamage* deer = Character("Deer", true, false, {4, 0, 7});
    deer->deadReplacement = corpse;
    GameObject* head = GameObject::Create("Head", deer->gameObject());
    // Both the deer and the corpse template have a Head. Only the deer's is turned, so 30 degrees
    // on the copy must come from the living body.
    head->transform()->SetLocalEulerAngles({0, 0, 30});
    GameObject* arrow = GameObject::Create("Arrow", head);
    arrow->AddComponent<ArrowObject>()->hit = true;
    arrow->AddComponent<BoxCollider>()->isTrigger = true;
    arrow->AddComponent<Rigidbody>()->isKinematic = true;
    LogCapture log;
    Strike(deer, 150, true);
    // The arrow is already free when Strike returns. It has to leave the deer before the deer's
    // object is removed, or it would go with its parent.
    EXPECT_EQ(arrow->transform()->parent(), nullptr);
    EXPECT_EQ(arrow->tag, "Usable");
    EXPECT_TRUE(arrow->GetComponent<ArrowObject>()->falling);
    EXPECT_FALSE(arrow->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_FALSE(arrow->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(log.Contains("die"));
    EXPECT_TRUE(log.Contains("die 4"));
    Step();
    GameObject* body = GameObject::Find("Dead Deer(Clone)");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform()->position(), Vector3(4, 0, 7));
    EXPECT_NEAR(body->transform()->Find("Head")->localEulerAngles().z, 30.0f, 1e-3f)
        << "the pose carried over";
    EXPECT_EQ(GameObject::Find("Deer"), nullptr);
    // Here too the deer's object is gone before the three seconds are up, but with a replacement
    // body the completion still comes.
    RunFor(3.1f);
    EXPECT_TRUE(completed->activeSelf()) << "the kill still wins the mission";
}

TEST_F(CharacterDamageTest, ACharacterWithABodyPerLimbFallsUnderPhysicsOnceDead)
{
    CharacterDamage* soldier = Character("Sword Man");
    auto* root = soldier->gameObject()->AddComponent<Rigidbody>();
    GameObject* arm = GameObject::Create("Arm", soldier->gameObject());
    arm->AddComponent<BoxCollider>();
    arm->AddComponent<Rigidbody>();
    // Character has already woken and started the soldier, before these rigidbodies were added.
    // Both calls are repeated by hand so that bodies holds the two, the root's and the arm's.
    soldier->OnEnable();
    soldier->OpponentControllerComponent->Start();
    ASSERT_EQ(soldier->bodies.size(), 2u);
    Strike(soldier, 150, true);
    EXPECT_TRUE(soldier->ragdollActive);
    // The blow only sets ragdollActive; ragdollState follows in the next step.
    Step();
    EXPECT_TRUE(soldier->ragdollState);
    EXPECT_FALSE(root->isKinematic) << "it falls";
    EXPECT_TRUE(arm->GetComponent<Rigidbody>()->isKinematic) << "the limbs ride on it";
}

}  // namespace
