// The villager's actions, its two scripted sequences at the edges of their clock intervals, the
// hit reaction, the prisoners' stop zone and the failure that a death brings on levels 12 and 20.
#include <string>

#include "EngineFixture.h"
#include "characters/VillagerController.h"
#include "combat/CharacterDamage.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

using Action = VillagerController::VillagerActions;

// Places a villager in a small mission and checks what it does as clocks, hits, zones and death
// act on it. SetUp picks level 2 and builds the mission before Villager() creates a body, links
// its damage and behaviour and runs the first frame. Tests then set the action, clocks or hit
// points by hand, step, and read the action, the animator's integer, the path being followed or
// the failure panel. The level number is static and outlives the world, so TearDown puts it back
// to 1.
class VillagerControllerTest : public EngineFixture {
protected:
    // A frame whose length adds exactly to the whole-second clock values below.
    static constexpr float Frame = 1.0f / 64.0f;

    void SetUp() override
    {
        EngineFixture::SetUp();
        Physics::Install();
        // Set before the mission is built. Level 2 is one where a villager's death does not fail
        // the mission.
        MainMenue::LevelNo = 2;
        BuildMission();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        MainMenue::LevelNo = 1;
    }

    void BuildMission()
    {
        GameObject* manager = GameObject::Create("ScriptManager");
        manager->tag = "ScriptManager";
        mission = manager->AddComponent<PlayMode>();
        failed = GameObject::Create("Level Failed Panel");
        failed->SetActive(false);
        mission->LevelFailedPanel = failed;
        GameObject* start = GameObject::Create("Start");
        GameObject* land = GameObject::Create("Land");
        mission->Player = {nullptr, GameObject::Create("FPS Player")};
        // 21 entries give level 20, the highest used in these tests, a valid index.
        mission->TotalLevelEnemies.assign(21, 1);
        mission->LevelTime.assign(21, 300);
        mission->PlayerPositions.assign(21, start);
        mission->LevelEnvironments.assign(21, land);
    }

    VillagerController* Villager(const std::string& name = "Villager")
    {
        GameObject* body = GameObject::Create(name);
        body->tag = "Villager";
        body->layer = 13;
        body->AddComponent<BoxCollider>();
        body->AddComponent<NavMeshAgent>();
        body->AddComponent<PathFollower>();
        body->AddComponent<Animator>();
        auto* health = body->AddComponent<CharacterDamage>();
        // Both flags are set so that damage treats the body as a villager and not as a soldier.
        health->IsOpponent = false;
        health->IsVillager = true;
        auto* villager = body->AddComponent<VillagerController>();
        health->VillagerControllerComponent = villager;
        // Order matters: index 1, the escape path, is the one the villager is expected to follow
        // whenever it starts to run in the sequence and stop-zone tests.
        for (const char* path : {"Path 0", "Escape Path"}) {
            auto* way = GameObject::Create(path)->AddComponent<WaypointPath>();
            way->points = {{0, 0, 0}, {0, 0, 20}};
            villager->WaypointsContainer.emplace_back(way);
        }
        Step();  // starts, and takes its scene action
        return villager;
    }

    // The animator's integer is one above the action's enum value: Walk is 3 and reads 4, Die is 6
    // and reads 7.
    static int Value(const VillagerController& villager)
    {
        return villager.GetComponent<Animator>()->GetInteger("Villager");
    }

    PlayMode* mission = nullptr;
    GameObject* failed = nullptr;
};

