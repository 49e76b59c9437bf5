// The shipped props and the training ground at work in the gameplay scene: arrows loosed from the
// shooting line win the practice or end in the backstop, a supply crate's use counts as the pickup,
// the boat rows its passenger to the end of its path, the gate's lock opens the gate, and the
// prison lever and bars move when their animators run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShippedScene.h"
#include "combat/ArrowObject.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/anim/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/ArrowPool.h"
#include "platform/kit/CameraControl.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SphereCollider.h"
#include "player/FPSRigidBodyWalker.h"

namespace {

// Level 1 is laid out in its range's frame: the targets at the origin, the shooting line 16 m
// towards +Z, the river between x = 30 and 42 with its surface half a metre below the ground.
constexpr float ShootingLineZ = 16.0f;
constexpr float WaterLevel = -0.5f;
constexpr int RayIgnoringLayer = 2;

class PropsTest : public ShippedSceneFixture {
protected:
    void Launch(int level)
    {
        LoadShipped(1, level);
        mission = GameObject::FindWithTag("ScriptManager")->GetComponent<PlayMode>();
        walker = Object::FindObjectOfType<FPSRigidBodyWalker>();
        quiver = Object::FindObjectOfType<ArrowPool>(true);
        Step(60);  // the rig settles and the bow comes up
    }

    // A point of the running level given in its own frame.
    Vector3 LevelPoint(Vector3 local) const
    {
        return mission->LevelEnvironments[static_cast<size_t>(MainMenue::LevelNo)]
            ->transform()
            ->TransformPoint(local);
    }

    Vector3 Eyes() const { return Camera()->position(); }
    Transform* Camera() const { return walker->cameraControl->transform(); }

    // Looses one fully drawn arrow of the player's own quiver from a point along a direction.
    ArrowObject* Loose(Vector3 from, Vector3 direction)
    {
        if (!hand) hand = GameObject::Create("Archer's Hand");
        hand->transform()->SetPositionAndRotation(from, Quaternion::LookRotation(direction));
        quiver->launchPoint = hand.get();
        quiver->drawMultiplier = 1.0f;
        GameObject* arrow = quiver->Launch();
        return arrow ? arrow->GetComponent<ArrowObject>() : nullptr;
    }

    // Where to send an arrow from "from" so that it meets a point moving at velocity, allowing for
    // the flight's time and the arrow's drop.
    Vector3 AimAt(Vector3 from, Vector3 at, Vector3 velocity = Vector3::zero()) const
    {
        const float gravity = -Physics::gravity().y;
        float flight = 0.0f;
        Vector3 direction = (at - from).normalized();
        for (int i = 0; i < 8; ++i) {
            const Vector3 meet = at + velocity * flight;
            flight = (meet - from).magnitude() / quiver->launchSpeed;
            direction = (meet + Vector3(0, 0.5f * gravity * flight * flight, 0) - from).normalized();
        }
        return direction;
    }

    void StandInTheShootingZone()
    {
        walker->Teleport(LevelPoint({0, 1.05f, ShootingLineZ + 1.5f}));
        Step(10);
        ASSERT_TRUE(mission->CanFireInTraingingSession) << "standing behind the line allows scoring";
    }

