// Enemy arrows: the archer's shot steered at a body or flying free beyond steering range, a steered
// arrow following a player who moves, and one blow per arrow.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/Arrow.h"
#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Builds an archer, a target and arrows by hand in the fixture's world and checks the two ways an
// arrow can fly. With Hitted set, the arrow is moved towards the player's HittedPointObject; with
// ArrowStop set, it is left to physics. The first test lets the archer's FireArrowFunc choose
// between them, while the others copy the template and set one flag themselves, so they exercise
// only the flight or the contact. PlayerBodyAt and Archer both use fps, so SetUp has to run before
// them.
class ArrowTest : public CombatFixture {
protected:
    // The template each shot copies: a trigger box on a kinematic body.
    GameObject* ArrowTemplate()
    {
        GameObject* arrow = GameObject::Create("Arrow");
        arrow->AddComponent<BoxCollider>()->isTrigger = true;
        arrow->AddComponent<Rigidbody>()->isKinematic = true;
        arrow->AddComponent<Arrow>();
        arrow->MarkAsTemplate();
        return arrow;
    }
    // A player's body collider standing at z = distance in front of an archer at the origin.
    void PlayerBodyAt(float distance)
    {
        GameObject* body = GameObject::Create("Body", fps->gameObject());
        body->tag = "PlayerBody";
        // Layer 11 is the one bit set in the archer's layerMask (1 << 11), so the shot can find
        // this body.
        body->layer = 11;
        body->transform()->SetPosition({0, 0, distance});
        body->AddComponent<BoxCollider>();
        fps->HittedPointObject = GameObject::Create("Hitted Point");
    }
    OpponentController* Archer()
    {
        OpponentController* archer
            = Character("Archer Man", false, false, {0, 0, -2})->OpponentControllerComponent.get();
        archer->FPSPlayerInstance = fps;
        archer->layerMask = 1 << 11;
        // Farther than both tested distances, 20 and 600, so the bow's range does not decide
        // between the two kinds of arrow.
        archer->ArcherBowRange = 1000.0f;
        archer->RaycastFireObject = GameObject::Create("Muzzle");
        archer->FireTarget = GameObject::Create("Aim");
        archer->FireTarget->transform()->SetPosition({0, 0, 10});
        archer->FireArrow = ArrowTemplate();
        return archer;
    }
};

TEST_F(ArrowTest, ABodyWithinFiveHundredIsSteeredAtAndOneBeyondGetsAPhysicsArrow)
{
    for (float distance : {20.0f, 600.0f}) {
        World::Get().Reset();
        // SetUp refills fps and mission after the reset. Without a new world, Find could return
        // the arrow of the case before.
        SetUp();
        PlayerBodyAt(distance);
        OpponentController* archer = Archer();
        Step();
        archer->FireArrowFunc("FireArrow");
        GameObject* shot = GameObject::Find("Arrow(Clone)");
        ASSERT_NE(shot, nullptr) << distance;
        auto* arrow = shot->GetComponent<Arrow>();
        const bool steered = distance < 500.0f;
        EXPECT_EQ(arrow->Hitted, steered) << distance;
        EXPECT_EQ(arrow->ArrowStop, !steered) << distance;
        EXPECT_EQ(shot->GetComponent<Rigidbody>()->isKinematic, steered) << distance;
        EXPECT_EQ(shot->GetComponent<BoxCollider>()->isTrigger, steered) << distance;
        if (steered) {
            // For the body at 20 the marker lies at 19.5, half a unit in front of the body's
            // centre.
            EXPECT_EQ(fps->HittedPointObject->transform()->position().z, distance - 0.5f);
        }
    }
}

TEST_F(ArrowTest, ASteeredArrowFollowsTheMovingPlayerAndStrikesOnce)
{
    PlayerBodyAt(30.0f);
    GameObject* marker = fps->HittedPointObject.get();
    marker->transform()->SetPosition({0, 0, 30});
    GameObject* shot = Object::Instantiate(ArrowTemplate(), Vector3::zero(), Quaternion::identity());
    auto* arrow = shot->GetComponent<Arrow>();
    arrow->Hitted = true;
    Step(3);  // 15 m of 30
    EXPECT_NEAR(shot->transform()->position().z, 15.0f, 0.01f);

    // The player steps aside; the arrow turns after the marker.
    marker->transform()->SetPosition({6, 0, 30});
    fps->transform()->Find("Body")->SetPosition({6, 0, 30});
    // From (0, 0, 15) to the marker at (6, 0, 30) about 16.2 units remain; at the 5 units a step
    // seen above, ten steps are ample.
    Step(10);
    EXPECT_FALSE(arrow->enabled()) << "stuck";
    EXPECT_FLOAT_EQ(fps->hitPoints, 50.0f);
    // The arrow hangs from an object between itself and Body, hence two parents up.
    EXPECT_EQ(shot->transform()->parent()->parent(), fps->transform()->Find("Body"));
    Step(10);
    EXPECT_FLOAT_EQ(fps->hitPoints, 50.0f) << "one blow per arrow";
}

TEST_F(ArrowTest, APhysicsArrowOnThePlayerIsRemovedAndAnotherSoldierIsIgnored)
{
    GameObject* shot = Object::Instantiate(ArrowTemplate(), Vector3::zero(), Quaternion::identity());
    auto* arrow = shot->GetComponent<Arrow>();
    arrow->ArrowStop = true;
    GameObject* soldier = GameObject::Create("Sword Man");
    soldier->tag = "Opponent";
    // The contact names the arm, which is not tagged Opponent itself, so the arrow has to look up
    // to its parent to know the soldier.
    GameObject* arm = GameObject::Create("Arm", soldier);
    LogCapture log;
    Collision contact;
    contact.gameObject = arm;
    arrow->OnCollisionEnter(contact);
    EXPECT_EQ(log.Count("Ignor Opponent Arrow collion with other opponent"), 1u);
    EXPECT_TRUE(arrow->enabled());
    EXPECT_EQ(shot->transform()->parent(), nullptr);

    fps->gameObject()->tag = "Player";
    contact.gameObject = fps->gameObject();
    arrow->OnCollisionEnter(contact);
    Step();
    EXPECT_EQ(GameObject::Find("Arrow(Clone)"), nullptr);
    // Unlike the steered arrow, which takes 50, the physics arrow costs the player nothing.
    EXPECT_FLOAT_EQ(fps->hitPoints, 100.0f);
}

}  // namespace