TEST_F(VillagerControllerTest, EachActionWritesOneAboveItsValueAndMovesOrHalts)
{
    VillagerController* villager = Villager();
    EXPECT_EQ(Value(*villager), 4);  // the scene's Walk, taken right after start
    auto* follower = villager->GetComponent<PathFollower>();
    const struct {
        Action action;
        bool halted;
    } cases[] = {{Action::Idle, true}, {Action::Talk, true}, {Action::Salute, true}, {Action::Walk, false},
        {Action::Run, false}, {Action::Hit, true}, {Action::Die, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // Each case starts from a moving follower, so a halt must come from the action under test.
        // Without this, Talk would look halted merely because Idle before it had halted.
        follower->Resume();
        villager->VillagerAction = c.action;
        // Called directly, so the action is applied without a frame passing and nothing else can
        // change it first.
        villager->VillagerAllStatesFunc();
        EXPECT_EQ(Value(*villager), static_cast<int>(c.action) + 1);
        EXPECT_EQ(villager->AnimationIndex, static_cast<int>(c.action) + 1);
        EXPECT_EQ(follower->isHalted(), c.halted);
    }
}

TEST_F(VillagerControllerTest, SequencesFollowTheirClockIntervals)
{
    struct Case {
        bool map;  // the map-showing sequence, else the run to the gate
        float clock;
        Action expected;
        bool stillRunning;
    };
    // Both ends of the Salute and Run intervals belong to them; Talk fills the gap between the two
    // salutes. The map sequence salutes from 30 to 28, talks down to 19, salutes to 17 and runs
    // from there to 11. The gate sequence has its second salute from 15 to 13 and runs down to 10.
    // Outside these intervals the action is left alone. Each edge is tested on the value itself
    // and half a second beyond it.
    const Case cases[] = {
        {true, 30.5f, Action::Walk, true},
        {true, 30.0f, Action::Salute, true},
        {true, 28.0f, Action::Salute, true},
        {true, 27.5f, Action::Talk, true},
        {true, 19.5f, Action::Talk, true},
        {true, 19.0f, Action::Salute, true},
        {true, 17.0f, Action::Salute, true},
        {true, 16.5f, Action::Run, false},
        {true, 11.0f, Action::Run, false},
        {true, 10.5f, Action::Walk, true},
        {false, 30.5f, Action::Walk, true},
        {false, 30.0f, Action::Salute, true},
        {false, 28.0f, Action::Salute, true},
        {false, 27.5f, Action::Talk, true},
        {false, 15.5f, Action::Talk, true},
        {false, 15.0f, Action::Salute, true},
        {false, 13.0f, Action::Salute, true},
        {false, 12.5f, Action::Run, false},
        {false, 10.0f, Action::Run, false},
        {false, 9.5f, Action::Walk, true},
    };
    VillagerController* villager = Villager();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map ? "map " : "gate ") + std::to_string(c.clock));
        // One villager serves every case, so action, flags and clocks are all set anew. Starting
        // from Walk makes an expected Walk mean that the sequence changed nothing.
        villager->VillagerAction = Action::Walk;
        villager->ShowMapToPlayer = c.map;
        // Exactly one sequence is switched on, and the other's clock is parked at 100, outside its
        // intervals.
        villager->IsVillagersRun = !c.map;
        // The clock is counted down by the frame before it is read.
        (c.map ? villager->ShowMapToPlayerDelay : villager->VillagersRunrDelay) = c.clock + Frame;
        (c.map ? villager->VillagersRunrDelay : villager->ShowMapToPlayerDelay) = 100.0f;
        LogCapture log;
        // A clock set to 30 + 1/64 reads exactly 30.0 after this frame. With a frame of 1/60,
        // rounding could put it on either side of the edge.
        Step(1, Frame);
        EXPECT_EQ(villager->VillagerAction, c.expected);
        EXPECT_EQ(c.map ? villager->ShowMapToPlayer : villager->IsVillagersRun, c.stillRunning);
        // Only the gate sequence logs this line; the map sequence also ends in a run, but must
        // stay silent.
        const bool ranToGate = !c.map && !c.stillRunning;
        EXPECT_EQ(log.Contains("Run this villager towards Main Gate"), ranToGate);
        // On starting to run, the villager clears its sequence's flag and takes the escape path.
        if (!c.stillRunning) {
            EXPECT_EQ(
                villager->GetComponent<PathFollower>()->path.get(), villager->WaypointsContainer[1].get());
        }
    }
}

