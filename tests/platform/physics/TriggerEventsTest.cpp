// Trigger zones tell both sides once when something enters and once when it leaves, however it
// leaves: walking out, being switched off, or being destroyed.
#include "PhysicsTestSupport.h"

namespace {

using Names = std::vector<std::string>;

// A 2 m trigger zone at the origin and a kinematic ball visitor that starts 5 m away.
class TriggerEventsTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        zone = Box("Zone", Vector3::zero(), {2, 2, 2}, true);
        zoneLog = zone->AddComponent<ContactRecorder>();
        visitor = GameObject::Create("Visitor");
        visitor->transform()->SetPosition({5, 0, 0});
        visitor->AddComponent<SphereCollider>()->radius = 0.25f;
        Body(visitor, true);
        visitorLog = visitor->AddComponent<ContactRecorder>();
        Step(3);
    }

    void MoveVisitor(Vector3 position)
    {
        visitor->transform()->SetPosition(position);
        Step(3);
    }

    GameObject* zone = nullptr;
    GameObject* visitor = nullptr;
    ContactRecorder* zoneLog = nullptr;
    ContactRecorder* visitorLog = nullptr;
};

TEST_F(TriggerEventsTest, EnterAndExitOncePerVisitOnBothSides)
{
    EXPECT_TRUE(zoneLog->enters.empty());
    MoveVisitor({0.5f, 0, 0});
    MoveVisitor({-0.5f, 0, 0});  // moving about inside is no new entry
    EXPECT_EQ(zoneLog->enters, Names {"Visitor"});
    EXPECT_EQ(visitorLog->enters, Names {"Zone"});
    EXPECT_TRUE(zoneLog->exits.empty());

    MoveVisitor({5, 0, 0});
    EXPECT_EQ(zoneLog->exits, Names {"Visitor"});
    EXPECT_EQ(visitorLog->exits, Names {"Zone"});

    MoveVisitor({0, 0.5f, 0});
    EXPECT_EQ(zoneLog->enters, (Names {"Visitor", "Visitor"}));
    EXPECT_EQ(zoneLog->exits.size(), 1u);
}

// Each way of taking the visitor out of the world while it is inside the zone.
struct Removal {
    const char* name;
    void (*remove)(GameObject& visitor);
    void (*restore)(GameObject& visitor);  // null: there is no coming back
};

const Removal removals[] = {
    {"object switched off", [](GameObject& v) { v.SetActive(false); },
        [](GameObject& v) { v.SetActive(true); }},
    {"collider disabled", [](GameObject& v) { v.GetComponent<Collider>()->SetEnabled(false); },
        [](GameObject& v) { v.GetComponent<Collider>()->SetEnabled(true); }},
    {"object destroyed", [](GameObject& v) { Object::Destroy(&v); }, nullptr},
    {"parent destroyed",
        [](GameObject& v) {
            GameObject* parent = GameObject::Create("Parent");
            v.transform()->SetParent(parent->transform());
            Object::Destroy(parent);
        },
        nullptr},
};

TEST_F(TriggerEventsTest, LeavingTheWorldInsideEndsThePairOnceAndComingBackEntersAgain)
{
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.name);
        SetUp();
        MoveVisitor({0.5f, 0, 0});
        ASSERT_EQ(zoneLog->enters.size(), 1u);

        removal.remove(*visitor);
        Step(3);
        EXPECT_EQ(zoneLog->exits, Names {"Visitor"});
        if (!removal.restore) continue;
        removal.restore(*visitor);
        Step(3);
        EXPECT_EQ(zoneLog->enters, (Names {"Visitor", "Visitor"}));
        EXPECT_EQ(zoneLog->exits.size(), 1u);
    }
}

// Switches its own object off when anything enters: the pair it is in must end cleanly.
class LeaveOnEnter : public Component {
public:
    int exits = 0;
    void OnTriggerEnter(Collider&) override { gameObject()->SetActive(false); }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(TriggerEventsTest, HandlerSwitchingItsObjectOffDuringDeliveryIsSafe)
{
    auto* leaver = visitor->AddComponent<LeaveOnEnter>();
    MoveVisitor({0.5f, 0, 0});
    EXPECT_FALSE(visitor->activeInHierarchy());
    EXPECT_EQ(zoneLog->enters, Names {"Visitor"});
    EXPECT_EQ(zoneLog->exits, Names {"Visitor"});
    EXPECT_EQ(leaver->exits, 0) << "an inactive object hears nothing more";
}

int exitsHeard = 0;

class ExitCounter : public Component {
public:
    void OnTriggerExit(Collider&) override { ++exitsHeard; }
};

TEST_F(TriggerEventsTest, ResetTellsNobodyAndLeavesNothingBehind)
{
    zone->AddComponent<ExitCounter>();
    MoveVisitor({0.5f, 0, 0});
    exitsHeard = 0;
    World::Get().Reset();
    EXPECT_EQ(exitsHeard, 0);

    GameObject* fresh = Box("Fresh", Vector3::zero(), {2, 2, 2}, true);
    auto* log = fresh->AddComponent<ContactRecorder>();
    Step(3);
    EXPECT_TRUE(log->enters.empty());
    auto found = Physics::OverlapSphere(
        Vector3::zero(), 10.0f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), fresh);
}

}  // namespace