    PlayMode* mission = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    ArrowPool* quiver = nullptr;
    Ref<GameObject> hand;
};

// The practice target up now: a deer head whose collider still takes arrows.
SphereCollider* StandingTarget()
{
    for (GameObject* head : GameObject::FindGameObjectsWithTag("DeerHead")) {
        auto* ball = head->GetComponent<SphereCollider>();
        if (ball && ball->isActiveAndEnabled()) return ball;
    }
    return nullptr;
}

Vector3 Centre(const SphereCollider& ball) { return ball.transform()->TransformPoint(ball.center); }

TEST_F(PropsTest, TenArrowsFromTheShootingLineHitTheMovingDeerHeadsAndWinThePractice)
{
    Launch(1);
    StandInTheShootingZone();
    int loosed = 0;
    float fastest = 0.0f;
    while (mission->PointsOnTargetShotCounter < 1000 && loosed < 15) {
        SphereCollider* target = nullptr;
        for (int wait = 0; wait < 300 && !(target = StandingTarget()); ++wait) Step();
        ASSERT_NE(target, nullptr) << "a new target comes up after each hit";
        const float above = Centre(*target).y - LevelPoint(Vector3::zero()).y;
        EXPECT_NEAR(above, 1.5f, 0.05f) << "the deer head stands on the range's ground";
        const Vector3 before = Centre(*target);
        Step();
        const Vector3 now = Centre(*target), velocity = (now - before) * 60.0f;
        fastest = Mathf::Max(fastest, velocity.magnitude());
        ArrowObject* arrow = Loose(Eyes(), AimAt(Eyes(), now, velocity));
        ASSERT_NE(arrow, nullptr);
        ++loosed;
        RunFor(0.8f);
        ASSERT_TRUE(arrow->hit) << "shot " << loosed;
        EXPECT_EQ(arrow->hitCol->gameObject()->tag, "DeerHead") << "shot " << loosed;
    }
    EXPECT_EQ(mission->PointsOnTargetShotCounter, 1000);
    EXPECT_EQ(mission->TargetShotCounter, 10) << "every aimed arrow from the line struck its target";
    EXPECT_GT(fastest, 1.5f) << "the heads slide along their rail";
    RunFor(1.5f);
    EXPECT_TRUE(mission->LevelCompletePanel->activeSelf()) << "1000 points complete the training";
}

TEST_F(PropsTest, EveryWayAnArrowFromTheLineMissesEndsInTheBackstopAsAMissedShot)
{
    const struct {
        const char* way;
        float yaw, pitch;  // degrees off the line to the target's rest, to the archer's right and up
    } misses[] = {
        {"over the boss into the bank", 0, 9},
        {"beside the slide into the straw", 12, 1},
        {"far right into the hoarding", 40, 2},
        {"far left into the hoarding", -40, 2},
        {"wide and high into the hoarding", 60, 4},
        {"short into the lane", 0, -12},
    };
    Launch(1);
    StandInTheShootingZone();
    const Vector3 toTarget = (LevelPoint({0, 1.5f, 0}) - Eyes()).normalized();
    int shots = 0;
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.way);
        const Vector3 direction = Quaternion::LookRotation(toTarget)
            * Quaternion::Euler(-miss.pitch, miss.yaw, 0) * Vector3::forward();
        ArrowObject* arrow = Loose(Eyes(), direction);
        ASSERT_NE(arrow, nullptr);
        RunFor(1.0f);
        ASSERT_TRUE(arrow->hit) << "the arrow came down inside the range";
        EXPECT_EQ(arrow->hitCol->gameObject()->name, "TargetMissed");
        EXPECT_EQ(mission->TargetShotCounter, ++shots) << "a miss is a counted shot";
        EXPECT_EQ(mission->PointsOnTargetShotCounter, 0);
    }
}

TEST_F(PropsTest, UsingASupplyCrateOnTheTrainingGroundCountsAsThePickup)
{
    Launch(1);
    GameObject* crate = SceneLoader::LoadPrefab("prefabs/props/SupplyCrate.json");
    ASSERT_EQ(crate->name, "Level Complete Pickup");
    // Raised into the line of sight, a step ahead.
    crate->transform()->SetPosition(Eyes() + Camera()->forward() * 1.3f - Vector3(0, 0.38f, 0));
    Ref<GameObject> used = crate;
    Step(2);
    TouchControls::SetButton("Use", true);
    RunFor(0.1f);
    TouchControls::SetButton("Use", false);
    Step();
    EXPECT_TRUE(mission->CompleteTaskPanel->activeSelf()) << "the task panel shows at the use";
    RunFor(0.5f);
    EXPECT_FALSE(used) << "a used crate is taken away";
    RunFor(10.0f);
    EXPECT_TRUE(mission->LevelCompletePanel->activeSelf());
}

TEST_F(PropsTest, TheBoatCarriesAPassengerOnItsDeckToTheEndOfItsPath)
{
    Launch(1);
    const Quaternion downstream = mission->LevelEnvironments[1]->transform()->rotation();
    GameObject* boat = SceneLoader::LoadPrefab("prefabs/props/Boat.json");
    boat->transform()->SetPositionAndRotation(LevelPoint({36, WaterLevel, 0}), downstream);
    // The way on the water: a path downstream and, under it, the channel the boat rides on.
    GameObject* way = GameObject::Create("Boat Path");
    auto* path = way->AddComponent<WaypointPath>();
    path->points = {LevelPoint({36, WaterLevel, -12}), LevelPoint({37, WaterLevel, -45})};
    GameObject* channel = GameObject::Create("Boat Channel");
    channel->layer = RayIgnoringLayer;
    channel->transform()->SetPositionAndRotation(LevelPoint({36, WaterLevel - 0.1f, -20}), downstream);
    channel->AddComponent<BoxCollider>()->size = {10, 0.2f, 80};
    auto* follower = boat->GetComponent<PathFollower>();
    follower->path = path;
    GameObject* deck = boat->transform()->Find("Deck")->gameObject();
    Step();
    walker->Teleport(deck->transform()->position() + Vector3(0, 0.35f + 1.02f, 0));
    Step(5);
    ASSERT_EQ(walker->transform()->parent(), deck->transform()) << "the player is a passenger";
    EXPECT_TRUE(follower->enabled()) << "boarding sets the boat off";
    for (float waited = 0; waited < 60.0f && follower->isFollowing(); waited += 0.5f) RunFor(0.5f);
    EXPECT_FALSE(follower->isFollowing()) << "the boat reaches the end of its way";
    const Vector3 end = path->WaypointPosition(1), at = boat->transform()->position();
    EXPECT_LT(Vector3(at.x - end.x, 0, at.z - end.z).magnitude(), 1.0f);
    EXPECT_NEAR(at.y, end.y, 0.05f) << "afloat on the channel, not sunk to the river bed";
    EXPECT_EQ(walker->transform()->parent(), deck->transform());
    const Vector3 onDeck = deck->transform()->InverseTransformPoint(walker->transform()->position());
    EXPECT_LT(Mathf::Abs(onDeck.x), 0.85f);
    EXPECT_LT(Mathf::Abs(onDeck.z), 2.3f);
    EXPECT_NEAR(onDeck.y, 1.37f, 0.1f) << "standing on the deck all the way";
}

