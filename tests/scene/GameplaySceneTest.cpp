// The shipped gameplay scene as each mission starts it: the player stands on the chosen level's
// ground, only that level is on, the HUD shows the level, night missions are dark, and every
// button of the HUD and panels reaches an operation the mission answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "SceneButtons.h"
#include "ShippedScene.h"
#include "combat/ArrowObject.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/core/TypeInfo.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/ArrowPool.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// A bit position, not a mask: the ground ray shifts 1 by it and inverts the result, which clears
// bit 11 and leaves the other layers in.
constexpr int PlayerLayer = 11;

class GameplaySceneTest : public ShippedSceneFixture {
protected:
    // Scene 1 at this level, started the way the menu's Play starts it.
    void Launch(int level)
    {
        LoadShipped(1, level);
        // Looked up again after each load, so a test that launches several levels reads the
        // mission of the current one. Pointers taken from an earlier launch must not be kept.
        mission = GameObject::FindWithTag("ScriptManager")->GetComponent<PlayMode>();
    }

    static std::string Shown(const Ref<Text>& label) { return label ? label->text : "<no label>"; }

    PlayMode* mission = nullptr;
};

TEST_F(GameplaySceneTest, EachLevelStartsThePlayerOnItsOwnGroundWithTheHudShowingTheLevel)
{
    Physics::Install();
    for (int level : {1, 2, 3, 7, 10, 13, 20}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Launch(level);
        Step(300);
        GameObject* player = GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        // Standing: the body's centre stays about a metre over whatever ground is below it.
        RaycastHit ground;
        // The ray starts at the body's own centre, so the player's layer is masked out to keep it
        // from hitting the player. Triggers are ignored because a zone is not ground to stand on.
        ASSERT_TRUE(Physics::Raycast(player->transform()->position(), Vector3::down(), ground, 50.0f,
            ~(1 << PlayerLayer), QueryTriggerInteraction::Ignore))
            << "ground under the start";
        // A centre 1.0 over the floor passes. One at 0.5 has sunk into it, and one at 3.0 is still
        // falling or hanging.
        EXPECT_GT(ground.distance, 0.8f);
        EXPECT_LT(ground.distance, 1.5f);
        // Level numbers index this list directly, so the loop starts at 1. For level 3, entry 3
        // must be on and the others off.
        for (size_t i = 1; i < mission->LevelEnvironments.size(); ++i)
            EXPECT_EQ(mission->LevelEnvironments[i]->activeSelf(), static_cast<int>(i) == level)
                << "level root " << i;
        EXPECT_EQ(Shown(mission->CurrentLevelText[0]), std::to_string(level));
        EXPECT_EQ(Shown(mission->EnemyCounterText[0]),
            "0 / " + std::to_string(mission->TotalLevelEnemies[static_cast<size_t>(level)]));
        EXPECT_TRUE(mission->MainPanel->activeInHierarchy());
        EXPECT_FALSE(mission->LevelFailedPanel->activeSelf());
        // Of the levels visited here, 2, 7 and 10 must be dark, while 1, 3, 13 and 20 must not be.
        const bool night = level == 2 || level == 7 || level == 8 || level == 10;
        EXPECT_EQ(RenderSettings::Current().IsNight(), night);
    }
}

TEST_F(GameplaySceneTest, EveryButtonCallsAnOperationItsTargetHasWithAnIdTheMissionKnows)
{
    Launch(3);
    const std::set<std::string> ids = {"Pause", "Resume", "Restart", "RestartMissionComplete", "Next", "Home",
        "Settings", "SaveSettings", "ResetSettings", "Back", "Continue", "WeaponChange"};
    std::set<std::string> used;
    for (Button* button : AllSceneButtons()) {
        ExpectButtonReachesKnownMethod(*button, ids);
        // Buttons with another kind of argument carry no id, so they count towards the helper's
        // check but not towards this set.
        if (button->argumentKind == ButtonArgument::String) used.insert(button->stringArgument);
    }
    // Equality works both ways: it fails on an id no button sends as well as on one that is not in
    // the list.
    EXPECT_EQ(used, ids) << "every panel operation has a button";
}

TEST_F(GameplaySceneTest, TheBowLoosesAnArrowFromItsQuiverThatFliesAndSticksWhereItLands)
{
    Input::InstallFrameHook();
    Physics::Install();
    Launch(9);
    Step(120);  // the weapons settle in the hands
    // Fire is held for 60 steps to draw the bow and then let go. The arrow is looked for two steps
    // after the release, while it is still fast.
    TouchControls::SetButton("Fire", true);
    Step(60);
    TouchControls::SetButton("Fire", false);
    Step(2);
    auto* quiver = Object::FindObjectOfType<ArrowPool>();
    ASSERT_NE(quiver, nullptr);
    std::vector<ArrowObject*> flying;
    // Arrows at rest in the pool are inactive or slow, so being active and faster than 30 picks
    // out the one just shot.
    for (const Ref<GameObject>& arrow : quiver->arrows())
        if (arrow && arrow->activeInHierarchy()
            && arrow->GetComponent<Rigidbody>()->velocity.magnitude() > 30.0f)
            flying.push_back(arrow->GetComponent<ArrowObject>());
    // This must stop the test on failure, because flying[0] is read below.
    ASSERT_EQ(flying.size(), 1u) << "one arrow in flight at the draw's speed";
    Step(600);
    EXPECT_TRUE(flying[0]->hit) << "it came down and stuck";
    EXPECT_EQ(flying[0]->gameObject()->tag, "Usable") << "a spent arrow can be picked up again";
    TouchControls::Reset();
}

}  // namespace
