// A level's clock mode: set from the level as it is switched on, in time for the clock's start-up.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "mission/LevelClockMode.h"

namespace {

using LevelClockModeTest = MissionFixture;

TEST_F(LevelClockModeTest, TheLevelsModeRulesTheClockFromItsStart)
{
    const struct {
        bool sceneCountsDown, levelCountsDown;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        World::Get().Reset();
        scene = MissionScene::Build();
        // A limit of 0 fails a count-down 0.4 s in.
        scene.mission->LevelTime[5] = 0;
        scene.clock->TimeDecreaseMode = c.sceneCountsDown;
        GameObject::Create("Clock Mode", scene.environments[5])->AddComponent<LevelClockMode>()->CountDown
            = c.levelCountsDown;
        StartLevel(5);
        RunFor(0.45f);
        EXPECT_EQ(scene.clock->TimeDecreaseMode, c.levelCountsDown);
        if (c.levelCountsDown) {
            EXPECT_TRUE(scene.failedPanel->activeSelf()) << "the count-down still fails";
            continue;
        }
        EXPECT_EQ(scene.clockLabel->text, "0:01");
        RunFor(30.0f);
        EXPECT_FALSE(scene.failedPanel->activeSelf()) << "counting up never fails";
        EXPECT_EQ(scene.clockLabel->text, "0:31");
    }
}

}  // namespace
