// The player's arrows: a loosed arrow striking a soldier with the draw's extra damage, one strike
// per arrow, arrows breaking a gate's lock, the target practice's scoring, completion and failure,
// the blade reaching only running soldiers, and the bow's draw and the picking up of spent arrows.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/ArrowObject.h"
#include "mission/GateLock.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/ArrowPool.h"
#include "platform/kit/InputControl.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Tests arrow strikes in two ways. Shoot() fills in the ray hit by hand and calls HitTarget, which
// suits scoring, where flight does not matter; an ArrowPool launches copies of arrowTemplate that
// really fly, for damage, gates and the bow. The mission from the combat fixture holds the shared
// counters and shows the completed and failed panels, so tests read results there. Templates are
// finished before they are marked and copied.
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
        // A head marked as a template stays out of the tag search: Heads() is expected to be 1
        // while this one exists too.
        mission->DeerHeadTemplate->MarkAsTemplate();
        arrowTemplate = GameObject::Create("Arrow");
        arrowTemplate->AddComponent<BoxCollider>()->isTrigger = true;
        // Without gravity an arrow flies straight, so its height at the target equals its height
        // at launch.
        arrowTemplate->AddComponent<Rigidbody>()->useGravity = false;
        // Looks ahead 1.6 m: more than an arrow's flight in a frame.
        arrowTemplate->AddComponent<ArrowObject>()->velFactor = 1.0f;
        arrowTemplate->MarkAsTemplate();
        // This copy is the one Shoot() uses again and again; pools make their own from the same
        // template.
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
        // Releasing the arrow again clears its earlier strike. An arrow strikes once only, so
        // without this the second Shoot() of a test would do nothing.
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
    // Launched without arguments, the arrow counts as fully drawn, hence the 20 extra damage
    // below.
    GameObject* shot = pool->Launch();
    ASSERT_NE(shot, nullptr);
    // At a full draw's speed of 60 an arrow covers 30 m in this time, far more than the 6 m to the
    // soldier.
    RunFor(0.5f);
    auto* flying = shot->GetComponent<ArrowObject>();
    EXPECT_TRUE(flying->hit);
    EXPECT_FLOAT_EQ(flying->damageAddAmt, 20.0f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 30.0f) << "50 + 20 of a full draw";
    // The tag makes a spent arrow something the player can use, which is how it is picked up.
    EXPECT_EQ(shot->tag, "Usable");
    // The arrow is now parented under the soldier, so it moves with the body.
    EXPECT_EQ(shot->transform()->root(), soldier->transform());

    flying->HitTarget();  // a second contact
    EXPECT_FLOAT_EQ(soldier->hitPoints, 30.0f);
}

// The portcullis spans x from -4 to 4 with its front at z = 7.9; the lock spans x from -1 to 1 and
// z from 7.4 to 7.8, just in front. An arrow at x = 3 therefore meets the gate alone, while those
// at -0.5, 0 and 0.5 meet the lock first.
TEST_F(ArrowObjectTest, ThreeArrowsInTheGateLockOpenTheGateAndOneInTheGateCountsNothing)
{
    GameObject* portcullis = GameObject::Create("Portcullis");
    portcullis->transform()->SetPosition({0, 0, 8});
    portcullis->AddComponent<BoxCollider>()->size = {8, 6, 0.2f};
    GameObject* lockPlate = GameObject::Create("Gate Lock", portcullis);
    lockPlate->transform()->SetLocalPosition({0, 0, -0.4f});
    lockPlate->layer = 1;
    lockPlate->AddComponent<BoxCollider>()->size = {2, 2, 0.4f};
    auto* lock = lockPlate->AddComponent<GateLock>();
    lock->Gate = portcullis;
    lock->OpenOffset = {0, 5, 0};
    lock->OpenSeconds = 1.0f;
    // Narrowed on the template before the pool copies it: arrows 0.05 wide and 0.5 apart cannot
    // touch.
    arrowTemplate->GetComponent<BoxCollider>()->size = {0.05f, 0.05f, 0.8f};
    GameObject* bow = GameObject::Create("Bow Quiver");
    auto* pool = bow->AddComponent<ArrowPool>();
    pool->arrowTemplate = arrowTemplate;
    // Four arrows: one for the gate and three for the lock.
    pool->poolSize = 4;
    Step();

    bow->transform()->SetPosition({3, 0, 0});
    GameObject* wide = pool->Launch();
    ASSERT_NE(wide, nullptr);
    RunFor(0.5f);
    ASSERT_TRUE(wide->GetComponent<ArrowObject>()->hit);
    EXPECT_EQ(mission->MainGateBreakerCounter, 3) << "the portcullis is no breakable";
    // Side by side, so that no arrow meets one already stuck.
    for (float x : {-0.5f, 0.0f, 0.5f}) {
        bow->transform()->SetPosition({x, 0, 0});
        ASSERT_NE(pool->Launch(), nullptr);
        RunFor(0.5f);
    }
    EXPECT_EQ(mission->MainGateBreakerCounter, 0);
    EXPECT_TRUE(lock->opening());
    // The opening takes one second and began during the last arrow's half second, so this wait
    // completes the rise of 5.
    RunFor(1.0f);
    EXPECT_NEAR(portcullis->transform()->position().y, 5.0f, 1e-4f);
    // An open gate must stop blocking the way, so its collider goes off as well.
    EXPECT_FALSE(portcullis->GetComponent<BoxCollider>()->enabled());
}

