// Rigid bodies under gravity and contact: landing and resting, one collision call per side,
// kinematic and dynamic switching, child colliders as one body, and the collision filters.
#include "PhysicsTestSupport.h"
#include "platform/core/Time.h"

namespace {

using Names = std::vector<std::string>;

// The ground is 1 thick and centred at y -0.5, so its top lies at y = 0 and a crate of height 1
// rests with its centre at 0.5. The tests below measure their landings against that height.
class RigidbodyTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
        groundLog = ground->AddComponent<ContactRecorder>();
    }

    GameObject* ground = nullptr;
    ContactRecorder* groundLog = nullptr;
};

TEST_F(RigidbodyTest, DroppedBoxLandsOnceOnEachSideAndRestsOnTheGround)
{
    GameObject* crate = Box("Crate", {0, 3, 0});
    Body(crate);
    auto* crateLog = crate->AddComponent<ContactRecorder>();
    // The 2.5 m drop takes about 0.7 s, which leaves over three seconds to settle and fall asleep.
    RunFor(4.0f);
    EXPECT_NEAR(Y(crate), 0.5f, 0.02f);
    EXPECT_EQ(crateLog->collisions, Names {"Ground"});
    EXPECT_EQ(groundLog->collisions, Names {"Crate"});
    // It met the ground falling at about sqrt(2 g h) = 7 m/s.
    EXPECT_NEAR(crateLog->lastCollision.relativeVelocity.y, 7.0f, 0.5f);
    // Each side sees the other's velocity minus its own. The crate gets 0 - (-7) = 7 and the
    // ground gets -7 - 0 = -7.
    EXPECT_NEAR(groundLog->lastCollision.relativeVelocity.y, -7.0f, 0.5f);
    EXPECT_NEAR(crateLog->lastContactNormal.y, 1.0f, 1e-3f);
    EXPECT_EQ(groundLog->lastCollision.rigidbody, crate->GetComponent<Rigidbody>());
    EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping()) << "a resting body goes to sleep";
    EXPECT_NEAR(crate->GetComponent<Rigidbody>()->velocity.y, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, BodyUnderATurnedParentDrivesItsTransformInTheWorld)
{
    // The shelf is given no collider, so it cannot catch the crate on the way down.
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform()->SetPosition({4, 1, 0});
    shelf->transform()->SetEulerAngles({0, 90, 30});
    GameObject* crate = Box("Crate", {4, 3, 0});
    crate->transform()->SetParent(shelf->transform());
    // With no turn in the world the crate lands flat despite its tilted parent, so its centre
    // still ends at 0.5.
    crate->transform()->SetRotation(Quaternion::identity());
    Body(crate);
    RunFor(3.0f);
    // A world position written back as a local one would pick up the shelf's offset and turn, and
    // x would leave 4.
    EXPECT_NEAR(crate->transform()->position().x, 4.0f, 0.02f);
    EXPECT_NEAR(Y(crate), 0.5f, 0.02f);
    EXPECT_EQ(crate->transform()->parent(), shelf->transform());
}

