// The search missions' crate read-out: shown once the level starts, following the crates taken.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "mission/CrateCounter.h"

namespace {

using CrateCounterTest = MissionFixture;

// Hangs a counter in a level's environment, starts a level and checks whether the chip, switched
// off beforehand, comes on and its text follows the mission's count.
TEST_F(CrateCounterTest, TheChipComesOnWithTheLevelAndCountsTheCratesTakenOfThoseNeeded)
{
    GameObject* chip = GameObject::Create("Crates");
    chip->SetActive(false);
    Text* label = GameObject::Create("Value", chip)->AddComponent<Text>();
    auto* counter = GameObject::Create("Crate Count", scene.environments[6])->AddComponent<CrateCounter>();
    counter->Chip = chip;
    counter->Label = label;
    counter->Mission = scene.mission;
    counter->Needed = 8;
    StartLevel(6);
    Step();
    EXPECT_TRUE(chip->activeSelf());
    EXPECT_EQ(label->text, "0 / 8");
    // Written straight into the mission; the next frame has to carry it to the label.
    scene.mission->pickupcounter = 3;
    Step();
    EXPECT_EQ(label->text, "3 / 8");
}

TEST_F(CrateCounterTest, OtherMissionsLeaveTheChipOff)
{
    GameObject* chip = GameObject::Create("Crates");
    chip->SetActive(false);
    // The counter belongs to level 6 while level 7 is started. Label and Mission are left unset,
    // as the chip alone is checked.
    GameObject::Create("Crate Count", scene.environments[6])->AddComponent<CrateCounter>()->Chip = chip;
    StartLevel(7);
    Step(2);
    EXPECT_FALSE(chip->activeSelf());
}

}  // namespace