TEST_F(ArrowObjectTest, TenScoringHitsCompleteOneSecondAfterTheTenthAndTheSecondPhaseStartsOnce)
{
    // Hits score only while this is set; the next test leaves it alone and gets no points from a
    // hit on a target.
    mission->CanFireInTraingingSession = true;
    RunFor(1.5f);  // the practice's first target comes up
    GameObject* target = GameObject::FindWithTag("DeerHead");
    ASSERT_NE(target, nullptr);
    // Each hit is worth 100, so the fifth, at 500, brings on the second phase and the tenth
    // reaches the 1000 needed to complete.
    for (int shot = 1; shot <= 10; ++shot) {
        Shoot(target->GetComponent<BoxCollider>());
        EXPECT_EQ(mission->PointsOnTargetShotCounter, shot * 100);
        EXPECT_EQ(mission->TrainingSecondPhase->activeSelf(), shot >= 5) << shot;
        // Leaves before the wait, as the one-second delay to completion is timed from the tenth
        // hit.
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
    // A spawn still pending here would raise a target after the practice is over.
    EXPECT_FALSE(arrow->IsInvoking(&ArrowObject::InstantiateDeerHeadFunc)) << "no target after the last hit";
}

TEST_F(ArrowObjectTest, FifteenShotsBelowAThousandFailAndShotsFromOutsideTheZoneScoreNothing)
{
    GameObject* target = DeerHead("Target");
    // Apart from its place in the test, the backstop differs from the wall below only in name, and
    // that name is what makes a miss count as a shot.
    GameObject* backstop = GameObject::Create("TargetMissed");
    backstop->AddComponent<BoxCollider>();
    Shoot(target->GetComponent<BoxCollider>());
    EXPECT_EQ(mission->TargetShotCounter, 1);
    EXPECT_EQ(mission->PointsOnTargetShotCounter, 0);
    EXPECT_TRUE(target->GetComponent<BoxCollider>()->enabled()) << "the target stays up";

    GameObject* wall = GameObject::Create("Wall");
    Shoot(wall->AddComponent<BoxCollider>());
    EXPECT_EQ(mission->TargetShotCounter, 1) << "not a target: not counted";

    // The shot at the target was the first and the wall did not count, so these 14 bring the total
    // to 15 with the score still at 0.
    for (int shot = 2; shot <= 15; ++shot) Shoot(backstop->GetComponent<BoxCollider>());
    RunFor(0.9f);
    EXPECT_FALSE(failed->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(failed->activeSelf());
    // The one head is the target made by this test.
    EXPECT_EQ(Heads(), 1) << "no target spawned";
}

TEST_F(ArrowObjectTest, TheBladeHurtsOnlyARunningSoldier)
{
    HoldSword();
    sword->damage = 1;
    CharacterDamage* soldier = Character("Sword Man");
    CharacterDamage* stopped = Character("Archer Man");
    // Its controller is switched off, so this soldier differs from the first in not running its
    // behaviour; the blade must pass it by.
    stopped->OpponentControllerComponent->SetEnabled(false);
    CharacterDamage* deer = Character("Deer", true);
    CharacterDamage* villager = Character("Villager", false, true);
    for (CharacterDamage* target : {soldier, stopped, deer, villager}) {
        RaycastHit hit;
        hit.collider = target->GetComponent<BoxCollider>();
        hit.point = target->transform()->position();
        sword->HitObject(hit, Vector3::forward(), false);
    }
    // Damage 1 times 32 takes 100 down to 68.
    EXPECT_FLOAT_EQ(soldier->hitPoints, 68.0f) << "32-fold while the blade is in hand";
    EXPECT_FLOAT_EQ(stopped->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(deer->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(villager->hitPoints, 100.0f);
}

// The player holding a bow with a quiver, facing a wall 5 m ahead that is up only when a test
// raises it: arrows loose from the eyes.
class BowTest : public ArrowObjectTest {
protected:
    void SetUp() override
    {
        ArrowObjectTest::SetUp();
        Input::InstallFrameHook();
        // The touch state outlives a test, so it is cleared here and again in TearDown; a Fire
        // left held would start a draw in the next test.
        TouchControls::Reset();
        bow = weapons->weaponBehaviors[8].get();
        // Player and bow share one input component, so both see the same buttons.
        bow->input = fps->input = fps->gameObject()->AddComponent<InputControl>();
        // The draw grows to full in 0.8 s. With the fire rate at 0, no pause between shots
        // disturbs the timings.
        bow->drawTime = 0.8f;
        bow->fireRate = 0.0f;
        bow->maxAmmo = 3;
        bow->ammo = 3;
        quiver = bow->gameObject()->AddComponent<ArrowPool>();
        quiver->arrowTemplate = arrowTemplate;
        // As many arrows as maxAmmo, so each round of ammunition has an arrow of its own.
        quiver->poolSize = 3;
        wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({0, 0, 5});
        wall->AddComponent<BoxCollider>();
        wall->SetActive(false);
        Step();
    }
    void TearDown() override
    {
        TouchControls::Reset();
        ArrowObjectTest::TearDown();
    }
    // Holds fire this long, lets go, and returns the arrow that left (null if none did).
    ArrowObject* Loose(float hold)
    {
        // Ammunition drops when an arrow leaves, so comparing it afterwards tells a shot from
        // none.
        const int before = bow->ammo;
        TouchControls::SetButton("Fire", true);
        RunFor(hold);
        TouchControls::SetButton("Fire", false);
        // Gives the bow frames in which to notice the release and loose the arrow.
        Step(2);
        if (bow->ammo == before) return nullptr;
        ArrowObject* newest = nullptr;
        for (const Ref<GameObject>& arrow : quiver->arrows()) {
            auto* flying = arrow->GetComponent<ArrowObject>();
            // Arrows from earlier shots may still be active, so the one with the latest start time
            // is taken as the new one.
            if (arrow->activeSelf() && (!newest || flying->startTime > newest->startTime)) newest = flying;
        }
        return newest;
    }
    float Speed(const ArrowObject* arrow) const
    {
        return arrow->GetComponent<Rigidbody>()->velocity.magnitude();
    }
    // A tap of the use control from within reach of the wall.
    void Use()
    {
        // Puts the player 2 m from the wall, close enough to reach an arrow stuck in it.
        fps->transform()->SetPosition({0, 0, 3});
        TouchControls::PressButton("Use");
        Step(3);
    }

    WeaponBehavior* bow = nullptr;
    ArrowPool* quiver = nullptr;
    GameObject* wall = nullptr;
};

// Draw is hold time over 0.8 s, kept between minDraw and 1, and scales both the 20 extra damage
// and the speed of 60. A tap of 0.05 s would give 0.0625 and is raised to minDraw; 0.4 s gives
// 0.5, so about 10 damage; 1.5 s stops at 1.
TEST_F(BowTest, AHeldDrawLoosesAStrongerFasterArrowThanATap)
{
    ArrowObject* tap = Loose(0.05f);
    ASSERT_NE(tap, nullptr) << "a tap still shoots";
    EXPECT_FLOAT_EQ(tap->damageAddAmt, 20.0f * bow->minDraw);
    EXPECT_NEAR(Speed(tap), 60.0f * bow->minDraw, 0.01f);

    ArrowObject* half = Loose(0.4f);
    ASSERT_NE(half, nullptr);
    // The tolerance of 0.5 damage is 0.02 s of drawing, a little over one frame.
    EXPECT_NEAR(half->damageAddAmt, 10.0f, 0.5f);

    ArrowObject* full = Loose(1.5f);
    ASSERT_NE(full, nullptr);
    EXPECT_FLOAT_EQ(full->damageAddAmt, 20.0f) << "the draw stops at full";
    EXPECT_NEAR(Speed(full), 60.0f, 0.01f);
}

TEST_F(BowTest, AimingKeepsTheDraw)
{
    bow->zoomIsBlock = false;
    TouchControls::SetButton("Fire", true);
    RunFor(0.3f);
    TouchControls::SetButton("Zoom", true);
    RunFor(0.3f);
    // Two holds of 0.3 s make 0.75 of a draw. Had zooming restarted it, only 0.375 would be there
    // and the check would fail.
    EXPECT_GT(bow->draw, 0.5f) << "zooming to aim does not let the string down";
}

// When zoom raises a block, it cancels the draw. Half a second gives 0.625, the block drops it to
// 0, and since Fire is still held the draw stays at 0 even after the block is lowered. The final
// release must then cost no ammunition and leave the arrows in the quiver.
TEST_F(BowTest, RaisingTheBlockLetsTheStringDownAndNoArrowLeaves)
{
    bow->zoomIsBlock = true;
    TouchControls::SetButton("Fire", true);
    RunFor(0.5f);
    EXPECT_GT(bow->draw, 0.5f);
    TouchControls::SetButton("Zoom", true);
    Step(2);
    EXPECT_FLOAT_EQ(bow->draw, 0.0f);
    TouchControls::SetButton("Zoom", false);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(bow->draw, 0.0f) << "a new draw waits for fire to be let go";
    TouchControls::SetButton("Fire", false);
    Step(2);
    EXPECT_EQ(bow->ammo, 3);
    for (const Ref<GameObject>& arrow : quiver->arrows()) EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(BowTest, UsingASpentArrowReturnsItAsOneArrowNeverPastTheQuiversSize)
{
    wall->SetActive(true);
    ArrowObject* spent = Loose(1.0f);
    ASSERT_NE(spent, nullptr);
    // The wall is 5 m off, about 0.08 s at full speed, so the arrow has struck by now.
    RunFor(0.2f);
    ASSERT_TRUE(spent->hit);
    EXPECT_EQ(bow->ammo, 2);
    Use();
    EXPECT_FALSE(spent->gameObject()->activeSelf()) << "back in the quiver";
    EXPECT_EQ(bow->ammo, 3);

    // Use() left the player near the wall; back at the start, the second shot repeats the first.
    fps->transform()->SetPosition({0, 0, 0});
    spent = Loose(1.0f);
    ASSERT_NE(spent, nullptr);
    RunFor(0.2f);
    ASSERT_TRUE(spent->hit);
    // The quiver is filled by hand while an arrow is still in the wall. Picking that one up must
    // put it away without raising the count to 4.
    bow->ammo = 3;
    Use();
    EXPECT_FALSE(spent->gameObject()->activeSelf());
    EXPECT_EQ(bow->ammo, 3);
}

TEST_F(BowTest, ASecondArrowAtTheSameSpotStrikesTheWallNotTheArrowStuckThere)
{
    wall->SetActive(true);
    ArrowObject* first = Loose(1.0f);
    ASSERT_NE(first, nullptr);
    RunFor(0.2f);
    ASSERT_TRUE(first->hit);
    // The stuck arrow dropped solid in the line of fire, where the next one meets it first.
    first->GetComponent<BoxCollider>()->isTrigger = false;
    ArrowObject* second = Loose(1.0f);
    ASSERT_NE(second, nullptr);
    RunFor(0.2f);
    ASSERT_TRUE(second->hit);
    // The second arrow has to pass over the solid one in its path and record the wall as what it
    // struck.
    EXPECT_EQ(second->hitCol.get(), wall->GetComponent<BoxCollider>());
}

}  // namespace
