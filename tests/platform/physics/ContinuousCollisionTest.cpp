// A small fast body marked Continuous stops at a thin wall instead of passing through between two
// steps, whatever the frame rate: frames only change how many fixed steps each one runs.
#include "PhysicsTestSupport.h"
#include "platform/physics/CapsuleCollider.h"

namespace {

class ContinuousCollisionTest : public PhysicsTest { };

// An arrow 5 cm thick and 70 cm long flying at 60 m/s moves 1.2 m per step; the wall is 10 cm.
GameObject* Arrow(CollisionDetectionMode mode)
{
    GameObject* arrow = GameObject::Create("Arrow");
    auto* shaft = arrow->AddComponent<CapsuleCollider>();
    shaft->radius = 0.025f;
    shaft->height = 0.7f;
    shaft->direction = 2;
    auto* body = arrow->AddComponent<Rigidbody>();
    body->mass = 0.05f;
    body->useGravity = false;
    body->collisionDetectionMode = mode;
    body->velocity = {0, 0, 60};
    return arrow;
}

TEST_F(ContinuousCollisionTest, ArrowStopsAtThinWallAtEveryFrameRate)
{
    for (float fps : {20.0f, 60.0f, 240.0f}) {
        SCOPED_TRACE(fps);
        SetUp();
        GameObject* wall = Box("Wall", {0, 0, 10.05f}, {4, 4, 0.1f});
        auto* wallLog = wall->AddComponent<ContactRecorder>();
        GameObject* arrow = Arrow(CollisionDetectionMode::Continuous);
        RunFor(1.0f, 1.0f / fps);
        // The tip rests on the wall's near face at z = 10.
        EXPECT_NEAR(arrow->transform()->position().z, 10.0f - 0.35f, 0.02f);
        EXPECT_EQ(wallLog->collisions, std::vector<std::string> {"Arrow"});
        EXPECT_GT(wallLog->lastCollision.relativeVelocity.z, 50.0f) << "it struck at full speed";
    }
}

TEST_F(ContinuousCollisionTest, DiscreteArrowIsTheCaseThisGuardsAgainst)
{
    Box("Wall", {0, 0, 10.05f}, {4, 4, 0.1f});
    GameObject* arrow = Arrow(CollisionDetectionMode::Discrete);
    RunFor(1.0f);
    EXPECT_GT(arrow->transform()->position().z, 10.1f) << "without a sweep it passes through";
}

}  // namespace
