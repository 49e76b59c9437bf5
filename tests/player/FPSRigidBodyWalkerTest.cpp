// The player's body over the ground: it never sinks through the terrain whatever the frame rate,
// jumps and lands, climbs steps but not walls, and walks up slopes it can stand on. Characters'
// limbs never lift him, sink him or hide a wall from him; dropped arrows are no holes in the
// ground; and off the edge of the world he dies rather than falling for ever.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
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

    // A limb's hit box of a character, as the animation moves it: kinematic, on the characters'
    // layer; a fallen character's limbs no longer meet the player's capsule.
    GameObject* Limb(Vector3 center, Vector3 size, bool fallen)
    {
        GameObject* limb = PlayerScene::Block(fallen ? "Fallen Limb" : "Limb", center, size);
        limb->layer = 13;
        limb->AddComponent<Rigidbody>()->isKinematic = true;
        if (fallen)
            Physics::IgnoreCollision(
                limb->GetComponent<BoxCollider>(), scene.player->GetComponent<CapsuleCollider>());
        return limb;
    }

    // Frames run for the game seconds; the feet's lowest and highest heights on the way.
    std::pair<float, float> FeetRangeOver(float seconds)
    {
        std::pair<float, float> range {Feet().y, Feet().y};
        const float end = Time::time + seconds;
        while (Time::time < end) {
            Step();
            range.first = std::min(range.first, Feet().y);
            range.second = std::max(range.second, Feet().y);
        }
        return range;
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

TEST_F(FPSRigidBodyWalkerTest, ACharactersLimbSwingingUpThroughThePlayerNeitherLiftsNorSinksHim)
{
    // A dying soldier's chest swings up through the player standing at arm's length: neither
    // while it is still solid to the world nor once it has fallen does it carry the feet.
    for (bool fallen : {false, true}) {
        SCOPED_TRACE(fallen ? "fallen" : "dying");
        SetUp();
        BuildScene();
        GameObject* limb = Limb({0, 0.1f, 0.35f}, {0.5f, 0.3f, 0.3f}, fallen);
        float lowest = Feet().y, highest = Feet().y;
        for (int frame = 0; frame < 90; ++frame) {
            limb->transform()->SetPosition(limb->transform()->position() + Vector3(0, 0.03f, -0.004f));
            Step();
            lowest = std::min(lowest, Feet().y);
            highest = std::max(highest, Feet().y);
        }
        EXPECT_GT(lowest, -0.03f) << "sunk into the ground";
        EXPECT_LT(highest, 0.05f) << "lifted by the limb";
        TearDown();
    }
}

TEST_F(FPSRigidBodyWalkerTest, AFallenBodyHidesNoWallBehindItAndALivingOneStandsInTheWay)
{
    struct Case {
        const char* what;
        bool fallen;
        Vector3 center, size;
        float farthest;  // the feet get no farther than this
        float nearest;   // but as far as this
    };
    // A body lying up to a wall 2.5 m ahead: walked over to the wall and not into it. A man
    // standing 1.2 m ahead: the player stops at him.
    for (const Case& c :
        {Case {"fallen", true, {0, 0.15f, 1.6f}, {0.5f, 0.3f, 1.6f}, 2.5f - 0.4f + 0.02f, 1.9f},
            Case {"living", false, {0, 0.7f, 1.2f}, {0.5f, 1.4f, 0.3f}, 1.05f - 0.4f + 0.02f, 0.5f}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        BuildScene();
        PlayerScene::Block("Wall", {0, 2, 3}, {6, 4, 1});
        Limb(c.center, c.size, c.fallen);
        TouchControls::SetButton("Forward", true);
        auto [lowest, highest] = FeetRangeOver(3.0f);
        EXPECT_LE(Feet().z, c.farthest);
        EXPECT_GE(Feet().z, c.nearest);
        EXPECT_GT(lowest, -0.03f) << "sunk into the ground";
        EXPECT_LT(highest, 0.05f) << "climbed onto the body";
        TearDown();
    }
}

TEST_F(FPSRigidBodyWalkerTest, DroppedArrowsUnderfootAreNeitherGroundToClimbNorHolesInIt)
{
    BuildScene();
    // Spent arrows lie loose across the way, the kind the player picks up.
    for (int i = 0; i < 6; ++i) {
        GameObject* arrow
            = PlayerScene::Block("Arrow", {0.1f * (i % 2), 0.061f, 0.3f + i * 0.8f}, {0.12f, 0.12f, 0.8f});
        arrow->transform()->SetEulerAngles({0, 90.0f * (i % 2) + 10.0f, 0});
        arrow->AddComponent<Rigidbody>()->mass = 0.05f;
    }
    TouchControls::SetButton("Forward", true);
    auto [lowest, highest] = FeetRangeOver(2.5f);
    EXPECT_GT(Feet().z, 8.0f);
    EXPECT_GT(lowest, -0.03f) << "fell into the ground through an arrow";
    EXPECT_LT(highest, 0.05f);
}

TEST_F(FPSRigidBodyWalkerTest, OffTheEdgeOfTheWorldThePlayerDiesButADropWithinItIsOnlyAFall)
{
    struct Case {
        const char* what;
        float pit;  // depth of a floor under the edge; 0 for none
        bool dies;
        float lowest;  // the feet end no lower
    };
    // The world ends 50 m under its lowest floor, wherever that is: a pit deeper than that is
    // still part of it.
    for (Case c : {Case {"off the world", 0.0f, true, -60.0f}, Case {"into a pit", 70.0f, false, -70.05f}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        BuildScene();
        // Healthy enough to live through the landing.
        scene.fps->hitPoints = 200.0f;
        Object::DestroyImmediate(scene.ground);
        PlayerScene::Block("Ledge", {0, -0.5f, 0}, {4, 1, 4}, "Dirt");
        if (c.pit > 0.0f) PlayerScene::Block("Pit Floor", {0, -c.pit - 0.5f, 0}, {100, 1, 100}, "Dirt");
        TouchControls::SetButton("Forward", true);
        RunFor(1.0f);
        TouchControls::SetButton("Forward", false);
        RunFor(8.0f);
        EXPECT_EQ(scene.fps->hitPoints < 1.0f, c.dies) << scene.fps->hitPoints;
        EXPECT_EQ(scene.failedPanel->activeSelf(), c.dies);
        EXPECT_GT(Feet().y, c.lowest) << "held where he fell out, or standing where he landed";
        TearDown();
    }
}

}  // namespace
