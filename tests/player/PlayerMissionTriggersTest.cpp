// The missions that the player wins with his hands and feet: the use action's tap on something
// usable, the supply pickups, the king's map, the prison lever, the goal zone and the practice
// stand, and the pickup reticle over the crosshair.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "mission/MapPickup.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/kit/PickupReticle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"

namespace {

// Plays out mission goals by putting objects in front of the player's eyes or zones around him,
// working the use control, and watching the task and level panels. The world is started on level
// 1, and a test then moves the mission on with PlayLevel before it touches anything. A use is
// decided when the control is released, from what was in sight at the press and at the release.
// Level completion runs on game time after the task panel or the lever, so the waits are chosen to
// fall just before and just after it.
class PlayerMissionTriggersTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        BuildScene();
        taskPanel = GameObject::Create("CompleteTaskPanel");
        taskPanel->SetActive(false);
        completePanel = GameObject::Create("LevelCompletePanel");
        completePanel->SetActive(false);
        scene.mission->CompleteTaskPanel = taskPanel;
        scene.mission->LevelCompletePanel = completePanel;
        // Entries 0 to 20 all ask for three kills, so an EnemyCounter of 3 means a cleared area
        // and 2 means one enemy left, whatever the level.
        scene.mission->TotalLevelEnemies.assign(21, 3);
    }

    // Moves the mission on to a level once the player's world is running.
    void PlayLevel(int level, int kills)
    {
        MainMenue::LevelNo = level;
        PlayerPrefs::SetInt("LevelCompleted", level);
        scene.mission->EnemyCounter = kills;
    }

    // Something usable right in front of the player's eyes, within reach.
    GameObject* InSight(const char* name, float distance = 1.5f)
    {
        // The player looks along +Z, so an offset in z alone lands on his line of sight. The block
        // is 0.4 deep, which brings its near face 0.2 closer than the distance given.
        Vector3 eyes = scene.camera->transform()->position();
        GameObject* thing
            = PlayerScene::Block(name, eyes + Vector3(0, 0, distance), {0.4f, 0.4f, 0.4f}, "Usable");
        // A frame has to pass before the player notices the new block.
        Step();
        return thing;
    }

    // The final step is the frame that sees the release, and the use happens there. Waits after a
    // tap therefore count from about its return.
    void Tap(float heldFor = 0.1f)
    {
        TouchControls::SetButton("Use", true);
        RunFor(heldFor);
        TouchControls::SetButton("Use", false);
        Step();
    }

    // Uses a fresh supply pickup and waits for it to go.
    void UsePickup()
    {
        // A Ref turns empty once its object is destroyed, which a plain pointer could not tell.
        Ref<GameObject> pickup = InSight("Level Complete Pickup");
        Tap();
        RunFor(0.5f);
        ASSERT_FALSE(pickup) << "a used pickup is destroyed";
    }

    bool TaskPanelShown() const { return taskPanel->activeSelf(); }
    bool LevelCompleted() const { return completePanel->activeSelf(); }

    GameObject* taskPanel = nullptr;
    GameObject* completePanel = nullptr;
};

