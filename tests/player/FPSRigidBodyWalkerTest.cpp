// The player's body over the ground: it never sinks through the terrain whatever the frame rate,
// jumps and lands, climbs steps but not walls, and walks up slopes it can stand on.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "platform/physics/TerrainCollider.h"

namespace {

class FPSRigidBodyWalkerTest : public PlayerFixture {
protected:
    // Rolling ground 200 m across, rising and falling by up to 3 m, with the player dropped onto it.
    void BuildHills(Vector3 feet)
    {
        BuildScene(feet);
        Object::DestroyImmediate(scene.ground);
        GameObject* hills = GameObject::Create("Hills");
        hills->tag = "Dirt";
        hills->transform()->SetPosition({-100, 0, -100});
        auto* terrain = hills->AddComponent<TerrainCollider>();
        terrain->size = {200, 6, 200};
        const int samples = 101;
        std::vector<float> heights;
        for (int z = 0; z < samples; ++z)
            for (int x = 0; x < samples; ++x)
                heights.push_back(0.5f + 0.25f * std::sin(x * 0.35f) * std::cos(z * 0.3f));
        terrain->SetHeights(samples, heights);
        scene.ground = hills;
    }

    // The ground's height under the player, ignoring the player's own layer.
    float GroundUnder(Vector3 at) const
    {
        RaycastHit hit;
        Physics::Raycast(
            Vector3(at.x, 50, at.z), Vector3::down(), hit, 100.0f, ~(1 << FPSRigidBodyWalker::PlayerLayer));
        return hit.point.y;
    }
};

TEST_F(FPSRigidBodyWalkerTest, NeverSinksIntoTerrainAtAnyFrameRate)
{
    for (float fps : {20.0f, 30.0f, 60.0f, 144.0f, 240.0f}) {
        SCOPED_TRACE(fps);
        SetUp();
        BuildHills({0, 6, 0});
        TouchControls::SetButton("Forward", true);
        TouchControls::SetButton("Sprint", true);
        float lowest = 100.0f;
        const float end = Time::unscaledTime + 6.0f;
        while (Time::unscaledTime < end) {
            Step(1, 1.0f / fps);
            lowest = std::min(lowest, Feet().y - GroundUnder(Feet()));
        }
        EXPECT_GT(lowest, -0.03f) << "the feet went into the ground";
        EXPECT_TRUE(scene.walker->grounded);
        EXPECT_GT(scene.player->transform()->position().z, 25.0f) << "sprinted across the hills";
        TearDown();
    }
}

TEST_F(FPSRigidBodyWalkerTest, AJumpRisesAboutAMetreAndLandsWithTheGroundsSound)
{
    BuildScene();
    const float standing = Feet().y;
    ASSERT_TRUE(scene.walker->grounded);
    TouchControls::PressButton("Jump");
    float highest = standing;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        highest = std::max(highest, Feet().y);
    }
    EXPECT_NEAR(highest - standing, 5.0f * 5.0f / (2 * 9.81f), 0.08f);
    EXPECT_TRUE(scene.walker->grounded);
    EXPECT_NEAR(Feet().y, standing, 0.03f);
    EXPECT_EQ(TimesPlayed("Landing_Dirt"), 1);
}

TEST_F(FPSRigidBodyWalkerTest, WalksUpAStepAndASlopeButNotUpAWall)
{
    struct Case {
        const char* what;
        float rise;
        bool climbs;
    };
    for (Case c : {Case {"step", 0.3f, true}, Case {"wall", 0.9f, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        BuildScene();
        PlayerScene::Block("Ledge", {0, c.rise * 0.5f, 4.5f}, {4, c.rise, 5});
        TouchControls::SetButton("Forward", true);
        RunFor(2.0f);
        EXPECT_EQ(Feet().y > c.rise - 0.05f, c.climbs) << Feet().y;
        EXPECT_EQ(Feet().z > 2.2f, c.climbs) << Feet().z;
        TearDown();
    }
    SetUp();
    BuildScene();
    GameObject* ramp = PlayerScene::Block("Ramp", {0, 0, 8}, {4, 0.2f, 10});
    ramp->transform()->SetEulerAngles({-20, 0, 0});
    TouchControls::SetButton("Forward", true);
    RunFor(3.0f);
    EXPECT_GT(Feet().z, 9.0f);
    EXPECT_GT(Feet().y, 0.9f) << "up a 20 degree slope";
}

TEST_F(FPSRigidBodyWalkerTest, CrouchingLowersTheBodyAndStandingNeedsRoomAbove)
{
    BuildScene();
    TouchControls::SetButton("Crouch", true);
    Step();
    auto* capsule = scene.player->GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->height, scene.walker->crouchHeight);
    PlayerScene::Block("Beam", {0, 1.6f, 0}, {3, 0.2f, 3});
    TouchControls::SetButton("Crouch", false);
    Step(5);
    EXPECT_TRUE(scene.walker->crouched) << "the beam is in the way";
    TouchControls::SetButton("Back", true);
    RunFor(1.5f);
    TouchControls::SetButton("Back", false);
    Step(5);
    EXPECT_FALSE(scene.walker->crouched);
    EXPECT_FLOAT_EQ(capsule->height, 2.0f);
}

}  // namespace