TEST_F(PropsTest, ThreeArrowsOnTheGateLockSwingTheGateOpen)
{
    Launch(1);
    GameObject* gate = SceneLoader::LoadPrefab("prefabs/props/Gate.json");
    // On the track out of the training yard, its way in facing the yard.
    gate->transform()->SetPositionAndRotation(
        LevelPoint({0, 0, 62}), mission->LevelEnvironments[1]->transform()->rotation());
    Step();
    GameObject* lock = gate->transform()->Find("Left Leaf/Gate Lock")->gameObject();
    Collider* leftBoards
        = gate->transform()->Find("Left Leaf/Left Boards")->gameObject()->GetComponent<Collider>();
    const Vector3 archer = LevelPoint({0, 1.6f, 52});
    // Each at its own spot on the lock: an arrow that meets one already stuck there flies on.
    const Vector3 spots[] = {{-0.12f, -0.15f, 0}, {0.12f, 0.15f, 0}, {0.12f, -0.15f, 0}};
    for (int blow = 1; blow <= 3; ++blow) {
        const Vector3 spot = lock->transform()->TransformPoint(spots[blow - 1]);
        ArrowObject* arrow = Loose(archer, AimAt(archer, spot));
        RunFor(0.5f);
        ASSERT_TRUE(arrow->hit);
        EXPECT_EQ(arrow->hitCol->gameObject(), lock) << "blow " << blow;
        EXPECT_EQ(mission->MainGateBreakerCounter, 3 - blow);
    }
    RunFor(3.0f);
    EXPECT_FALSE(leftBoards->enabled()) << "the open gate bars nobody";
    const Vector3 leaf = gate->transform()->Find("Left Leaf")->localRotation() * Vector3::right();
    EXPECT_GT(leaf.z, 0.95f) << "the left leaf has swung inwards";
    RaycastHit struck;
    EXPECT_FALSE(
        Physics::Raycast(LevelPoint({0, 1.5f, 58}), LevelPoint({0, 1.5f, 66}) - LevelPoint({0, 1.5f, 58}),
            struck, 8.0f, ~(1 << RayIgnoringLayer), QueryTriggerInteraction::Ignore))
        << "the gateway is clear";
}

TEST_F(PropsTest, ThePulledLeversArmSwingsDownAndThePrisonBarsRiseOutOfTheDoorway)
{
    Launch(1);
    GameObject* lever = SceneLoader::LoadPrefab("prefabs/props/Lever.json");
    GameObject* bars = SceneLoader::LoadPrefab("prefabs/props/PrisonBars.json");
    // In the open corner of the training yard, between the range and the river.
    bars->transform()->SetPositionAndRotation(
        LevelPoint({18, 0, 0}), mission->LevelEnvironments[1]->transform()->rotation());
    lever->transform()->SetPositionAndRotation(
        bars->transform()->TransformPoint({3, 0, -1}), bars->transform()->rotation());
    Step();
    ASSERT_EQ(lever->name, "Liver");
    ASSERT_EQ(bars->name, "PrisonBar");
    Transform* arm = lever->transform()->Find("Pivot/Lever Arm");
    const Vector3 armUp = arm->rotation() * Vector3::up();
    RaycastHit struck;
    const Vector3 outside = bars->transform()->TransformPoint({0, 1, -2}),
                  through = bars->transform()->forward();
    ASSERT_TRUE(Physics::Raycast(outside, through, struck, 4.0f)) << "the bars shut the doorway";
    // What the use of the lever on the prison level starts.
    bars->GetComponent<Animator>()->SetEnabled(true);
    lever->transform()->GetChild(0)->gameObject()->GetComponent<Animator>()->SetEnabled(true);
    RunFor(3.5f);
    EXPECT_LT(Vector3::Dot(arm->rotation() * Vector3::up(), armUp), 0.0f) << "the arm has swung over";
    EXPECT_FALSE(Physics::Raycast(outside, through, struck, 4.0f)) << "the doorway is open";
}

}  // namespace