// Reach and time are varied separately. Blocks at 2.0 and 2.5 have their near faces at 1.8 and
// 2.3, so the reach ends between those; a press of 0.1 s is a tap and one of 0.5 s is not.
TEST_F(PlayerMissionTriggersTest, OnlyAQuickTapOnTheSameThingWithinReachUsesIt)
{
    struct Case {
        const char* what;
        float distance, heldFor;
        bool used;
    };
    const Case cases[] = {
        {"a quick tap", 1.5f, 0.1f, true},
        {"a tap at the edge of reach", 2.0f, 0.1f, true},
        {"a press held too long", 1.5f, 0.5f, false},
        {"out of reach", 2.5f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taskPanel->SetActive(false);
        Ref<GameObject> pickup = InSight("Level Complete Pickup", c.distance);
        Tap(c.heldFor);
        EXPECT_EQ(TaskPanelShown(), c.used);
        // A used pickup may be gone by now, while an unused one would still stand in the line of
        // sight of the next case.
        if (pickup) Object::Destroy(pickup.get());
        Step();
    }
}

TEST_F(PlayerMissionTriggersTest, ATapThatEndsOnSomethingElseIsNoUse)
{
    GameObject* first = InSight("Level Complete Pickup");
    TouchControls::SetButton("Use", true);
    Step();
    first->transform()->SetPosition(first->transform()->position() + Vector3(5, 0, 0));
    // The replacement has the same name and place as the first, and the press lasts just a few
    // frames, so being a different object is the one thing that can spoil the tap.
    InSight("Level Complete Pickup");
    TouchControls::SetButton("Use", false);
    Step();
    EXPECT_FALSE(TaskPanelShown());
}

TEST_F(PlayerMissionTriggersTest, TheUseIsWithheldWhileTheHandsAreBusy)
{
    struct Case {
        const char* what;
        void (*busy)(PlayerScene&);
    };
    const Case cases[] = {
        {"switching weapons", [](PlayerScene& s) { s.weapons->switching = true; }},
        {"carrying", [](PlayerScene& s) { s.fps->carrying = true; }},
        {"just after a sprint", [](PlayerScene& s) { s.walker->sprintStopTime = Time::time; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<GameObject> pickup = InSight("Level Complete Pickup");
        TouchControls::SetButton("Use", true);
        Step();
        // The hands become busy between press and release, which shows that the state is looked at
        // when the control comes up and not merely when it goes down.
        c.busy(scene);
        TouchControls::SetButton("Use", false);
        Step();
        EXPECT_FALSE(TaskPanelShown());
        scene.weapons->switching = false;
        scene.fps->carrying = false;
        // Nothing resets the sprint's stop time, so this wait has to outlast the pause after a
        // sprint. The same pickup is then usable, as the refused tap left it alone.
        RunFor(0.5f);
        Tap();
        EXPECT_TRUE(TaskPanelShown()) << "usable again once the hands are free";
        taskPanel->SetActive(false);
        if (pickup) Object::Destroy(pickup.get());
        Step();
    }
}

TEST_F(PlayerMissionTriggersTest, TheUseSendsItsMessagesUpTheUsedThingsHierarchy)
{
    // The map has no collider of its own. What the player sees and uses is the handle, and the
    // message has to climb to its parent to reach the MapPickup.
    GameObject* map = GameObject::Create("Map_Pickup");
    map->AddComponent<MapPickup>();
    GameObject* handle = InSight("Map Handle");
    handle->transform()->SetParent(map->transform(), true);
    LogCapture log;
    Tap();
    EXPECT_TRUE(log.Contains("Map Activated"));
    EXPECT_FALSE(TaskPanelShown()) << "only the map itself by its name completes";
}

TEST_F(PlayerMissionTriggersTest, APickupOnTheFirstLevelsCompletesTenSecondsLater)
{
    PlayLevel(2, 0);
    UsePickup();
    EXPECT_TRUE(TaskPanelShown());
    // UsePickup has already waited 0.5 s after the release, so this ends at about 9.5 s and the
    // next wait at about 10.5 s, on either side of the ten.
    RunFor(9.0f);
    EXPECT_FALSE(LevelCompleted());
    RunFor(1.0f);
    EXPECT_TRUE(LevelCompleted());
    EXPECT_FALSE(TaskPanelShown());
    EXPECT_EQ(MainMenue::LevelNo, 3);
}

TEST_F(PlayerMissionTriggersTest, APickupOnALevelWithoutSuppliesOnlyGoes)
{
    // All three kills are in, so it is the level and not a living enemy that keeps the pickup from
    // counting.
    PlayLevel(3, 3);
    UsePickup();
    RunFor(11.0f);
    EXPECT_FALSE(TaskPanelShown());
    EXPECT_FALSE(LevelCompleted());
    EXPECT_EQ(scene.mission->pickupcounter, 0);
}

struct SupplyRun {
    int level;
    int needed;  // pickups the level asks for, besides the kills
};

// Runs the same course on several levels, taking the fixture from the first base and the level
// with its pickup count from the second.
class SupplyRunTest : public PlayerMissionTriggersTest, public ::testing::WithParamInterface<SupplyRun> { };

TEST_P(SupplyRunTest, TheLastPickupNeededCompletesOnceTheAreaIsClear)
{
    const SupplyRun run = GetParam();
    PlayLevel(run.level, 3);
    // One fewer than needed, with the area already clear, so the missing pickup alone holds the
    // level back. Level 4 takes one here, levels 6 and 8 take seven.
    for (int i = 1; i < run.needed; ++i) UsePickup();
    EXPECT_FALSE(TaskPanelShown()) << "too few pickups";

    scene.mission->EnemyCounter = 2;
    UsePickup();
    EXPECT_EQ(scene.mission->pickupcounter, run.needed);
    EXPECT_FALSE(TaskPanelShown()) << "an enemy is still alive";

    scene.mission->EnemyCounter = 3;
    LogCapture log;
    // On level 4 this is the third pickup where two were needed: a count above the target still
    // passes, and the check is made again now that the last enemy is dead.
    UsePickup();
    EXPECT_TRUE(TaskPanelShown()) << "a pickup beyond the last needed asks again";
    EXPECT_EQ(log.Contains("Level complete"), run.level == 6);
    RunFor(10.0f);
    EXPECT_TRUE(LevelCompleted());
}

INSTANTIATE_TEST_SUITE_P(Levels, SupplyRunTest,
    ::testing::Values(SupplyRun {4, 2}, SupplyRun {6, 8}, SupplyRun {8, 8}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(PlayerMissionTriggersTest, TakingTheMapIsRememberedAtOnceAndCompletesTenSecondsLater)
{
    PlayLevel(14, 0);
    GameObject* original = GameObject::Create("Map_Pickup");
    original->tag = "Usable";
    original->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    original->AddComponent<MapPickup>();
    // The tag, collider and MapPickup are put on first so that the copy made from the template has
    // them too. The copy is what the player sees and takes.
    original->MarkAsTemplate();
    Vector3 inSight = scene.camera->transform()->position() + Vector3(0, 0, 1.5f);
    Ref<GameObject> map = Object::Instantiate(original, inSight, Quaternion::identity());
    Step();
    Tap();
    // Checked straight after the tap, well before the level completes, so the map stays taken even
    // if the mission ends early.
    EXPECT_EQ(PlayerPrefs::GetString("MapActivated"), "Yes");
    EXPECT_TRUE(TaskPanelShown());
    Step();
    EXPECT_FALSE(map) << "the map removes itself";
    RunFor(9.5f);
    EXPECT_FALSE(LevelCompleted());
    RunFor(0.6f);
    EXPECT_TRUE(LevelCompleted());
}

TEST_F(PlayerMissionTriggersTest, TheLeverOpensTheBarsAndCompletesOnlyOnceTheGuardsAreDead)
{
    PlayLevel(11, 2);
    GameObject* lever = InSight("Liver");
    auto* leverSwing = GameObject::Create("Handle", lever)->AddComponent<Animator>();
    auto* bars = GameObject::Create("PrisonBar")->AddComponent<Animator>();
    // Both animators start switched off, so finding them enabled later is proof that the lever was
    // worked.
    leverSwing->SetEnabled(false);
    bars->SetEnabled(false);
    Tap();
    EXPECT_TRUE(leverSwing->enabled());
    EXPECT_TRUE(bars->enabled());
    // Longer than the 15 s a successful pull needs to complete the level, so the guard still alive
    // has really prevented it and not just delayed it.
    RunFor(16.0f);
    EXPECT_FALSE(TaskPanelShown());

    scene.mission->EnemyCounter = 3;
    Tap();
    // From the second pull the panel comes at 6 s, between 5.9 and 6.1, and the level completes at
    // 15 s, between 14.9 and 15.1.
    RunFor(5.9f);
    EXPECT_FALSE(TaskPanelShown());
    RunFor(0.2f);
    EXPECT_TRUE(TaskPanelShown());
    RunFor(8.8f);
    EXPECT_FALSE(LevelCompleted());
    RunFor(0.2f);
    EXPECT_TRUE(LevelCompleted());
}

TEST_F(PlayerMissionTriggersTest, TheLeverDoesNothingOnOtherLevels)
{
    // The guards count as dead here, which leaves the level number as the reason that nothing
    // moves.
    PlayLevel(10, 3);
    InSight("Liver");
    auto* bars = GameObject::Create("PrisonBar")->AddComponent<Animator>();
    bars->SetEnabled(false);
    Tap();
    RunFor(16.0f);
    EXPECT_FALSE(bars->enabled());
    EXPECT_FALSE(LevelCompleted());
}

TEST_F(PlayerMissionTriggersTest, TheReticleShowsTheMapsOwnSpriteOrTheKitsHand)
{
    GameObject* hud = GameObject::Create("Pickup Reticle");
    hud->AddComponent<Image>();
    auto* reticle = hud->AddComponent<PickupReticle>();
    scene.fps->pickupReticleComponent = reticle;
    Step();
    EXPECT_FALSE(reticle->shown());

    GameObject* map = InSight("Map_Pickup");
    // No sprite has been set on the map yet, so the reticle falls back to its usual one; naming
    // one below changes it on the next frame.
    auto* pickup = map->AddComponent<MapPickup>();
    Step();
    EXPECT_TRUE(reticle->shown());
    EXPECT_EQ(reticle->sprite(), "pickup");
    pickup->healthPickupReticle = "map";
    Step();
    EXPECT_EQ(reticle->sprite(), "map");

    TouchControls::SetButton("Use", true);
    Step();
    EXPECT_FALSE(reticle->shown()) << "hidden while the use control is held";
}

TEST_F(PlayerMissionTriggersTest, TheGoalZoneShowsThePanelAndCompletesTenSecondsLater)
{
    LogCapture log;
    GameObject* zone
        = PlayerScene::Block("Goal", scene.player->transform()->position(), {3, 3, 3}, "CompleteTaskPanel");
    // Made a trigger before any frame runs, because the zone is placed right around the player and
    // would otherwise be a solid block with him inside.
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Step(3);
    EXPECT_TRUE(TaskPanelShown());
    // He stays inside for all three frames, yet the message comes once: it belongs to entering the
    // zone, not to being in it.
    EXPECT_EQ(log.Count("Show compete Task Panel"), 1u);
    RunFor(9.8f);
    EXPECT_FALSE(LevelCompleted());
    RunFor(0.3f);
    EXPECT_TRUE(LevelCompleted());
    EXPECT_FALSE(TaskPanelShown());
}

TEST_F(PlayerMissionTriggersTest, ThePracticeStandAllowsShootingOnlyWhileStoodIn)
{
    Vector3 stand = scene.player->transform()->position() + Vector3(10, 0, 0);
    GameObject* zone = PlayerScene::Block("Shoot Pos", stand, {3, 3, 3}, "PlayerShootPos");
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Step(3);
    EXPECT_FALSE(scene.mission->CanFireInTraingingSession);
    // Going twice shows that leaving takes the permission away without using up the stand. The
    // zone covers x = 8.5 to 11.5, so x = 0 is well outside.
    for (int visit = 0; visit < 2; ++visit) {
        scene.walker->Teleport(stand - Vector3(0, 0.48f, 0));
        Step(3);
        EXPECT_TRUE(scene.mission->CanFireInTraingingSession);
        scene.walker->Teleport({0, 1.02f, 0});
        Step(3);
        EXPECT_FALSE(scene.mission->CanFireInTraingingSession);
    }
    EXPECT_FALSE(TaskPanelShown());
}

}  // namespace