TEST_F(RigidbodyTest, KinematicFollowsItsTransformAndFallsOnceDynamic)
{
    GameObject* lift = Box("Lift", {0, 5, 0});
    Rigidbody* body = Body(lift, true);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(Y(lift), 5.0f) << "gravity does not move a kinematic body";

    lift->transform()->SetPosition({3, 8, 0});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), lift);
    // The ray comes from above and meets the top face, half a box over the new centre: 8 + 0.5.
    EXPECT_NEAR(hit.point.y, 8.5f, 1e-3f);

    body->isKinematic = false;
    RunFor(0.5f);
    // Half a second of free fall covers about 1.2 m, so from 8 the lift reaches roughly 6.8.
    EXPECT_LT(Y(lift), 7.0f);
    body->isKinematic = true;
    float held = Y(lift);
    RunFor(0.5f);
    // Turning kinematic again must also drop the speed gained in the fall, or the lift would drift
    // on.
    EXPECT_FLOAT_EQ(Y(lift), held);

    // MovePosition carries the body there within the next step, and the transform follows.
    body->MovePosition({3, 2, 0});
    Step(1, 0.02f);
    EXPECT_NEAR(Y(lift), 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBodyAndReportToItsObject)
{
    // The cart is given no collider of its own. The two boxes get no rigid body and become its
    // shape through parenting.
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 2, 0});
    Body(cart);
    auto* cartLog = cart->AddComponent<ContactRecorder>();
    GameObject* left = Box("Left", {-1, 2, 0});
    GameObject* right = Box("Right", {1, 2, 0});
    left->transform()->SetParent(cart->transform());
    right->transform()->SetParent(cart->transform());
    auto* leftLog = left->AddComponent<ContactRecorder>();
    RunFor(3.0f);

    // Both wheels rest on the ground at once: one body, not two falling boxes.
    EXPECT_NEAR(left->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(right->transform()->position().y, 0.5f, 0.02f);
    // The boxes sit at equal distances from the cart, so a level landing gives no sideways push.
    EXPECT_NEAR(cart->transform()->position().x, 0.0f, 0.02f);
    EXPECT_EQ(leftLog->collisions, Names {"Ground"});
    EXPECT_EQ(cartLog->collisions.size(), 2u) << "the body's object hears both of its colliders";
    EXPECT_EQ(groundLog->collisions, (Names {"Left", "Right"}));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), right);
    EXPECT_EQ(hit.rigidbody, cart->GetComponent<Rigidbody>());
    // The collider names the box that was hit, but the transform is that of the object carrying
    // the body.
    EXPECT_EQ(hit.transform, cart->transform());

    // The zone spans x 0.75 to 1.25, inside the right box and clear of the left one, which ends at
    // -0.5. So the cart hears of it and the left box does not.
    GameObject* zone = Box("Zone", {1, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, true);
    Step(2);
    EXPECT_EQ(cartLog->enters, Names {"Zone"});
    EXPECT_TRUE(leftLog->enters.empty());
    Object::Destroy(zone);
    Step(2);
    EXPECT_EQ(cartLog->exits, Names {"Zone"});
}

TEST_F(RigidbodyTest, IgnoredLayersAndPairsFallThroughEachOther)
{
    struct Case {
        const char* name;
        void (*ignore)(GameObject& crate, GameObject& ground);
    };
    const Case cases[] = {
        {"layers",
            [](GameObject& crate, GameObject&) { crate.layer = 9, Physics::IgnoreLayerCollision(9, 0); }},
        {"pair",
            [](GameObject& crate, GameObject& ground) {
                Physics::IgnoreCollision(crate.GetComponent<Collider>(), ground.GetComponent<Collider>());
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the scene afresh for each case, so the crate and ignore rule of the one before
        // cannot decide the result.
        SetUp();
        GameObject* crate = Box("Crate", {0, 1, 0});
        Body(crate);
        c.ignore(*crate, *ground);
        RunFor(1.0f);
        // A free fall of 1 s covers about 4.9 m, from 1 down to about -3.9. A crate that landed
        // would stop at 0.5.
        EXPECT_LT(Y(crate), -2.0f);
        EXPECT_TRUE(groundLog->collisions.empty());
    }
    EXPECT_TRUE(Physics::GetIgnoreCollision(
        GameObject::Find("Crate")->GetComponent<Collider>(), ground->GetComponent<Collider>()));
    // The first case set this rule, so it reads false because the SetUp before the second case
    // cleared it. The pair above is still ignored because no SetUp followed it.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 0));
}

TEST_F(RigidbodyTest, LongFrameRunsEveryFixedStepUpToTheEngineCap)
{
    GameObject* puck = Box("Puck", {0, 5, 0});
    Rigidbody* body = Body(puck);
    body->useGravity = false;
    // At 1 m/s without gravity, x in metres equals the simulated time in seconds.
    body->velocity = {1, 0, 0};
    Step(1, 0.2f);
    EXPECT_NEAR(puck->transform()->position().x, 0.2f, 1e-4f);
    // A 1 s hitch is cut to a third of a second, all of which is simulated.
    Step(1, 1.0f);
    // The cast drops a partial step. With a cap of 1/3 s and a step of 0.02 s, 16.67 becomes 16
    // steps, or 0.32 m more.
    int steps = static_cast<int>(Time::maximumDeltaTime / Time::fixedDeltaTime);
    EXPECT_NEAR(puck->transform()->position().x, 0.2f + steps * Time::fixedDeltaTime, 1e-4f);
}

}  // namespace