// The delay counts down from 0.6 and the hit ends at 0.4, which is 12 frames. After 11 frames it
// is about 0.417 and after 13 about 0.383; the twelfth lands on the limit itself, where rounding
// would decide, so nothing is checked there.
TEST_F(VillagerControllerTest, HitVillagerStandsAFifthOfASecondThenRunsButTheBeatenPrisonerTalks)
{
    for (const char* name : {"Villager", "Villager Mazloom Prisoners Beaten"}) {
        SCOPED_TRACE(name);
        VillagerController* villager = Villager(name);
        // Set for both villagers, so the name is the only difference that can lead one to talk and
        // the other to run.
        villager->MazloomVillager = true;
        villager->HurtDelay = 0.6f;
        villager->VillagerAction = Action::Hit;
        villager->VillagerAllStatesFunc();
        Step(11, 1.0f / 60.0f);  // still above 0.4
        EXPECT_EQ(villager->VillagerAction, Action::Hit);
        Step(2, 1.0f / 60.0f);
        EXPECT_EQ(villager->VillagerAction, std::string(name) == "Villager" ? Action::Run : Action::Talk);
        // Cleared outright on leaving the hit, not left at the 0.38 or so that the countdown had
        // reached.
        EXPECT_EQ(villager->HurtDelay, 0.0f);
    }
}

TEST_F(VillagerControllerTest, PrisonersWaitAtTheStopZoneUntilTheMainGateIsOpen)
{
    VillagerController* villager = Villager();
    GameObject* zone = GameObject::Create("Stop Zone");
    zone->tag = "Stop All Villager Mazloom Prisoners";
    auto* trigger = zone->AddComponent<BoxCollider>();
    // The counter is what remains to be broken on the main gate: 1 means still closed, 0 means
    // open.
    mission->MainGateBreakerCounter = 1;
    // The trigger is entered by a direct call, so neither movement nor the physics step plays a
    // part.
    villager->OnTriggerEnter(*trigger);
    EXPECT_EQ(villager->VillagerAction, Action::Idle);

    mission->MainGateBreakerCounter = 0;
    // Put back to 0 so that the 1 expected below can only come from the second entry.
    villager->WaypointsContainerIndex = 0;
    LogCapture log;
    villager->OnTriggerEnter(*trigger);
    EXPECT_EQ(villager->VillagerAction, Action::Run);
    EXPECT_EQ(villager->WaypointsContainerIndex, 1);
    EXPECT_EQ(villager->GetComponent<PathFollower>()->path.get(), villager->WaypointsContainer[1].get());
    EXPECT_TRUE(log.Contains("Run this villager From MainGate"));
}

TEST_F(VillagerControllerTest, DeathFailsTheMissionThreeSecondsLaterOnlyOnLevels12And20)
{
    // 11 and 19 sit just below the two failing levels, which would expose a range test used in
    // place of an exact match.
    for (int level : {12, 20, 2, 11, 19}) {
        SCOPED_TRACE(level);
        // The level changes after the mission was built, so the death has to go by the number
        // current at that time.
        MainMenue::LevelNo = level;
        // The panel is shared by all passes and level 12 leaves it showing, which would spoil the
        // check at 2.9 s on level 20.
        failed->SetActive(false);
        VillagerController* villager = Villager();
        villager->GetComponent<CharacterDamage>()->hitPoints = 0.0f;
        Step();
        EXPECT_EQ(villager->VillagerAction, Action::Die);
        EXPECT_EQ(Value(*villager), 7);
        // 2.9 s and then 3.1 s bracket the three-second delay, leaving a few frames of slack on
        // either side.
        RunFor(2.9f);
        EXPECT_FALSE(failed->activeSelf());
        RunFor(0.2f);
        EXPECT_EQ(failed->activeSelf(), level == 12 || level == 20);
        // The body is removed, and a frame run, before the next level's villager is created, so
        // that passes do not overlap.
        Object::Destroy(villager->gameObject());
        Step();
    }
}
