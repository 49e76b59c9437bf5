// The gate lock: the player's sword blows count the main-gate counter down to 0 and no further,
// each one jolts and lights the lock, and the last swings the two leaves open over the opening's
// time, after which they bar nobody. Blows elsewhere count nothing.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "mission/GateLock.h"
#include "platform/kit/WeaponBehavior.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Leaves 3 m wide hinged at the gateway's sides 10 m ahead, the lock on the left leaf's free edge,
// a breakable barrel beside the gate that is no lock, and the player's sword striking from the eyes.
class GateLockTest : public MissionFixture {
protected:
    void SetUp() override
    {
        MissionFixture::SetUp();
        Physics::Install();
        // Short clips under the two names that the tests count with Plays.
        for (const char* clip : {"GateHit", "GateOpen"})
            AudioLibrary::Main().Add(std::make_shared<AudioClip>(clip, std::vector<float>(441, 0.1f)));
        StartLevel(13);
    }

    // Called after level 13 has started, so the counter given here is set after the mission's own
    // start-up. The closing step gives the new components a first frame before any blow.
    void BuildGate(int counter = 3)
    {
        scene.mission->MainGateBreakerCounter = counter;
        GameObject* gate = GameObject::Create("Gate");
        gate->transform()->SetPosition({0, 0, 10});
        // The hinge at x = -3 and a box 3 m wide centred 1.5 m inward cover -3 to 0; the right
        // leaf covers 0 to 3, so the two meet in the middle.
        left = Leaf("Left Leaf", gate, -3.0f, 1.5f);
        right = Leaf("Right Leaf", gate, 3.0f, -1.5f);
        lockObject = GameObject::Create("Gate Lock", left);
        // A child of the left leaf, so it swings along with it. In the world it sits at (-0.2,
        // 1.5, 9.8) and its box spans z 9.7 to 9.9, just in front of the leaf's face at 9.9, so a
        // stroke from the front meets the lock first.
        lockObject->transform()->SetLocalPosition({2.8f, 1.5f, -0.2f});
        lockObject->layer = 1;
        lockObject->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.2f};
        glow = lockObject->AddComponent<MeshRenderer>();
        lock = lockObject->AddComponent<GateLock>();
        lock->Gate = left;
        lock->SecondLeaf = right;
        // Only the left leaf's turn is given; the right one is expected to end at the opposite
        // angle, +90.
        lock->OpenRotation = {0, -90, 0};
        lock->OpenSeconds = 2.0f;
        barrel = GameObject::Create("Barrel");
        barrel->transform()->SetPosition({6, 1, 10});
        barrel->layer = 1;
        barrel->AddComponent<BoxCollider>();

        sword = GameObject::Create("Sword")->AddComponent<WeaponBehavior>();
        sword->haveWeapon = true;
        // The blow lands 0.1 s after Fire, which is why SwingAt runs 0.15 s before returning.
        sword->meleeSwingDelay = 0.1f;
        sword->fireRate = 0.0f;
        eyes = GameObject::Create("Eyes");
        sword->mainCamObj = eyes;
        Step();
    }
    // A leaf whose pivot is its hinge, reaching `reach` metres across the gateway.
    static GameObject* Leaf(const char* name, GameObject* gate, float hingeX, float reach)
    {
        GameObject* leaf = GameObject::Create(name, gate);
        leaf->transform()->SetLocalPosition({hingeX, 0, 0});
        auto* box = leaf->AddComponent<BoxCollider>();
        box->center = {reach, 2.0f, 0.0f};
        box->size = {3.0f, 4.0f, 0.2f};
        return leaf;
    }
    // A stroke of the sword from 1.5 m in front of the point, looking straight at it.
    void SwingAt(Vector3 point)
    {
        // The eyes are never turned, so they look along +z, and standing back on z alone puts the
        // point straight ahead.
        eyes->transform()->SetPosition(point - Vector3(0, 0, 1.5f));
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(sword->Fire());
        RunFor(0.15f);
    }
    int Counter() const { return scene.mission->MainGateBreakerCounter; }
    static float TurnedFrom(const GameObject* leaf, Vector3 euler)
    {
        // The angle between the rotations gives one number to hold against a tolerance, however
        // the Euler angles would read.
        return Quaternion::Angle(leaf->transform()->localRotation(), Quaternion::Euler(euler));
    }

    GameObject *left = nullptr, *right = nullptr, *lockObject = nullptr, *barrel = nullptr, *eyes = nullptr;
    GateLock* lock = nullptr;
    MeshRenderer* glow = nullptr;
    WeaponBehavior* sword = nullptr;
};

