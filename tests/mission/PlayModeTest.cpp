// The mission controller: set-up from the chosen level, the HUD texts, and how a mission ends.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace {

using Requests = std::vector<std::string>;

// Tests that loop over cases reset the World and build a new scene for each one, because ending a
// mission changes panels, time scale and stored values that the next case would inherit.
class PlayModeTest : public MissionFixture { };

TEST_F(PlayModeTest, SetUpPlaysCharacterOneAtTheLevelsStartWithOnlyThatEnvironment)
{
    MainMenue::Index = 2;  // the menu showed another character
    // A finished mission leaves time stopped, so set-up has to start it again. Beginning from 0
    // makes the later check for 1 meaningful.
    Time::timeScale = 0.0f;
    StartLevel(4);

    EXPECT_EQ(MainMenue::Index, 1);
    EXPECT_TRUE(scene.hero->activeSelf());
    EXPECT_FALSE(scene.shownInMenu->activeSelf());
    EXPECT_EQ(scene.hero->transform()->position(), scene.markers[4]->transform()->position());
    EXPECT_NEAR(scene.hero->transform()->eulerAngles().y, 40.0f, 1e-3f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(scene.mainPanel->activeSelf());
    EXPECT_TRUE(scene.mission->FPSMain->activeSelf());
    for (int level = 1; level <= MissionScene::Levels; ++level)
        EXPECT_EQ(scene.environments[level]->activeSelf(), level == 4) << level;
    // The environment's parts stand on their own, where they were.
    EXPECT_EQ(scene.environments[4]->transform()->childCount(), 0);
    // Each environment was built with a "Tree" of its own. The missing parent shows that the one
    // found is the one released from level 4.
    GameObject* tree = GameObject::Find("Tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->transform()->parent(), nullptr);
    EXPECT_EQ(tree->transform()->position(), Vector3(1.0f, 0.0f, 1.0f));

    EXPECT_EQ(scene.level->text, "4");
    EXPECT_EQ(scene.limit->text, "240");
    EXPECT_EQ(scene.limitOnPanel->text, "240");
    EXPECT_EQ(scene.enemies->text, "0 / 10");
    EXPECT_EQ(scene.health->text, "100 %");
    // One text for each index from 0 to 20, so the level number can index both tables directly.
    EXPECT_EQ(scene.mission->PlayerTaskInfo.size(), 21u);
    EXPECT_EQ(scene.mission->PlayerTaskCompletedInfo.size(), 21u);
    EXPECT_EQ(scene.ads->Requests(), Requests {"HideBanner"});
}

TEST_F(PlayModeTest, CoinsComeFromTheStoreWithNoDefault)
{
    // The menu stores 50 on a first launch; a mission entered without it starts from 0.
    StartLevel(2);
    EXPECT_EQ(scene.mission->PlayerCoin, 0);
    EXPECT_EQ(scene.coins->text, "0");
    EXPECT_EQ(scene.coinsOnPanel->text, "0");
    // The fallback of -1 tells a stored 0 from an absent key, so this also checks that the mission
    // has written the balance back.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin", -1), 0);
}

TEST_F(PlayModeTest, StoredSettingsReachTheLookAndEverySoundOfTheWeapons)
{
    const struct {
        bool stored;
        float sensitivity, music, sound;
    } cases[] = {{false, 3.0f, 1.0f, 0.6f}, {true, 7.5f, 0.25f, 0.4f}};
    for (const auto& c : cases) {
        World::Get().Reset();
        PlayerPrefs::DeleteAll();
        if (c.stored) {
            PlayerPrefs::SetFloat("Sensitivity", c.sensitivity);
            PlayerPrefs::SetFloat("Music", c.music);
            PlayerPrefs::SetFloat("Sound", c.sound);
        }
        scene = MissionScene::Build();
        StartLevel(3);
        EXPECT_FLOAT_EQ(scene.look->sensitivity, c.sensitivity);
        EXPECT_FLOAT_EQ(scene.musicSource->volume, c.music);
        EXPECT_FLOAT_EQ(scene.soundSource->volume, c.sound);
        EXPECT_FLOAT_EQ(scene.weaponSource->volume, c.sound);
        // The scene has three audio sources, but only the one on the weapons belongs in this list.
        // The music and interface sources are held in separate fields.
        ASSERT_EQ(scene.mission->allAudioSources.size(), 1u);
    }
}

TEST_F(PlayModeTest, OnlyLevelOneShowsTheTrainingAndSpawnsOneDeerHeadAfter1_4Seconds)
{
    for (int level : {1, 2}) {
        World::Get().Reset();
        scene = MissionScene::Build();
        StartLevel(level);
        EXPECT_EQ(scene.trainingPanel->activeSelf(), level == 1);
        // The two runs bracket the delay: nothing may have spawned at about 1.35 s, and the target
        // must be there at about 1.45 s.
        RunFor(1.35f);
        EXPECT_EQ(GameObject::Find("DeerHead(Clone)"), nullptr);
        RunFor(0.1f);
        int targets = 0;
        // Find returns a single object and would hide a double spawn, so the active clones are
        // counted.
        for (const auto& object : World::Get().Objects())
            if (object->name == "DeerHead(Clone)" && object->activeInHierarchy()) ++targets;
        EXPECT_EQ(targets, level == 1 ? 1 : 0) << level;
        GameObject* target = GameObject::Find("DeerHead(Clone)");
        if (target) {
            EXPECT_NEAR(target->transform()->position().x, 1970.27f, 1e-2f);
        }
    }
}

TEST_F(PlayModeTest, CompletionPaysOnlyOnFirstClearOfHighestLevel)
{
    // A first clear pays 500, so 1000 becomes 1500. Level 5 with 8 stored is below the highest
    // open level: the next level becomes 6, while the stored 8 and the coins stay as they were.
    const struct {
        int stored;  // "LevelCompleted"; 0 leaves it absent
        int level;
        int nextLevel, storedAfter, coinsAfter;
    } cases[] = {
        {0, 1, 2, 2, 1500},                          // a first launch counts level 1 as the highest open
        {8, 5, 6, 8, 1000},                          // a replay moves on but pays nothing
        {8, 8, 9, 9, 1500}, {20, 20, 21, 21, 1500},  // the last level leaves 21 until "Next"
    };
    for (const auto& c : cases) {
        World::Get().Reset();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("PlayerCoin", 1000);
        // A 0 in the table skips the write, so this case runs with the key absent and not with a
        // stored zero.
        if (c.stored) PlayerPrefs::SetInt("LevelCompleted", c.stored);
        scene = MissionScene::Build();
        StartLevel(c.level);
        scene.mission->LevelCompleteFunc();

        EXPECT_EQ(MainMenue::LevelNo, c.nextLevel) << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted"), c.storedAfter) << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), c.coinsAfter) << c.level;
        EXPECT_EQ(scene.coinsOnPanel->text, std::to_string(c.coinsAfter));
        // The panel names the level just played.
        EXPECT_EQ(scene.level->text, std::to_string(c.level));
        EXPECT_TRUE(scene.completePanel->activeSelf());
    }
}

TEST_F(PlayModeTest, CompletionStopsTheWorldAndAsksForAnAdOnce)
{
    PlayerPrefs::SetInt("PlayerCoin", 100);
    PlayerPrefs::SetInt("LevelCompleted", 3);
    StartLevel(3);
    scene.completeTaskPanel->SetActive(true);
    // Two triggers of one mission, the kill target and a goal zone.
    scene.mission->LevelCompleteFunc();
    // The second call must change nothing. Otherwise the level would move on to 5, the coins would
    // reach 1100 instead of 600, and the ad requests would appear twice.
    scene.mission->LevelCompleteFunc();

    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(scene.musicSource->volume, 0.0f);
    EXPECT_FALSE(scene.completeTaskPanel->activeSelf());
    EXPECT_EQ(MainMenue::LevelNo, 4);
    EXPECT_EQ(scene.mission->PlayerCoin, 600);
    EXPECT_EQ(
        scene.ads->Requests(), (Requests {"HideBanner", "ShowVideoOrInterstitialAd", "ShowBannerAtBottom"}));
}

TEST_F(PlayModeTest, FailureLeavesTheWorldRunningAndAPendingCompletionStillEndsIt)
{
    PlayerPrefs::SetInt("LevelCompleted", 2);
    StartLevel(2);
    // This starts a ten-second wait for completion. The failure that follows does not cancel it,
    // and since time keeps running, the wait ends in a normal completion.
    scene.mission->TrainingSessionCompleteFunc("TrainingCompleted");
    EXPECT_TRUE(scene.completeTaskPanel->activeSelf());
    EXPECT_EQ(scene.musicSource->volume, 0.0f);

    scene.mission->LevelFailedFunc();
    scene.mission->LevelFailedFunc();
    EXPECT_TRUE(scene.failedPanel->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The repeated failure adds no second request. A failure asks for an interstitial first,
    // whereas a completion asks for a video first.
    EXPECT_EQ(
        scene.ads->Requests(), (Requests {"HideBanner", "ShowInterstitialOrVideoAd", "ShowBannerAtBottom"}));
    float clockAtFailure = scene.clock->totalTime;
    RunFor(9.9f);
    EXPECT_FALSE(scene.completePanel->activeSelf());
    // The clock counts down. A drop of more than 9 seconds over a run of 9.9 shows that it goes on
    // after the failure.
    EXPECT_LT(scene.clock->totalTime, clockAtFailure - 9.0f);
    RunFor(0.2f);
    EXPECT_TRUE(scene.completePanel->activeSelf());
    // No coins were stored, so the balance is just the reward of 500: the late completion pays in
    // spite of the failure.
    EXPECT_EQ(scene.mission->PlayerCoin, 500);
}

TEST_F(PlayModeTest, TrainingResultsEndTheMissionAfterTheirDelays)
{
    // The result is matched with its exact case. The last row uses the delay of a real failure, so
    // the check falls when the panel would have opened, and neither panel may show.
    const struct {
        const char* result;
        float delay;
        bool completes, fails;
    } cases[] = {
        {"TrainingCompleted", 10.0f, true, false},
        {"TrainingFailed", 2.0f, false, true},
        {"trainingfailed", 2.0f, false, false},
    };
    for (const auto& c : cases) {
        World::Get().Reset();
        scene = MissionScene::Build();
        StartLevel(1);
        scene.mission->TrainingSessionCompleteFunc(c.result);
        RunFor(c.delay - 0.1f);
        // Looks 0.1 s before the delay is up; the checks after the next run look 0.1 s past it.
        EXPECT_FALSE(scene.completePanel->activeSelf() || scene.failedPanel->activeSelf()) << c.result;
        RunFor(0.2f);
        EXPECT_EQ(scene.completePanel->activeSelf(), c.completes) << c.result;
        EXPECT_EQ(scene.failedPanel->activeSelf(), c.fails) << c.result;
    }
}

TEST_F(PlayModeTest, HealthTextRoundsHalvesToEven)
{
    StartLevel(2);
    // Both 74.5 and 75.5 are exact as floats, so they are true ties and go to the even neighbour,
    // 74 and 76. The other rows round to the nearest, so 0.4 hit points already read as "0 %".
    const struct {
        float hitPoints;
        const char* text;
    } cases[] = {{74.5f, "74 %"}, {75.5f, "76 %"}, {75.0f, "75 %"}, {0.4f, "0 %"}, {99.51f, "100 %"}};
    for (const auto& c : cases) {
        scene.hero->GetComponent<FPSPlayer>()->hitPoints = c.hitPoints;
        scene.mission->HealthTextFunc();
        EXPECT_EQ(scene.health->text, c.text) << c.hitPoints;
    }
}

TEST_F(PlayModeTest, KillsReadAgainstTheLevelsTarget)
{
    StartLevel(6);
    // The counter is set directly, so the text can be checked without any enemies. The 10 is the
    // KillTarget that the scene gives to every level.
    scene.mission->EnemyCounter = 3;
    scene.mission->EnemyCounterTextFunc();
    EXPECT_EQ(scene.enemies->text, "3 / 10");
}

TEST_F(PlayModeTest, ALevelTheSceneHasNoEntryForStillSetsUpAndEnds)
{
    // "Home" after the last level leaves 21 for the next start from the menu.
    LogCapture log;
    // The lists end at index 20, so 21 has no entry. Set-up must log that and carry on, with the
    // character active and the level label filled, so that the mission can still fail in the usual
    // way.
    StartLevel(21);
    EXPECT_TRUE(log.Contains("PlayMode on 'ScriptManager': LevelTime has no entry for level 21"));
    EXPECT_TRUE(scene.hero->activeSelf());
    EXPECT_EQ(scene.level->text, "21");
    scene.mission->LevelFailedFunc();
    EXPECT_TRUE(scene.failedPanel->activeSelf());
}

TEST_F(PlayModeTest, ReloadingTheGameplaySceneAfterCompletionStartsTheNextLevel)
{
    // The loader drops the MissionScene it builds, and the fixture's scene still describes the old
    // one. The test therefore looks up the new mission by type and reads its fields.
    World::Get().sceneLoader = [](int) { MissionScene::Build(); };
    // Kept from before the load, to compare with the manager found afterwards.
    AdsManager* ads = scene.ads;
    PlayerPrefs::SetInt("LevelCompleted", 3);
    StartLevel(3);
    scene.mission->LevelCompleteFunc();
    SceneManager::LoadScene(1);
    Step(2);

    auto* next = Object::FindObjectOfType<PlayMode>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->missionLevel(), 4);
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The new mission reads its coins from the store, so the 500 shows that the reward was saved
    // before the scene changed.
    EXPECT_EQ(next->PlayerCoin, 500);
    EXPECT_EQ(next->CurrentLevelText[0]->text, "4");
    EXPECT_TRUE(next->LevelEnvironments[4]->activeSelf());
    EXPECT_FALSE(next->LevelCompletePanel->activeSelf());
    // The first ads manager serves the new scene too.
    EXPECT_EQ(AdsManager::Instance(), ads);
    // The rebuilt scene creates an ads manager of its own, so a search by type must also come back
    // with the first one.
    EXPECT_EQ(Object::FindObjectOfType<AdsManager>(), ads);
}

}  // namespace
