// The player's arrows: a loosed arrow striking a soldier with the draw's extra damage, one strike
// per arrow, the target practice's scoring, completion and failure, and the blade reaching only
// running soldiers.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/ArrowObject.h"
#include "platform/anim/Animator.h"
#include "platform/kit/ArrowPool.h"
#include "platform/physics/Rigidbody.h"

namespace {

class ArrowObjectTest : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        MainMenue::LevelNo = 1;
        mission->TotalLevelEnemies = {0, 0, 2, 0};
        mission->TrainingSecondPhase = GameObject::Create("Second Phase");
        mission->TrainingSecondPhase->SetActive(false);
        mission->DeerHeadTemplate = DeerHead("Deer Head");
        mission->DeerHeadTemplate->MarkAsTemplate();
        arrowTemplate = GameObject::Create("Arrow");
        arrowTemplate->AddComponent<BoxCollider>()->isTrigger = true;
        arrowTemplate->AddComponent<Rigidbody>()->useGravity = false;
        // Looks ahead 1.6 m: more than an arrow's flight in a frame.
        arrowTemplate->AddComponent<ArrowObject>()->velFactor = 1.0f;
        arrowTemplate->MarkAsTemplate();
        arrow = Object::Instantiate(arrowTemplate)->GetComponent<ArrowObject>();
        Step();
    }
    GameObject* DeerHead(const std::string& name)
    {
        GameObject* head = GameObject::Create(name);
        head->tag = "DeerHead";
        head->AddComponent<Animator>();
        head->AddComponent<Rigidbody>()->isKinematic = true;
        head->AddComponent<BoxCollider>();
        return head;
    }
    // One arrow's strike on collider: a fresh arrow each time, as each shot is its own arrow.
    void Shoot(Collider* struck)
    {
        arrow->ReleaseArrow(0.0f);
        arrow->arrowRayHit.collider = struck;
        arrow->arrowRayHit.point = struck->transform()->position();
        arrow->HitTarget();
    }
    int Heads() const { return static_cast<int>(GameObject::FindGameObjectsWithTag("DeerHead").size()); }

    GameObject* arrowTemplate = nullptr;
    ArrowObject* arrow = nullptr;
};

TEST_F(ArrowObjectTest, ALoosedArrowStrikesTheSoldierWithTheDrawsDamageOnceAndRidesInIt)
{
    CharacterDamage* soldier = Character("Archer Man", false, false, {0, 0, 6});
    GameObject* bow = GameObject::Create("Bow Quiver");
    auto* pool = bow->AddComponent<ArrowPool>();
    pool->arrowTemplate = arrowTemplate;
    pool->poolSize = 2;
    Step();
    GameObject* shot = pool->Launch();
    ASSERT_NE(shot, nullptr);
    RunFor(0.5f);
    auto* flying = shot->GetComponent<ArrowObject>();
    EXPECT_TRUE(flying->hit);
    EXPECT_FLOAT_EQ(flying->damageAddAmt, 20.0f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 30.0f) << "50 + 20 of a full draw";
    EXPECT_EQ(shot->tag, "Usable");
    EXPECT_EQ(shot->transform()->root(), soldier->transform());

    flying->HitTarget();  // a second contact
    EXPECT_FLOAT_EQ(soldier->hitPoints, 30.0f);
}

TEST_F(ArrowObjectTest, TenScoringHitsCompleteOneSecondAfterTheTenthAndTheSecondPhaseStartsOnce)
{
    mission->CanFireInTraingingSession = true;
    RunFor(1.5f);  // the practice's first target comes up
    GameObject* target = GameObject::FindWithTag("DeerHead");
    ASSERT_NE(target, nullptr);
    for (int shot = 1; shot <= 10; ++shot) {
        Shoot(target->GetComponent<BoxCollider>());
        EXPECT_EQ(mission->PointsOnTargetShotCounter, shot * 100);
        EXPECT_EQ(mission->TrainingSecondPhase->activeSelf(), shot >= 5) << shot;
        if (shot == 10) break;
        RunFor(1.55f);
        ASSERT_EQ(Heads(), 1) << "the shot target is gone and a new one is up after " << shot;
        target = GameObject::FindWithTag("DeerHead");
        EXPECT_FLOAT_EQ(target->GetComponent<Animator>()->speed, 1.13f);
    }
    RunFor(0.9f);
    EXPECT_FALSE(completed->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(completed->activeSelf());
    EXPECT_FALSE(arrow->IsInvoking(&ArrowObject::InstantiateDeerHeadFunc)) << "no target after the last hit";
}

TEST_F(ArrowObjectTest, FifteenShotsBelowAThousandFailAndShotsFromOutsideTheZoneScoreNothing)
{
    GameObject* target = DeerHead("Target");
    GameObject* backstop = GameObject::Create("TargetMissed");
    backstop->AddComponent<BoxCollider>();
    Shoot(target->GetComponent<BoxCollider>());
    EXPECT_EQ(mission->TargetShotCounter, 1);
    EXPECT_EQ(mission->PointsOnTargetShotCounter, 0);
    EXPECT_TRUE(target->GetComponent<BoxCollider>()->enabled()) << "the target stays up";

    GameObject* wall = GameObject::Create("Wall");
    Shoot(wall->AddComponent<BoxCollider>());
    EXPECT_EQ(mission->TargetShotCounter, 1) << "not a target: not counted";

    for (int shot = 2; shot <= 15; ++shot) Shoot(backstop->GetComponent<BoxCollider>());
    RunFor(0.9f);
    EXPECT_FALSE(failed->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(failed->activeSelf());
    EXPECT_EQ(Heads(), 1) << "no target spawned";
}

TEST_F(ArrowObjectTest, TheBladeHurtsOnlyARunningSoldier)
{
    HoldSword();
    sword->damage = 1;
    CharacterDamage* soldier = Character("Sword Man");
    CharacterDamage* stopped = Character("Archer Man");
    stopped->OpponentControllerComponent->SetEnabled(false);
    CharacterDamage* deer = Character("Deer", true);
    CharacterDamage* villager = Character("Villager", false, true);
    for (CharacterDamage* target : {soldier, stopped, deer, villager}) {
        RaycastHit hit;
        hit.collider = target->GetComponent<BoxCollider>();
        hit.point = target->transform()->position();
        sword->HitObject(hit, Vector3::forward(), false);
    }
    EXPECT_FLOAT_EQ(soldier->hitPoints, 68.0f) << "32-fold while the blade is in hand";
    EXPECT_FLOAT_EQ(stopped->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(deer->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(villager->hitPoints, 100.0f);
}

}  // namespace
