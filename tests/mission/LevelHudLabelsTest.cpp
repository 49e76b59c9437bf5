// A level's unused HUD labels: off once the level is switched on, the rest left alone.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "mission/LevelHudLabels.h"

namespace {

using LevelHudLabelsTest = MissionFixture;

TEST_F(LevelHudLabelsTest, TheLevelHidesItsListedLabelsWhenItStarts)
{
    GameObject* kills = scene.enemies->gameObject();
    GameObject::Create("HUD Labels", scene.environments[9])->AddComponent<LevelHudLabels>()->Hide = {kills};
    StartLevel(9);
    EXPECT_FALSE(kills->activeSelf());
    EXPECT_TRUE(scene.coins->gameObject()->activeSelf());
    EXPECT_EQ(scene.enemies->text, "0 / 10") << "the counter still counts behind the scenes";
}

}  // namespace