TEST_F(GateLockTest, ThreeSwordBlowsOpenTheGateSmoothlyAndTheCounterStopsAtZero)
{
    BuildGate();
    // Both are taken before the first blow, because the jolt moves the lock: the local position to
    // check its return, the world position as a steady aim.
    const Vector3 rest = lockObject->transform()->localPosition();
    const Vector3 lockAt = lockObject->transform()->position();
    SwingAt(lockAt);
    EXPECT_EQ(Counter(), 2);
    EXPECT_GT(glow->emissive.r, 0.3f) << "the lock lights up at the blow";
    EXPECT_NE(lockObject->transform()->localPosition(), rest) << "and jolts";
    // Half a second later light and place must match their rest values exactly, so that repeated
    // jolts cannot shift the lock bit by bit.
    RunFor(0.5f);
    EXPECT_EQ(glow->emissive, Color::black());
    EXPECT_EQ(lockObject->transform()->localPosition(), rest);
    SwingAt(lockAt);
    EXPECT_EQ(Counter(), 1);
    EXPECT_LT(TurnedFrom(left, {0, 0, 0}), 0.01f) << "shut until the last blow";
    EXPECT_EQ(Plays("GateOpen"), 0);

    SwingAt(lockAt);
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(Plays("GateHit"), 3);
    EXPECT_EQ(Plays("GateOpen"), 1);
    // The colliders are off as soon as the last blow lands, while the leaves have barely begun to
    // move.
    for (GameObject* part : {left, right, lockObject})
        EXPECT_FALSE(part->GetComponent<BoxCollider>()->enabled()) << part->name << " bars the way";
    // About 0.05 s has passed since the blow, so this reaches roughly 0.95 s of the 2 s opening.
    // The wide bounds of 20 to 70 degrees leave the shape of the motion free while ruling out a
    // jump.
    RunFor(0.9f);
    const float halfway = TurnedFrom(left, {0, 0, 0});
    EXPECT_GT(halfway, 20.0f);
    EXPECT_LT(halfway, 70.0f);
    // This brings the time since the blow to about 2.15 s, past the end of the opening.
    RunFor(1.2f);
    EXPECT_LT(TurnedFrom(left, {0, -90, 0}), 0.1f);
    EXPECT_LT(TurnedFrom(right, {0, 90, 0}), 0.1f) << "the second leaf swings the mirrored way";

    // Called directly, since the lock's collider is off and a stroke would no longer find it.
    // Neither the counter nor the hit sound may respond.
    lock->ApplyBreakableDamage(50.0f);
    EXPECT_EQ(Counter(), 0) << "never below 0";
    EXPECT_EQ(Plays("GateHit"), 3);
}

TEST_F(GateLockTest, BlowsOffTheLockAndASecondRayOfTheSameBlowCountNothing)
{
    BuildGate();
    // This is (-2.2, 2.5, 10), on the left leaf but 2 m aside from the lock and 1 m above it.
    SwingAt(left->transform()->position() + Vector3(0.8f, 2.5f, 0.0f));
    EXPECT_EQ(Counter(), 3) << "the leaf is no breakable";
    SwingAt(barrel->transform()->position());
    EXPECT_EQ(Counter(), 3) << "a breakable that is no lock";

    // A hit made by hand reaches HitObject without a swing, so its last argument is the only
    // difference between the two calls: true leaves the counter at 3, false takes it to 2.
    RaycastHit hit;
    hit.collider = lockObject->GetComponent<BoxCollider>();
    hit.point = lockObject->transform()->position();
    sword->HitObject(hit, Vector3::forward(), true);
    EXPECT_EQ(Counter(), 3) << "the same blow's second ray";
    sword->HitObject(hit, Vector3::forward(), false);
    EXPECT_EQ(Counter(), 2);
}

TEST_F(GateLockTest, AMissionWhoseGateIsAlreadyBrokenShowsItOpenFromTheStart)
{
    // A gate of one part that opens by rising instead of turning, so it has an offset and neither
    // a second leaf nor a rotation.
    GameObject* portcullis = GameObject::Create("Portcullis");
    portcullis->transform()->SetPosition({0, 0, 10});
    portcullis->AddComponent<BoxCollider>()->size = {6, 4, 0.3f};
    GameObject* lockPlate = GameObject::Create("Gate Lock", portcullis);
    lockPlate->layer = 1;
    lockPlate->AddComponent<BoxCollider>();
    auto* raised = lockPlate->AddComponent<GateLock>();
    raised->Gate = portcullis;
    raised->OpenOffset = {0, 4, 0};
    // Set before the first frame, so the lock starts on a broken gate: one step has to put it the
    // full 4 m up, with no opening time and no sound.
    scene.mission->MainGateBreakerCounter = 0;
    Step();
    EXPECT_EQ(portcullis->transform()->position(), Vector3(0, 4, 10));
    EXPECT_FALSE(portcullis->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(Plays("GateOpen"), 0) << "nothing was heard opening";
}

}  // namespace
