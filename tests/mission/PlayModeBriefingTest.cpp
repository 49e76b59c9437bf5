// The briefings and completion texts that type themselves out over the game view.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "platform/core/Time.h"

namespace {

const std::string HuntBriefing
    = "Now You are hungry and you have to eate something but you must hunt something "
      "to survive otherwise you will die. Best of luck";
const std::string LastCompletionText
    = "You are a brave Man and you did what\n you promise. Now there is another "
      "\nMission for You. Are You Ready ???";

class PlayModeBriefingTest : public MissionFixture {
protected:
    // Runs frames until the completion text of the level has been typed out in full.
    void TypeCompletionText(const std::string& text)
    {
        scene.completedInfoPanel->SetActive(true);
        for (int i = 0; i < 10000 && scene.completedInfo->text != text; ++i) Step();
        ASSERT_EQ(scene.completedInfo->text, text);
    }
};

TEST_F(PlayModeBriefingTest, LevelThreesBriefingTypesACharacterAStepAndClosesAbout12_16SecondsAfterTheFirst)
{
    // A shade over a fifth of a typing step: five frames make one step of 0.09 s.
    const float frame = 0.09f / 5.0f * 1.0001f;
    MainMenue::LevelNo = 3;
    Step(1, frame);  // the set-up, then the first step, which shows nothing yet
    const float first = Time::time;
    EXPECT_EQ(scene.briefing->text, "");
    EXPECT_EQ(Plays(MissionScene::Tick), 1);

    float fullAt = -1.0f, closedAt = -1.0f;
    std::string shown;
    while (closedAt < 0.0f && Time::time < first + 20.0f) {
        Step(1, frame);
        if (!scene.briefingPanel->activeSelf()) {
            closedAt = Time::time;
            break;
        }
        if (scene.briefing->text == shown) continue;
        // One character more each step, never two.
        ASSERT_EQ(scene.briefing->text, HuntBriefing.substr(0, shown.size() + 1));
        shown = scene.briefing->text;
        if (shown == HuntBriefing) fullAt = Time::time;
    }
    ASSERT_EQ(HuntBriefing.size(), 125u);
    EXPECT_NEAR(fullAt - first, 125 * 0.09f, 0.01f);
    EXPECT_EQ(Plays(MissionScene::Tick), 126);
    // 1 s after the step that showed 124 characters, within a frame.
    EXPECT_NEAR(closedAt - first, 12.16f, 0.02f);
    EXPECT_EQ(scene.briefing->text, "");
    EXPECT_EQ(scene.mission->k, 0);
}

TEST_F(PlayModeBriefingTest, APausedBriefingWaitsForTheGameToResume)
{
    StartLevel(2);
    RunFor(0.5f);
    scene.mission->AllButtonsFunc("Pause");
    const std::string typed = scene.briefing->text;
    ASSERT_FALSE(typed.empty());
    RunFor(3.0f);
    EXPECT_EQ(scene.briefing->text, typed);
    scene.mission->AllButtonsFunc("Resume");
    RunFor(0.2f);
    EXPECT_GT(scene.briefing->text.size(), typed.size());
}

TEST_F(PlayModeBriefingTest, ALabelSwitchedOffFreezesTheTextThatGoesOnAtOnceWhenItShows)
{
    StartLevel(2);
    RunFor(0.5f);
    scene.briefing->gameObject()->SetActive(false);
    const std::string typed = scene.briefing->text;
    const int ticks = Plays(MissionScene::Tick);
    RunFor(2.0f);
    EXPECT_EQ(scene.briefing->text, typed);
    EXPECT_EQ(Plays(MissionScene::Tick), ticks);
    scene.briefing->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(scene.briefing->text.size(), typed.size() + 1);
}

TEST_F(PlayModeBriefingTest, ABriefingShownAgainStartsFromEmptyOnTheNextFrame)
{
    StartLevel(10);  // a short one
    RunFor(10.0f);
    ASSERT_FALSE(scene.briefingPanel->activeSelf());
    EXPECT_EQ(scene.briefing->text, "");
    const int ticks = Plays(MissionScene::Tick);
    scene.briefingPanel->SetActive(true);
    Step();
    EXPECT_EQ(scene.mission->k, 1);
    EXPECT_EQ(Plays(MissionScene::Tick), ticks + 1);
    RunFor(0.1f);
    EXPECT_EQ(scene.briefing->text, "N");
}

TEST_F(PlayModeBriefingTest, TheCompletionTextStartsHalfASecondAfterItsPanelShows)
{
    StartLevel(5);
    scene.completedInfoPanel->SetActive(true);
    RunFor(0.48f);
    EXPECT_EQ(scene.mission->kk, 0);
    RunFor(0.04f);
    EXPECT_EQ(scene.mission->kk, 1);
    RunFor(0.5f);
    EXPECT_EQ(scene.completedInfo->text,
        std::string("Now You are Complete Trained").substr(0, scene.mission->kk - 1));
}

TEST_F(PlayModeBriefingTest, CompletingTheLastLevelWithItsTextStillShowingKeepsTheText)
{
    // Completion moves the level number past the last text; the held panel must not look it up.
    PlayerPrefs::SetInt("LevelCompleted", 20);
    StartLevel(20);
    TypeCompletionText(LastCompletionText);
    Step(6);
    scene.mission->LevelCompleteFunc();
    ASSERT_EQ(MainMenue::LevelNo, 21);
    Step(3);
    EXPECT_EQ(scene.completedInfo->text, LastCompletionText);
    EXPECT_TRUE(scene.completedInfoPanel->activeSelf());
}

}  // namespace
